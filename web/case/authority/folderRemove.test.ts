// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import type { FolderItem } from "../../api/authority";
import { sampleFolder } from "../../api/sample/authority";
import { researchWrites } from "../../shell/research/calls";
import { researchQueries } from "../../shell/research/queries";
import { toasts } from "../../shell/stores/toasts";
import { redoStack, undo, undoStack } from "../../shell/stores/undo";
import { repostBody, researchActions } from "./actions";

// Removing several items from a folder when one of them has already gone
// (another window or another user removed it): the others are removed, and
// the folder shown follows what the folder now holds. Undoing a removal
// posts each item again on its own, so one refused leaves the others back.

const m = "meridian";
const folder = { id: "fld-notice", name: "Notice of breach" };

beforeEach(() => {
  localStorage.clear();
  undoStack.set([]);
  redoStack.set([]);
  toasts.set([]);
});
afterEach(() => vi.restoreAllMocks());

test("a removal that fails for one item still refreshes the folder, which no longer lists the removed ones", async () => {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
  const key = researchQueries.folder(m, folder.id).queryKey;
  const before = await client.fetchQuery(researchQueries.folder(m, folder.id));
  const kept = before.items[0]!;
  const gone: FolderItem = { ...before.items[1]!, id: "fi-removed-elsewhere" };
  expect(await researchActions(m, client).removeItems(folder, [kept, gone])).toBe(false);

  expect(sampleFolder(m, folder.id)!.items.map((i) => i.id)).not.toContain(kept.id);
  expect(client.getQueryState(key)!.isInvalidated).toBe(true);
});

test("an undo that fails to post one item again still refreshes the folder, which lists the others again", async () => {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
  const key = researchQueries.folder(m, folder.id).queryKey;
  const items = (await client.fetchQuery(researchQueries.folder(m, folder.id))).items;
  expect(items.length).toBeGreaterThanOrEqual(2);
  expect(await researchActions(m, client).removeItems(folder, items)).toBe(true);
  expect(sampleFolder(m, folder.id)!.items).toEqual([]);
  await client.fetchQuery(researchQueries.folder(m, folder.id));
  expect(client.getQueryState(key)!.isInvalidated).toBe(false);

  const refused = JSON.stringify(repostBody(items.at(-1)!));
  const post = researchWrites.addItem;
  vi.spyOn(researchWrites, "addItem").mockImplementation((matter, folderId, body) =>
    JSON.stringify(body) === refused ? Promise.reject({ status: 403, code: "forbidden", message: "This item is refused here now." }) : post(matter, folderId, body),
  );
  await undo();

  expect(toasts.get().at(-1)).toMatchObject({ text: "This item is refused here now.", tone: "error" });
  expect([undoStack.get().length, redoStack.get().length]).toEqual([1, 0]);
  expect(sampleFolder(m, folder.id)!.items.map(repostBody)).toEqual(items.slice(0, -1).map(repostBody));
  expect(client.getQueryState(key)!.isInvalidated).toBe(true);
});
