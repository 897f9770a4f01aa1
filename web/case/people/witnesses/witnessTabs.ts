import type { SubTab } from "../../../shell/kit/bars";
import type { WitnessView } from "../data/model";

// The tabs of the witness item, in order, with their counts. Service records
// have no testimony records or outline, and a list the user may not see is
// withheld (null from the service): those tabs are left out.

export type WitnessTabKey =
  | "overview"
  | "knowledge"
  | "counts"
  | "facts"
  | "evidence"
  | "testimony"
  | "expected"
  | "contradictions"
  | "outline"
  | "interview"
  | "questions"
  | "disclosure"
  | "notes";

type TabWitness = Pick<
  WitnessView,
  | "live"
  | "knowledge"
  | "counts"
  | "factLinks"
  | "documents"
  | "testimonyRecords"
  | "expected"
  | "contradictionRecords"
  | "outline"
  | "interviewNotes"
  | "questions"
  | "expectedWithheld"
  | "interviewsWithheld"
  | "questionsWithheld"
>;

export function witnessTabs(w: TabWitness): (SubTab & { key: WitnessTabKey })[] {
  const tabs: ((SubTab & { key: WitnessTabKey }) | false)[] = [
    { key: "overview", label: "Overview" },
    { key: "knowledge", label: "Knowledge", count: w.knowledge.length },
    { key: "counts", label: "Counts", count: w.counts.length },
    { key: "facts", label: "Facts", count: w.factLinks.length },
    { key: "evidence", label: "Evidence", count: w.documents.length },
    !w.live && { key: "testimony", label: "Testimony", count: w.testimonyRecords.length },
    !(w.live && w.expectedWithheld) && { key: "expected", label: "Expected testimony", count: w.expected.length },
    { key: "contradictions", label: "Contradictions", count: w.contradictionRecords.length },
    !w.live && { key: "outline", label: "Outline", count: w.outline.length },
    !(w.live && w.interviewsWithheld) && { key: "interview", label: "Interview", count: w.interviewNotes.length },
    !(w.live && w.questionsWithheld) && { key: "questions", label: "Questions", count: w.questions.length },
    { key: "disclosure", label: "Disclosure" },
    { key: "notes", label: "Notes" },
  ];
  return tabs.filter((t) => t !== false);
}
