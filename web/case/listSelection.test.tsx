// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act, type ReactNode } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { click, fakeContext, render, stubResizeObserver, until, type Rendered } from "../../tests/web/render";
import { capabilities } from "../api/enums";
import { resetSampleDiscovery } from "../api/sample/discovery";
import { resetSampleProductions, sampleDeleteProduction } from "../api/sample/discovery-productions";
import { sampleCaseMatterId } from "../api/sample/matters";
import { resetSamplePeople } from "../api/sample/people";
import { sampleDeleteExpected, sampleDeleteQuestion } from "../api/sample/people-writes";
import { resetSamplePleadings, sampleResponseMatrix, sampleSetResponse } from "../api/sample/pleadings";
import type { ViewContext } from "../shell/frame/viewContext";
import { undoStack } from "../shell/stores/undo";
import { PleadingsSection } from "./discovery/pleadings/PleadingsSection";
import { ProductionsSection } from "./discovery/productions/ProductionsSection";
import { WitnessItem } from "./people/witnesses/WitnessItem";

// Lists that keep a selection, on the sample backend, once the selected row
// leaves the list (removed in another window, or moved out of what a filter
// shows): the status line counts the rows again and the inspector
// no longer shows the row that is gone.

const m = sampleCaseMatterId;
let view: Rendered | null = null;
let status: string | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleDiscovery();
  resetSampleProductions();
  resetSamplePleadings();
  resetSamplePeople();
  undoStack.set([]);
  stubResizeObserver();
  status = null;
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const inspector = () => view!.container.querySelector("aside.inspector")?.textContent ?? "";
const rowCount = () => view!.container.querySelector('[role="grid"]')?.getAttribute("aria-rowcount");
const tabButton = (label: string) => [...view!.container.querySelectorAll("button")].find((b) => b.textContent?.startsWith(label));

/** Selects a row of the grid from the keyboard: the first (Down) or the last (End). */
async function select(key: "ArrowDown" | "End") {
  await act(async () => {
    view!.container.querySelector('[role="grid"]')!.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  });
}

async function choose(select: HTMLSelectElement, value: string) {
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value")!.set!.call(select, value);
    select.dispatchEvent(new Event("change", { bubbles: true }));
  });
}

/** Another window changed the sample records: this one's queries refresh. */
const elsewhere = (change: () => void) => async (client: QueryClient) => {
  change();
  await act(() => client.invalidateQueries());
};

interface Case {
  name: string;
  list: (ctx: ViewContext) => ReactNode;
  /** Brings the list on screen: a tab, a filter. */
  open?: () => Promise<void>;
  listed: string;
  /** The row selected, the first unless told, and what the view shows of it while it is selected. */
  key?: "End";
  shown?: string;
  leave: (client: QueryClient) => Promise<void>;
  after: string;
}

const lacking = sampleResponseMatrix(m).items.filter((r) => r.answer.id === "answer" && r.kind === "LACKS_KNOWLEDGE").length;

const cases: Case[] = [
  {
    name: "an open production deleted in another window",
    list: (ctx) => <ProductionsSection ctx={ctx} />,
    listed: "3 productions",
    key: "End",
    shown: "Meridian Production Vol. 2",
    leave: elsewhere(() => sampleDeleteProduction(m, "prod-2")),
    after: "2 productions",
  },
  {
    name: "an allegation whose response, recorded in another window, the response filter leaves out",
    list: (ctx) => <PleadingsSection ctx={ctx} />,
    open: async () => {
      await until(() => tabButton("Matrix") !== undefined, "the pleadings");
      await click(tabButton("Matrix"));
      await until(() => view!.container.querySelector('.discovery-kind-filter option[value="LACKS_KNOWLEDGE"]') !== null, "the response filter");
      await choose(view!.container.querySelector(".discovery-kind-filter select")!, "LACKS_KNOWLEDGE");
    },
    listed: `${lacking} allegations`,
    shown: "Complaint ¶ 5",
    leave: elsewhere(() => sampleSetResponse(m, "complaint", "complaint-5", { answerId: "answer", kind: "DENIED" })),
    after: `${lacking - 1} allegations`,
  },
  {
    name: "a witness's question removed in another window",
    list: (ctx) => <WitnessItem ctx={ctx} id="w-okafor" mode="tab" />,
    open: async () => {
      await until(() => tabButton("Questions") !== undefined, "the witness");
      await click(tabButton("Questions"));
    },
    listed: "5 questions",
    leave: elsewhere(() => sampleDeleteQuestion(m, "w-okafor", "q1")),
    after: "4 questions",
  },
  {
    name: "a witness's expected testimony removed in another window",
    list: (ctx) => <WitnessItem ctx={ctx} id="w-okafor" mode="tab" />,
    open: async () => {
      await until(() => tabButton("Expected testimony") !== undefined, "the witness");
      await click(tabButton("Expected testimony"));
    },
    listed: "3 expected",
    leave: elsewhere(() => sampleDeleteExpected(m, "w-okafor", "x1")),
    after: "2 expected",
  },
];

test.each(cases.map((c) => [c.name, c] as const))("%s leaves the selection", async (_, c) => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(c.list(fakeContext(m, capabilities, { setStatus: (text) => void (status = text) })), client);
  await c.open?.();
  await until(() => status === c.listed, "the list's rows");
  const rows = rowCount();
  await select(c.key ?? "ArrowDown");
  await until(() => status === "1 selected" && inspector().includes(c.shown ?? ""), "the row selected and inspected");

  await c.leave(client);
  await until(() => rowCount() !== rows, "the row gone from the list");
  expect({ status, inspected: c.shown !== undefined && inspector().includes(c.shown) }).toEqual({ status: c.after, inspected: false });
});
