import type { CaseArea, SectionViews } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./discovery.css";

// The discovery area: the gap register and the discovery sets served by and
// on the firm, each loaded the first time it is shown.

export const discoveryViews = {
  gaps: {
    List: lazyView(() => import("./gaps/GapsSection").then((m) => m.GapsSection)),
  },
  requests: {
    List: lazyView(() => import("./requests/RequestsSection").then((m) => m.RequestsSection)),
    items: { request: lazyView(() => import("./requests/RequestView").then((m) => m.RequestView)) },
  },
} satisfies Record<string, SectionViews>;

export const views: CaseArea = { sections: discoveryViews };
