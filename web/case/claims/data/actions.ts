import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import type { ContradictionStatus, ElementStatus, FactStatus, IssueKind, Severity, WorkStatus } from "../../../api/enums";
import { changeSet } from "../../../shell/changeSet";
import { reloadOnConflict } from "../../../shell/errors";
import { errorText, toast } from "../../../shell/stores/toasts";
import { allOrRefresh, performCreation, performOperation, runWithToast } from "../../../shell/stores/undo";
import { recordVersion } from "../../../shell/stores/versions";
import { claimsWrites, type EvidenceLinkInput, type WitnessLinkInput } from "./calls";
import { claimsQueries } from "./reads";
import type {
  ContradictionDetailView,
  ContradictionView,
  CountSummaryView,
  ElementView,
  FactDetailView,
  FactEvidenceLinkView,
  FactWitnessRef,
  IssueDetailView,
  IssueView,
} from "./model";

// The claims operations: each write runs as an undoable operation (or, for
// deleting a fact, with a toast only) and refreshes every claims query of
// the matter. Undo entries keep the ids they need (link ids, created ids,
// the fact's version) in their own closures.

export interface NewFact {
  statement: string;
  status: FactStatus;
  occurredAt: string | null;
  attorneyNotes: string | null;
  elementId: string | null;
}

export interface FactChanges {
  statement?: string;
  status?: FactStatus;
  occurredAt?: string | null;
  dateNote?: string | null;
  attorneyNotes?: string | null;
}

export interface CountChanges {
  title?: string;
  claimText?: string;
  theory?: string | null;
  notes?: string | null;
}

export interface ElementChanges {
  status?: ElementStatus;
  attorneyAssessment?: string | null;
}

export interface NewIssue {
  title: string;
  note: string;
  kind: IssueKind;
  severity: Severity;
}

const factKeys: readonly (keyof FactChanges)[] = ["statement", "status", "occurredAt", "dateNote", "attorneyNotes"];
const countKeys: readonly (keyof CountChanges)[] = ["title", "claimText", "theory", "notes"];
const elementKeys: readonly (keyof ElementChanges)[] = ["status", "attorneyAssessment"];

const day = (value: string | null | undefined): string | null => (value ? value.slice(0, 10) : null);

/** A fact change as the service takes it: the date cut to its day. */
function factBody(fields: FactChanges): FactChanges {
  return "occurredAt" in fields ? { ...fields, occurredAt: day(fields.occurredAt) } : { ...fields };
}

export const conflictMessage = (what: string): string =>
  `Someone else changed ${what} while you had it open. Their version is now on screen; make your change again if it is still needed.`;

const issueVerb = (status: WorkStatus): string =>
  status === "OPEN" ? "Reopened" : status === "WONT_FIX" ? "Closed" : status === "IN_PROGRESS" ? "Started" : "Resolved";

const contradictionVerbs: Readonly<Record<ContradictionStatus, string>> = {
  OPEN: "Reopened",
  EXPLAINED: "Marked explained",
  CONFIRMED: "Confirmed",
  DISMISSED: "Dismissed",
};

type FactRef = Pick<FactDetailView, "id" | "number"> & Partial<Pick<FactDetailView, "version">>;

export function claimsActions(matterId: string, queries: QueryClient) {
  const writes = claimsWrites;
  const refresh = () => void queries.invalidateQueries({ queryKey: claimsQueries.all(matterId) });

  return {
    addFact: (fields: NewFact): Promise<FactDetailView | null> => {
      const body = { statement: fields.statement, status: fields.status, occurredAt: day(fields.occurredAt), attorneyNotes: fields.attorneyNotes, elementId: fields.elementId };
      return performCreation(
        () => writes.createFact(matterId, body),
        (id) => writes.deleteFact(matterId, id),
        (fact) => `Added Fact ${fact.number}`,
        refresh,
      );
    },

    updateFact: async (fact: FactRef & { readonly [K in keyof FactChanges]?: FactChanges[K] | null }, changes: FactChanges): Promise<boolean> => {
      const set = changeSet(fact, changes, factKeys);
      if (!set) return true;
      const box = recordVersion(fact.version ?? null, "fact", matterId, fact.id);
      const change = async (fields: typeof set.next) => {
        const body = { ...factBody(fields), ...(box.version !== null ? { ifVersion: box.version } : {}) };
        const answer = await reloadOnConflict(() => writes.updateFact(matterId, fact.id, body), refresh, () => conflictMessage(`Fact ${fact.number}`));
        box.version = answer.version;
      };
      return performOperation({ label: `Updated Fact ${fact.number}`, run: () => change(set.next), undo: () => change(set.back), refresh });
    },

    /** Not undoable. */
    deleteFact: (fact: FactRef): Promise<boolean> => runWithToast(`Deleted Fact ${fact.number}`, () => writes.deleteFact(matterId, fact.id), refresh),

    linkEvidence: (fact: FactRef, link: EvidenceLinkInput): Promise<boolean> => {
      const box = { linkId: "" };
      return performOperation({
        label: `Linked ${link.code} to Fact ${fact.number}`,
        run: async () => {
          box.linkId = (await writes.linkEvidence(matterId, fact.id, link)).id;
        },
        undo: () => writes.unlinkEvidence(matterId, fact.id, box.linkId),
        refresh,
      });
    },

    unlinkEvidence: (
      fact: FactRef,
      link: Pick<FactEvidenceLinkView, "id" | "evidenceId" | "code" | "title" | "relation" | "pinCite"> & Partial<Pick<FactEvidenceLinkView, "note">>,
    ): Promise<boolean> => {
      const box = { linkId: link.id };
      return performOperation({
        label: `Unlinked ${link.code} from Fact ${fact.number}`,
        run: () => writes.unlinkEvidence(matterId, fact.id, box.linkId),
        undo: async () => {
          // made again as it was, its note too, so that undo loses nothing the link held
          const again = { evidenceId: link.evidenceId, code: link.code, title: link.title, date: null, relation: link.relation, pinCite: link.pinCite, note: link.note ?? null };
          box.linkId = (await writes.linkEvidence(matterId, fact.id, again)).id;
        },
        refresh,
      });
    },

    linkWitness: (fact: FactRef, link: WitnessLinkInput): Promise<boolean> => {
      const box = { linkId: "" };
      return performOperation({
        label: `Linked ${link.name} to Fact ${fact.number}`,
        run: async () => {
          box.linkId = (await writes.linkWitness(matterId, fact.id, link)).id;
        },
        undo: () => writes.unlinkWitness(matterId, fact.id, box.linkId),
        refresh,
      });
    },

    unlinkWitness: (fact: FactRef, witness: FactWitnessRef): Promise<boolean> => {
      const box = { linkId: witness.linkId };
      return performOperation({
        label: `Unlinked ${witness.name} from Fact ${fact.number}`,
        run: () => writes.unlinkWitness(matterId, fact.id, box.linkId),
        undo: async () => {
          const again = { personId: witness.id, name: witness.name, relation: witness.relation, basis: witness.basis };
          box.linkId = (await writes.linkWitness(matterId, fact.id, again)).id;
        },
        refresh,
      });
    },

    updateCount: async (count: Pick<CountSummaryView, "number"> & { readonly [K in keyof CountChanges]?: CountChanges[K] | null }, changes: CountChanges) => {
      const set = changeSet(count, changes, countKeys);
      if (!set) return true;
      return performOperation({
        label: `Updated Count ${count.number}`,
        run: () => writes.updateCount(matterId, count.number, set.next),
        undo: () => writes.updateCount(matterId, count.number, set.back),
        refresh,
      });
    },

    updateElement: async (element: Pick<ElementView, "id"> & { readonly [K in keyof ElementChanges]?: ElementChanges[K] | null }, changes: ElementChanges, label: string) => {
      const set = changeSet(element, changes, elementKeys);
      if (!set) return true;
      return performOperation({
        label,
        run: () => writes.updateElement(matterId, element.id, set.next),
        undo: () => writes.updateElement(matterId, element.id, set.back),
        refresh,
      });
    },

    // each gap and each issue is saved on its own: one refused, the others have changed all the same
    setGapStatus: (gaps: readonly { id: string; status: WorkStatus }[], status: WorkStatus, label: string): Promise<boolean> =>
      performOperation({
        label,
        run: () => allOrRefresh(gaps.map((g) => writes.updateGap(matterId, g.id, status)), refresh),
        undo: () => allOrRefresh(gaps.map((g) => writes.updateGap(matterId, g.id, g.status)), refresh),
        refresh,
      }),

    addIssue: (fields: NewIssue): Promise<IssueDetailView | null> =>
      performCreation(
        () => writes.raiseIssue(matterId, fields),
        (id) => writes.deleteIssue(matterId, id),
        (issue) => (issue.code ? `Raised ${issue.code}` : issue.title),
        refresh,
      ),

    setIssueStatus: (
      issues: readonly Pick<IssueView, "id" | "code" | "title" | "status">[],
      change: { status: WorkStatus; resolution: string | null },
      oldResolutions: Readonly<Record<string, string | null>>,
    ): Promise<boolean> => {
      const what = issues.length === 1 ? issues[0]!.code || issues[0]!.title : `${issues.length} issues`;
      return performOperation({
        label: `${issueVerb(change.status)} ${what}`,
        run: () => allOrRefresh(issues.map((i) => writes.updateIssue(matterId, i.id, change)), refresh),
        undo: () => allOrRefresh(issues.map((i) => writes.updateIssue(matterId, i.id, { status: i.status, resolution: oldResolutions[i.id] ?? null })), refresh),
        refresh,
      });
    },

    setContradiction: (
      contradiction: Pick<ContradictionView, "id" | "code" | "status"> & Partial<Pick<ContradictionDetailView, "attorneyNote">>,
      change: { status: ContradictionStatus; attorneyNote: string | null },
    ): Promise<boolean> =>
      performOperation({
        label: `${contradictionVerbs[change.status]} ${contradiction.code}`,
        run: () => writes.decideContradiction(matterId, contradiction.id, change),
        undo: () =>
          writes.decideContradiction(matterId, contradiction.id, { status: contradiction.status, attorneyNote: contradiction.attorneyNote ?? null }),
        refresh,
      }),
  };
}

export type ClaimsActions = ReturnType<typeof claimsActions>;

/**
 * Reopening from a list: the list's rows lack the resolution or note that
 * reopening clears, so the current records are read first and undo puts them
 * back; a record that cannot be read reopens nothing.
 */
export function reopenActions(matterId: string, queries: QueryClient, actions: Pick<ClaimsActions, "setIssueStatus" | "setContradiction">) {
  const issue = (id: string) => queries.fetchQuery(claimsQueries.issue(matterId, id));
  const contradiction = (id: string) => queries.fetchQuery(claimsQueries.contradiction(matterId, id));
  const read = async <T>(load: () => Promise<T>): Promise<T | null> => {
    try {
      return await load();
    } catch (error) {
      toast(errorText(error, "Couldn’t read it again to reopen it."), { tone: "error" });
      return null;
    }
  };
  return {
    reopenIssues: async (issues: readonly Pick<IssueView, "id" | "code" | "title" | "status">[]): Promise<boolean> => {
      const details = await read(() => Promise.all(issues.map((i) => issue(i.id))));
      if (!details) return false;
      const old = Object.fromEntries(details.map((d) => [d.id, d.resolution]));
      return actions.setIssueStatus(issues, { status: "OPEN", resolution: null }, old);
    },
    reopenContradiction: async (row: Pick<ContradictionView, "id">): Promise<boolean> => {
      const detail = await read(() => contradiction(row.id));
      return detail ? actions.setContradiction(detail, { status: "OPEN", attorneyNote: null }) : false;
    },
  };
}

export function useReopenActions(matterId: string) {
  const queries = useQueryClient();
  const actions = useClaimsActions(matterId);
  return useMemo(() => reopenActions(matterId, queries, actions), [matterId, queries, actions]);
}

export function useClaimsActions(matterId: string): ClaimsActions {
  const queries = useQueryClient();
  return useMemo(() => claimsActions(matterId, queries), [matterId, queries]);
}

export type { EvidenceLinkInput, WitnessLinkInput };
