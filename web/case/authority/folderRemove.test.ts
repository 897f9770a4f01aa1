// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, expect, test } from "vitest";
import type { FolderItem } from "../../api/authority";
import { sampleFolder } from "../../api/sample/authority";
import { researchQueries } from "../../shell/research/queries";
import { researchActions } from "./actions";

// Removing several items from a folder when one of them has already gone
// (another window or another user removed it): the others are removed, and
// the folder shown follows what the folder now holds.

const m = "meridian";
const folder = { id: "fld-notice", name: "Notice of breach" };

beforeEach(() => localStorage.clear());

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
