// @vitest-environment jsdom
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, expect, test } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import { button, click, render, type Rendered } from "../../../../tests/web/render";
import { sampleFactDetail } from "../../../api/sample/claims";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import type { FactDetailView } from "../data/model";

// The fact sheet on the live service while the fact is read again under it: another user's change
// arrives while the sheet is open, and the user saves a change of their own.

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

const m = sampleCaseMatterId;

test("a fact changed elsewhere while its sheet is open: only the user's change is sent, against the version the sheet opened on", async () => {
  const bridge = fakeBridge((call: Recorded) => ((call.args as { method?: string } | undefined)?.method === "GET" ? null : { version: "8" }));
  const mods = await withBridge(bridge, async () => ({ sheet: await import("./FactSheet"), adapt: await import("../data/adapt") }));
  localStorage.setItem("hv.backend", "live");
  const fact: FactDetailView = { ...mods.adapt.factDetail(sampleFactDetail(m, "f3")!), version: "6" };
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const shown = (detail: FactDetailView) => <mods.sheet.FactSheet matterId={m} fact={detail} close={() => undefined} />;
  view = await render(shown(fact), client);

  // the fact read again: someone else rewrote the statement
  await act(async () => view!.root.render(<QueryClientProvider client={client}>{shown({ ...fact, statement: "Their statement.", version: "7" })}</QueryClientProvider>));
  const notes = [...document.querySelectorAll<HTMLElement>(".form-field")].find((f) => f.querySelector(".form-label")?.textContent === "Notes")!.querySelector("textarea")!;
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(notes, "Ask the custodian.");
    notes.dispatchEvent(new Event("input", { bubbles: true }));
  });
  await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Save"));
  await view.settle();

  const writes = bridge.calls.map((c) => c.args as { method?: string; body?: unknown }).filter((a) => a.method === "PATCH");
  // the service can refuse this one as a conflict; it could not have refused their statement sent back
  expect(writes.map((w) => w.body)).toEqual([{ attorneyNotes: "Ask the custodian.", ifVersion: "6" }]);
});
