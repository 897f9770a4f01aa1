import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./reports.css";

// The reports area: the report and audit-log item views, and the Reports
// and Export Case sheets and the read-in dialog it lends the case window.
// Each loads the first time it is shown.

export const reportsViews: CaseArea["sections"] = {
  reports: {
    items: {
      report: lazyView(() => import("./ReportView").then((m) => m.ReportView)),
      audit: lazyView(() => import("./AuditLogView").then((m) => m.AuditLogView)),
    },
  },
};

export const views: CaseArea = {
  sections: reportsViews,
  frame: {
    ReportsSheet: lazyView(() => import("./ReportsSheet").then((m) => m.ReportsSheet)),
    ExportSheet: lazyView(() => import("./ExportSheet").then((m) => m.ExportSheet)),
    ReadInDialog: lazyView(() => import("./ReadInDialog").then((m) => m.ReadInDialog)),
  },
};
