// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, render, stubResizeObserver, typeInto, until, type Rendered } from "../../../../tests/web/render";
import { addDays, today } from "../../../api/days";
import { capabilities } from "../../../api/enums";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { resetSampleTime, sampleDeleteRate } from "../../../api/sample/time";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { ExpensesTab } from "../expenses/ExpensesTab";
import { RatesTab } from "../rates/RatesTab";
import { timeQueries } from "./queries";
import { useTimeSection } from "./useTimeSection";

// The Expenses and Rates tabs on the sample backend, once the selected row
// leaves the list: the status line counts the rows again instead of a
// selection of something that is no longer shown.

let view: Rendered | null = null;
let status: string | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleTime();
  stubResizeObserver();
  status = null;
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const m = sampleCaseMatterId;

function Expenses({ ctx }: { ctx: ViewContext }) {
  return <ExpensesTab ctx={ctx} data={useTimeSection(ctx)} range={{ from: addDays(today(), -6), to: today() }} setRange={() => {}} />;
}
function Rates({ ctx }: { ctx: ViewContext }) {
  return <RatesTab ctx={ctx} data={useTimeSection(ctx)} />;
}

const filterBy = (text: string) => typeInto(view!.container.querySelector<HTMLInputElement>('input[placeholder="Filter"]')!, text);

type Tab = typeof Expenses;

// the first row of each tab: the newest expense (the working lunch) and the highest rate (the partner's)
test.each<[string, Tab, string, (client: QueryClient) => Promise<void>, string]>([
  [
    "an expense deleted with its own Delete button",
    Expenses,
    "4 expenses · $995.35",
    async () => {
      await click(button(view!.container, "Delete"));
      await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Delete"));
    },
    "3 expenses · $941.15",
  ],
  ["an expense the filter leaves out", Expenses, "4 expenses · $995.35", () => filterBy("transcript"), "1 expense · $842.75"],
  [
    "a rate removed in another window",
    Rates,
    "2 rates",
    async (client) => {
      sampleDeleteRate(m, "r-whitlock");
      await act(() => client.invalidateQueries({ queryKey: timeQueries.all(m) }));
    },
    "1 rate",
  ],
  ["a rate the filter leaves out", Rates, "2 rates", () => filterBy("Paralegal"), "1 rate"],
])("%s leaves the selection", async (_, Tab, listed, leave, after) => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(<Tab ctx={fakeContext(m, capabilities, { setStatus: (text) => void (status = text) })} />, client);
  await until(() => status === listed, "the tab's rows");
  await act(async () => {
    view!.container.querySelector('[role="grid"]')!.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true }));
  });
  await until(() => status === "1 selected" && view!.container.querySelector(".time-head-actions") !== null, "the first row selected and inspected");

  await leave(client);
  await until(() => status === after, "the status line counting the rows left");
  expect(view.container.querySelector(".time-head-actions")).toBeNull();
});
