// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, fieldInput, render, stubResizeObserver, typeInto, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { resetSampleTime, sampleDeleteTimeEntry, sampleTimeEntry, sampleUpdateTimeEntry } from "../../../api/sample/time";
import { toasts } from "../../../shell/stores/toasts";
import { timeQueries } from "../shared/queries";
import { EntryView } from "./EntryView";

// The item view of a time entry on the sample backend: once the entry is
// deleted it says the entry is not found, and offers nothing more to do with
// it; an entry changed elsewhere while its edit sheet is open keeps that change.

let view: Rendered | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleTime();
  stubResizeObserver();
  toasts.set([]);
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const m = sampleCaseMatterId;

test.each<[string, (client: QueryClient) => Promise<void>]>([
  [
    "with its own delete button",
    async () => {
      await click(button(view!.container, "Delete"));
      await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Delete"));
      await until(() => toasts.get().some((t) => t.text.startsWith("Deleted 1.5 h on")), "the deletion");
    },
  ],
  [
    "in another window",
    async (client) => {
      sampleDeleteTimeEntry(m, "t-today-1");
      await act(() => client.invalidateQueries({ queryKey: timeQueries.all(m) }));
    },
  ],
])("an entry deleted %s reads as not found", async (_, remove) => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(<EntryView ctx={fakeContext(m, capabilities)} id="t-today-1" mode="tab" />, client);
  await until(() => button(view!.container, "Delete") !== undefined, "the day's draft entry, which its own recorder may delete");

  await remove(client);
  await until(() => view!.container.querySelector('[role="status"]')?.textContent === "Not found", "the view saying the entry is not found");
  expect(button(view.container, "Edit")).toBeUndefined();
  expect(button(view.container, "Delete")).toBeUndefined();
});

test("an entry changed elsewhere while its edit sheet is open: saving sends only the user's change, not the sheet's older values", async () => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(<EntryView ctx={fakeContext(m, capabilities)} id="t-today-1" mode="tab" />, client);
  await until(() => button(view!.container, "Edit") !== undefined, "the day's draft entry");
  await click(button(view.container, "Edit"));

  // another window rewrites the narrative, and this view reads the entry again
  sampleUpdateTimeEntry(m, "t-today-1", { narrative: "Their narrative" });
  await act(() => client.invalidateQueries({ queryKey: timeQueries.all(m) }));
  await until(() => view!.container.querySelector("h1")?.textContent === "Their narrative", "the entry as read again");

  await typeInto(fieldInput(document.querySelector<HTMLElement>('[role="dialog"]')!, "Hours")!, "2.0");
  await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Save"));
  await until(() => toasts.get().some((t) => t.text === "Edited time entry"), "the edit");
  expect(sampleTimeEntry(m, "t-today-1")).toMatchObject({ narrative: "Their narrative", minutes: 120 });
});
