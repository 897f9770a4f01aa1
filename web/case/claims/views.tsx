import type { CaseArea, SectionViews } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./claims.css";
import { useCountPicks } from "./data/reads";

// The claims area: counts and their elements, facts, issues and
// contradictions, with their item views; it lends the case window the
// count list its navigator shows. Each section's list and item view load
// the first time they are shown; the navigator's counts are only the query.

export const claimsViews = {
  counts: {
    List: lazyView(() => import("./counts/CountsSection").then((m) => m.CountsSection)),
    items: { count: lazyView(() => import("./counts/CountView").then((m) => m.CountView)) },
  },
  facts: {
    List: lazyView(() => import("./facts/FactsSection").then((m) => m.FactsSection)),
    items: { fact: lazyView(() => import("./facts/FactView").then((m) => m.FactView)) },
  },
  issues: {
    List: lazyView(() => import("./issues/IssuesSection").then((m) => m.IssuesSection)),
    items: { issue: lazyView(() => import("./issues/IssueView").then((m) => m.IssueView)) },
  },
  contradictions: {
    List: lazyView(() => import("./contradictions/ContradictionsSection").then((m) => m.ContradictionsSection)),
    items: { contradiction: lazyView(() => import("./contradictions/ContradictionView").then((m) => m.ContradictionView)) },
  },
} satisfies Record<string, SectionViews>;

export const views: CaseArea = {
  sections: claimsViews,
  frame: { useCounts: useCountPicks },
};
