import type { CaseArea, SectionViews } from "../../shell/frame/registry";
import "./claims.css";
import { ContradictionView } from "./contradictions/ContradictionView";
import { ContradictionsSection } from "./contradictions/ContradictionsSection";
import { CountView } from "./counts/CountView";
import { CountsSection } from "./counts/CountsSection";
import { useCountPicks } from "./data/reads";
import { FactView } from "./facts/FactView";
import { FactsSection } from "./facts/FactsSection";
import { IssueView } from "./issues/IssueView";
import { IssuesSection } from "./issues/IssuesSection";

// The claims area: counts and their elements, facts, issues and
// contradictions, with their item views; it lends the case window the
// count list its navigator shows.

export const claimsViews = {
  counts: { List: CountsSection, items: { count: CountView } },
  facts: { List: FactsSection, items: { fact: FactView } },
  issues: { List: IssuesSection, items: { issue: IssueView } },
  contradictions: { List: ContradictionsSection, items: { contradiction: ContradictionView } },
} satisfies Record<string, SectionViews>;

export const views: CaseArea = {
  sections: claimsViews,
  frame: { useCounts: useCountPicks },
};
