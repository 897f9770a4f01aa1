import type { CaseArea, SectionViews } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./chronology.css";

// The chronology area: the timeline, transactions, damages and the case
// graph, with the transaction and damages item views. Each view's code loads
// the first time it is shown.

export const chronologyViews = {
  timeline: { List: lazyView(() => import("./timeline/TimelineSection").then((m) => m.TimelineSection)) },
  transactions: {
    List: lazyView(() => import("./transactions/TransactionsSection").then((m) => m.TransactionsSection)),
    items: { transaction: lazyView(() => import("./transactions/TransactionItem").then((m) => m.TransactionItem)) },
  },
  damages: {
    List: lazyView(() => import("./damages/DamagesSection").then((m) => m.DamagesSection)),
    items: { damage: lazyView(() => import("./damages/DamageItem").then((m) => m.DamageItem)) },
  },
  graph: { List: lazyView(() => import("./graph/GraphSection").then((m) => m.GraphSection)) },
} satisfies Record<string, SectionViews>;

export const views: CaseArea = { sections: chronologyViews };
