// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, render, stubResizeObserver, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { resetSampleClaims } from "../../../api/sample/claims";
import { sampleDeleteFact } from "../../../api/sample/claims-writes";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { toasts } from "../../../shell/stores/toasts";
import { claimsQueries } from "../data/reads";
import { FactView } from "./FactView";

// The item view of a fact on the sample backend, once the fact is deleted:
// it says the fact is not found, and offers nothing more to do with it.

let view: Rendered | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleClaims();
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
      await click(view!.container.querySelector('button[aria-label="Delete Fact…"]'));
      await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Delete"));
      await until(() => toasts.get().some((t) => t.text === "Deleted Fact 3"), "the deletion");
    },
  ],
  [
    "in another window",
    async (client) => {
      sampleDeleteFact(m, "f3");
      await act(() => client.invalidateQueries({ queryKey: claimsQueries.all(m) }));
    },
  ],
])("a fact deleted %s reads as not found", async (_, remove) => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(<FactView ctx={fakeContext(m, capabilities)} id="f3" mode="tab" />, client);
  await until(() => button(view!.container, "Edit") !== undefined, "Fact 3");

  await remove(client);
  await until(() => view!.container.querySelector('[role="status"]')?.textContent === "Not found", "the view saying the fact is not found");
  expect(button(view.container, "Edit")).toBeUndefined();
  expect(view.container.querySelector('button[aria-label="Delete Fact…"]')).toBeNull();
});
