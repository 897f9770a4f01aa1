import type { DiscoveryRequestCreate, DiscoveryRequestUpdate, RequestItem, RequestItemUpdate } from "../../api/discovery";
import { allOrRefresh } from "../../shell/stores/undo";
import { requestWrites } from "./calls";
import { changedFields } from "./gapOperations";
import type { RequestSetDetail, RequestSet } from "./model";
import type { DiscoveryOperations } from "./operations";
import { discoveryId, discoveryToday } from "./shared";
import { requestTexts } from "./texts";

// The operations of discovery sets and their numbered requests.

export type NewSet = Omit<DiscoveryRequestCreate, "requests"> & { title: string; requests: { number: number; text: string }[] };
export type SetFields = Required<DiscoveryRequestUpdate>;

const day = (value: string | null): string | null => (value ? value.slice(0, 10) : null);

/** A set's editable fields as the service takes them, dates as days. */
export const setFieldsOf = (set: RequestSet & { notes?: string | null }): SetFields => ({
  title: set.title,
  otherParty: set.otherParty,
  servedAt: day(set.servedAt),
  servedBy: set.servedBy,
  dueAt: day(set.dueAt),
  respondedAt: day(set.respondedAt),
  notes: set.notes ?? null,
});

/** The numbers new requests get: after the highest number in the set. */
export const nextNumbers = (items: readonly Pick<RequestItem, "number">[], count: number): number[] => {
  const highest = Math.max(0, ...items.map((i) => i.number));
  return Array.from({ length: count }, (_, i) => highest + i + 1);
};

export function requestOperations(matterId: string, ops: DiscoveryOperations) {
  const writes = requestWrites;

  const editSet = async (set: RequestSet, fields: Partial<SetFields>, label = requestTexts.editedSet(set.title)): Promise<boolean> => {
    const { now, before } = changedFields(setFieldsOf(set), fields);
    if (now.title === null) delete now.title;
    if (Object.keys(now).length === 0) return true;
    return ops.perform({ label, run: () => writes.edit(matterId, set.id, now), undo: () => writes.edit(matterId, set.id, before) });
  };

  return {
    createSet: async (fields: NewSet): Promise<string | null> => {
      let id = discoveryId("rs");
      const done = await ops.perform({
        label: requestTexts.addedSet(fields.title),
        run: async () => {
          id = (await writes.create(matterId, id, fields)).id;
        },
        undo: () => writes.remove(matterId, id),
      });
      return done ? id : null;
    },

    editSet,

    markAnswered: (set: RequestSet) => editSet(set, { respondedAt: discoveryToday() }, requestTexts.markedAnswered(set.title)),

    /** Adds requests after the last; each run makes fresh ids, and undo deletes what that run added. */
    addRequests: async (set: RequestSetDetail, texts: readonly string[]): Promise<boolean> => {
      let added: string[] = [];
      return ops.perform({
        label: requestTexts.addedRequests(nextNumbers(set.items, texts.length)),
        run: async () => {
          const answer = await writes.addItems(
            matterId,
            set.id,
            texts.map((text) => ({ id: discoveryId(`${set.id}-r`), text })),
          );
          added = answer.items.map((i) => i.id);
        },
        // each request is deleted on its own: one refused, the others have gone all the same
        undo: () =>
          allOrRefresh(
            added.map((itemId) => writes.removeItem(matterId, set.id, itemId)),
            ops.refresh,
          ),
      });
    },

    /** Records a response (or edits the text) of one request; nothing changed does nothing. */
    editRequest: async (set: RequestSet, item: RequestItem, fields: RequestItemUpdate): Promise<boolean> => {
      const { now, before } = changedFields<RequestItemUpdate>(item, fields);
      if (Object.keys(now).length === 0) return true;
      const answerOnly = !("text" in now);
      return ops.perform({
        label: answerOnly ? requestTexts.recordedResponse(item.number) : requestTexts.editedRequest(item.number),
        run: () => writes.editItem(matterId, set.id, item.id, now),
        undo: () => writes.editItem(matterId, set.id, item.id, before),
      });
    },

    deleteRequest: (set: RequestSet, item: RequestItem): Promise<boolean> =>
      ops.performOnce(requestTexts.deletedRequest(item.number), () => writes.removeItem(matterId, set.id, item.id)),
  };
}
