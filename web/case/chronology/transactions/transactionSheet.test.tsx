// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, expect, test } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import { button, click, fieldInput, render, typeInto, until, type Rendered } from "../../../../tests/web/render";
import { sampleTransaction } from "../../../api/sample/chronology";
import { sampleCaseMatterId } from "../../../api/sample/matters";

// The transaction sheet on the live service, editing a transaction whose amount the service
// keeps more exactly than a typed amount can be written (a token transfer, a fraction of a cent).

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

const m = sampleCaseMatterId;

test.each([
  ["0.1250", "0.125"],
  ["0.00012345", "0.00012345"],
])("a transaction of %s left as it is saves a new description alone, its amount untouched", async (sent, shown) => {
  const record = { ...sampleTransaction(m, "tx-01")!, amount: sent, version: "4" };
  const bridge = fakeBridge((call: Recorded) => ((call.args as { method?: string } | undefined)?.method === "PATCH" ? { ...record, version: "5" } : null));
  localStorage.setItem("hv.backend", "live");
  const mods = await withBridge(bridge, async () => ({ sheet: await import("./TransactionSheet"), records: await import("../shared/records") }));
  const tx = mods.records.transactionView(record);
  expect(tx.amount).toBe(shown);
  let closed = false;
  view = await render(<mods.sheet.TransactionSheet matterId={m} transaction={tx} sample={false} close={() => (closed = true)} onSaved={() => undefined} />, new QueryClient());

  await typeInto(fieldInput(document, "Description")!, "Node fee");
  await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Save"));
  await until(() => closed, "the sheet closing after its save");

  const writes = bridge.calls.map((c) => c.args as { method?: string; body?: unknown }).filter((a) => a.method === "PATCH");
  expect(writes.map((w) => w.body)).toEqual([{ purpose: "Node fee", ifVersion: "4" }]);
});
