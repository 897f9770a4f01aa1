// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, fieldInput, render, stubResizeObserver, typeInto, until, type Rendered } from "../../../tests/web/render";
import type { FolderUpdate } from "../../api/authority";
import { capabilities } from "../../api/enums";
import { sampleFolder, sampleUpdateFolder } from "../../api/sample/authority";
import { sampleCaseMatterId } from "../../api/sample/matters";
import { researchQueries } from "../../shell/research/queries";
import { FolderView } from "./FolderView";

// A research folder changed elsewhere (another window, another user) while
// its Rename sheet is open: saving sends only what the user changed, never
// the sheet's older values of what someone else has changed since.

const m = sampleCaseMatterId;
let view: Rendered | null = null;

beforeEach(() => {
  localStorage.clear();
  stubResizeObserver();
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const dialog = () => document.querySelector<HTMLElement>('[role="dialog"]');

const typeName = (value: string) => typeInto(fieldInput(dialog()!, "Name")!, value);

// both folders open visible to the case team
test.each<[string, string, FolderUpdate, string | null, { name: string; visibility: string }]>([
  ["renamed and made private elsewhere, renamed here", "fld-tolerance", { name: "Their name", visibility: "PRIVATE" }, "Tolerance clauses", { name: "Tolerance clauses", visibility: "PRIVATE" }],
  ["renamed elsewhere, saved untouched here", "fld-acceptance", { name: "Their name" }, null, { name: "Their name", visibility: "TEAM" }],
])("%s: the other change stays", async (_, id, elsewhere, typed, after) => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(<FolderView ctx={fakeContext(m, capabilities)} id={id} mode="tab" />, client);
  await until(() => button(view!.container, "Rename Folder") !== undefined, "the folder");
  await click(button(view.container, "Rename Folder"));

  sampleUpdateFolder(id, elsewhere);
  await act(() => client.invalidateQueries({ queryKey: researchQueries.all(m) }));
  await until(() => view!.container.querySelector(".toolbar .h")?.textContent === "Their name", "the folder as read again");

  if (typed !== null) await typeName(typed);
  await click(button(dialog()!, "Save"));
  await until(() => dialog() === null, "the sheet saved and closed");
  expect(sampleFolder(m, id)).toMatchObject(after);
});
