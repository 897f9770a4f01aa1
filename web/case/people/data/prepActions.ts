import type { QuestionCategory, TestimonySourceType, TestimonyStatus } from "../../../api/enums";
import type { NotesSection, QuestionCreate, TestimonyCreate } from "../../../api/witnesses";
import { backendKind } from "../../../shell/backendChoice";
import { clientId } from "../../../shell/clientId";
import { allOrRefresh, performOperation, runWithToast } from "../../../shell/stores/undo";
import { normaliseSections } from "../prep/notes";
import { nextOrdinal, planMove } from "../prep/questionOrder";
import { prepTexts } from "../texts";
import { witnessWrites } from "./calls";
import type { ExpectedView, QuestionView, WitnessView } from "./model";
import { created } from "./operations";

// The witness preparation writes: questions (add, remove, move), expected
// testimony (add, remove, status) and the outline and interview notes.

type Witness = Pick<WitnessView, "id" | "fullName" | "live" | "questions">;

export interface NewQuestion {
  category: QuestionCategory;
  question: string;
  rationale: string | null;
  leading: boolean;
}

export interface NewExpected {
  subject: string;
  summary: string;
  source: string;
}

/** The body that puts a removed question back as it was, under its old id and place. */
export function questionAgain(q: QuestionView): QuestionCreate {
  return { category: q.category as QuestionCategory, question: q.question, rationale: q.rationale, leading: q.leading, ordinal: q.position ?? q.ordinal, id: q.id };
}

/** The body that puts a removed summary back: its basis (else its source) as the source, its status and id. */
export function expectedAgain(x: ExpectedView): TestimonyCreate {
  return {
    subject: x.subject,
    summary: x.summary,
    source: x.basis ?? x.source,
    status: x.status,
    id: x.id,
    ...(x.sourceType ? { sourceType: x.sourceType as TestimonySourceType } : {}),
    ...(x.knowledgeType ? { knowledgeType: x.knowledgeType } : {}),
  };
}

/**
 * The status calls that undo a change from `before`: the previous status,
 * except that against the service an approval withdrawn is restored through
 * the witness's confirmation first.
 */
export function statusUndoSteps(before: TestimonyStatus, after: TestimonyStatus, live: boolean): TestimonyStatus[] {
  if (live && before === "ATTORNEY_APPROVED" && after === "AI_DRAFT_UNCONFIRMED") return ["WITNESS_CONFIRMED", "ATTORNEY_APPROVED"];
  return [before];
}

export function prepActions(m: string, refresh: () => void) {
  const w = witnessWrites;
  return {
    /** Resolves to the new question's id, or null when it failed. */
    addQuestion: (witness: Witness, fields: NewQuestion): Promise<string | null> => {
      const body = { ...fields, ordinal: nextOrdinal(witness.questions), id: clientId("q") };
      return created(
        () => w.addQuestion(m, witness.id, body),
        (id) => w.removeQuestion(m, witness.id, id),
        prepTexts.addedQuestion(witness.fullName),
        refresh,
      );
    },

    /** An unanswered question goes with undo; an answered one for good. */
    removeQuestion: (witness: Witness, q: QuestionView): Promise<boolean> => {
      const label = prepTexts.removedQuestion(witness.fullName);
      const remove = () => w.removeQuestion(m, witness.id, q.id);
      if (q.answer !== null) return runWithToast(label, remove, refresh);
      return performOperation({ label, run: remove, undo: () => w.addQuestion(m, witness.id, questionAgain(q)), refresh });
    },

    moveQuestion: (witness: Witness, q: QuestionView, direction: -1 | 1): Promise<boolean> => {
      const plan = planMove(witness.questions, q.id, direction, witness.live);
      if (!plan) return Promise.resolve(false);
      // the two writes go on their own: one refused, the other has moved a question all the same
      const set = (moved: number, neighbour: number) =>
        allOrRefresh(
          [w.moveQuestion(m, witness.id, plan.moved.id, { ordinal: moved }), w.moveQuestion(m, witness.id, plan.neighbour.id, { ordinal: neighbour })],
          refresh,
        );
      return performOperation({
        label: prepTexts.moved(direction),
        run: () => set(plan.moved.to, plan.neighbour.to),
        undo: () => set(plan.moved.from, plan.neighbour.from),
        refresh,
      });
    },

    /** Resolves to the new summary's id, or null when it failed. */
    addExpected: (witness: Witness, fields: NewExpected): Promise<string | null> => {
      const body = { ...fields, id: clientId("x") };
      return created(
        () => w.addExpected(m, witness.id, body),
        (id) => w.removeExpected(m, witness.id, id),
        prepTexts.addedExpected(witness.fullName),
        refresh,
      );
    },

    removeExpected: (witness: Witness, x: ExpectedView): Promise<boolean> =>
      performOperation({
        label: prepTexts.removedExpected(x.subject),
        run: () => w.removeExpected(m, witness.id, x.id),
        undo: () => w.addExpected(m, witness.id, expectedAgain(x)),
        refresh,
      }),

    setExpectedStatus: (witness: Witness, x: ExpectedView, status: TestimonyStatus): Promise<boolean> => {
      const post = (to: TestimonyStatus) => w.setExpectedStatus(m, witness.id, x.id, { status: to });
      const steps = statusUndoSteps(x.status, status, backendKind() === "live");
      return performOperation({
        label: prepTexts.statusChanged[status](x.subject),
        run: () => post(status),
        undo: async () => {
          for (const step of steps) await post(step);
        },
        refresh,
      });
    },

    /** Saves the sections as normalised; undo puts back the sections before the save. */
    saveNotes: (witness: Witness & Pick<WitnessView, "outline" | "interviewNotes">, which: "outline" | "interviewNotes", sections: readonly NotesSection[]): Promise<boolean> => {
      const before = witness[which].map((s) => ({ ...s, items: [...s.items] }));
      const next = normaliseSections(sections);
      return performOperation({
        label: prepTexts.updatedNotes(which, witness.fullName),
        run: () => w.saveNotes(m, witness.id, which, { sections: next }),
        undo: () => w.saveNotes(m, witness.id, which, { sections: before }),
        refresh,
      });
    },
  };
}
