import type { CaseArea, SectionViews } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./overview.css";

// The overview area: the case window's first page. It has no item kinds.

export const overviewViews = {
  List: lazyView(() => import("./OverviewView").then((m) => m.OverviewView)),
} satisfies SectionViews;

export const views: CaseArea = { sections: { overview: overviewViews } };
