import type { CaseArea, SectionViews } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./discovery.css";

// The discovery area: the gap register, the discovery sets served by and on
// the firm, and the pleadings with the response matrix, each loaded the
// first time it is shown.

export const discoveryViews = {
  gaps: {
    List: lazyView(() => import("./gaps/GapsSection").then((m) => m.GapsSection)),
  },
  requests: {
    List: lazyView(() => import("./requests/RequestsSection").then((m) => m.RequestsSection)),
    items: { request: lazyView(() => import("./requests/RequestView").then((m) => m.RequestView)) },
  },
  disclosures: {
    List: lazyView(() => import("./disclosures/DisclosuresSection").then((m) => m.DisclosuresSection)),
    items: { disclosure: lazyView(() => import("./disclosures/DisclosureView").then((m) => m.DisclosureView)) },
  },
  productions: {
    List: lazyView(() => import("./productions/ProductionsSection").then((m) => m.ProductionsSection)),
    items: { production: lazyView(() => import("./productions/ProductionView").then((m) => m.ProductionView)) },
  },
  pleadings: {
    List: lazyView(() => import("./pleadings/PleadingsSection").then((m) => m.PleadingsSection)),
    items: { pleading: lazyView(() => import("./pleadings/PleadingView").then((m) => m.PleadingView)) },
  },
} satisfies Record<string, SectionViews>;

export const views: CaseArea = { sections: discoveryViews };
