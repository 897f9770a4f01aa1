import { useMemo } from "react";
import type { Privilege, Significance } from "../../api/enums";
import { backend } from "../../shell/backend";
import { privilegeLabels } from "../../shell/kit/labels";
import { allOrRefresh, performOperation } from "../../shell/stores/undo";
import { recordVersion, unguardedVersion } from "../../shell/stores/versions";
import { evidenceChanges, type EvidenceValues } from "./changes";
import type { EvidenceItem, EvidenceRecord } from "./records";
import { deleteNote, postNote, refreshEvidence, sampleFlag, saveEvidence } from "./save";

// The evidence operations other views use: each an undoable operation whose
// refresh reads the list and every detail of the matter again.

export interface EvidenceActions {
  /** Saves the changed editable fields; true when saved or when nothing changed. */
  update(row: Partial<EvidenceRecord> & Pick<EvidenceItem, "id" | "code">, changes: EvidenceValues, label?: string): Promise<boolean>;
  setPrivilege(rows: readonly Pick<EvidenceItem, "id" | "code" | "privilege">[], value: Privilege): Promise<boolean>;
  flag(row: Pick<EvidenceItem, "id" | "code">, on: boolean): Promise<boolean>;
  addNote(row: Pick<EvidenceItem, "id" | "code">, text: string, page: number | null): Promise<boolean>;
}

export function evidenceActions(matterId: string): EvidenceActions {
  const refresh = () => refreshEvidence(matterId);
  // marks and flags carry no version, but the versions they are answered with are the record's newest
  const unguarded = (id: string) => unguardedVersion("evidence", matterId, id);

  return {
    async update(row, changes, label = `Updated ${row.code}`) {
      const set = evidenceChanges(row, changes, backend().kind);
      if (!set) return true;
      const box = recordVersion(row.version ?? null, "evidence", matterId, row.id);
      return performOperation({
        label,
        run: () => saveEvidence(matterId, row.id, set.next, box),
        undo: () => saveEvidence(matterId, row.id, set.back, box),
        refresh,
      });
    },

    setPrivilege(rows, value) {
      const label = privilegeLabels[value].toLowerCase();
      // every row is saved on its own
      const all = (privilegeOf: (row: (typeof rows)[number]) => Privilege) =>
        allOrRefresh(
          rows.map((row) => saveEvidence(matterId, row.id, { privilege: privilegeOf(row) }, unguarded(row.id))),
          refresh,
        );
      return performOperation({
        label: rows.length === 1 ? `Marked ${rows[0]!.code} ${label}` : `Marked ${rows.length} items ${label}`,
        run: () => all(() => value),
        undo: () => all((row) => row.privilege),
        refresh,
      });
    },

    flag(row, on) {
      const label = `${on ? "Flagged" : "Unflagged"} ${row.code}`;
      if (backend().kind === "sample") {
        return performOperation({ label, run: () => sampleFlag(matterId, row.id, on), undo: () => sampleFlag(matterId, row.id, !on), refresh });
      }
      // the significance and note before the flag, read once on the first run
      let kept: { significance: Significance | null; significanceNote: string | null } | null = null;
      const box = unguarded(row.id);
      return performOperation({
        label,
        run: async () => {
          if (!kept) {
            const detail = await backend().evidenceItem(matterId, row.id);
            kept = { significance: detail.significance, significanceNote: detail.significanceNote };
          }
          const values = on ? { significance: kept.significance ?? "IMPORTANT", significanceNote: kept.significanceNote } : { significance: null, significanceNote: null };
          await saveEvidence(matterId, row.id, values, box);
        },
        undo: () => saveEvidence(matterId, row.id, kept ?? { significance: null, significanceNote: null }, box),
        refresh,
      });
    },

    addNote(row, text, page) {
      let annotationId = `a-${Date.now()}`;
      return performOperation({
        label: `Added a note to ${row.code}`,
        run: async () => {
          annotationId = (await postNote(matterId, row.id, text, page)).id;
        },
        undo: () => deleteNote(matterId, row.id, annotationId),
        refresh,
      });
    },
  };
}

export function useEvidenceActions(matterId: string): EvidenceActions {
  return useMemo(() => evidenceActions(matterId), [matterId]);
}
