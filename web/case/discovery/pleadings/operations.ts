import type { LinkRef } from "../../../api/common";
import type { ResponseKind } from "../../../api/enums";
import { allOrRefresh } from "../../../shell/stores/undo";
import type { DiscoveryOperations } from "../operations";
import { pleadingWrites } from "./calls";
import type { ParagraphView } from "./model";
import { responseKinds } from "./vocabulary";

// Recording how an answer responded to paragraphs, and linking paragraphs to counts and facts.

export interface ParagraphTarget {
  pleadingId: string;
  paragraph: Pick<ParagraphView, "id" | "number" | "response">;
}

/** The texts of the pleading operations' undo entries. */
export const pleadingLabels = {
  response: (kind: ResponseKind, numbers: readonly string[]) =>
    `Recorded ${responseKinds[kind].label.toLowerCase()} for ${numbers.length === 1 ? `¶ ${numbers[0]}` : `${numbers.length} paragraphs`}`,
  link: (number: string, label: string, on: boolean) => (on ? `Linked ¶ ${number} to ${label.split(" ·")[0]}` : `Unlinked ¶ ${number} from ${label.split(" ·")[0]}`),
};

export function pleadingOperations(matterId: string, ops: DiscoveryOperations) {
  const writes = pleadingWrites;
  return {
    /** Records the kind (and a note, when given) on the targets it changes; undo puts back the prior reading, or clears it. Nothing to change does nothing and succeeds. */
    setResponse: async (targets: readonly ParagraphTarget[], answerId: string, kind: ResponseKind, note?: string | null): Promise<boolean> => {
      const changing = targets.filter((t) => t.paragraph.response?.kind !== kind || (note !== undefined && (t.paragraph.response?.note ?? null) !== note));
      if (changing.length === 0) return true;
      const prior = changing.map((t) => {
        const r = t.paragraph.response;
        return r && r.confirmed !== false ? { kind: r.kind, note: r.note } : null;
      });
      // each paragraph's response is written on its own: one refused, the others have changed all the same
      return ops.perform({
        label: pleadingLabels.response(kind, changing.map((t) => t.paragraph.number)),
        run: () =>
          allOrRefresh(
            changing.map((t, i) => writes.setResponse(matterId, t.pleadingId, t.paragraph.id, answerId, kind, note !== undefined ? note : (prior[i]?.note ?? null))),
            ops.refresh,
          ),
        undo: () =>
          allOrRefresh(
            changing.map((t, i) => {
              const was = prior[i];
              return was ? writes.setResponse(matterId, t.pleadingId, t.paragraph.id, answerId, was.kind, was.note) : writes.clearResponse(matterId, t.pleadingId, t.paragraph.id, answerId);
            }),
            ops.refresh,
          ),
      });
    },

    link: (pleadingId: string, paragraph: Pick<ParagraphView, "id" | "number">, what: "counts" | "facts", ref: LinkRef, on: boolean): Promise<boolean> =>
      ops.perform({
        label: pleadingLabels.link(paragraph.number, ref.label, on),
        run: () => writes.link(matterId, pleadingId, paragraph.id, what, ref, on),
        undo: () => writes.link(matterId, pleadingId, paragraph.id, what, ref, !on),
      }),
  };
}
