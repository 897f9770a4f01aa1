// @vitest-environment jsdom
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { button, click, fakeContext, render, stubResizeObserver, typeInto, until, type Rendered } from "../../../../tests/web/render";
import type { EntityRef } from "../../../api/common";
import { capabilities } from "../../../api/enums";
import type { TimeKeeper } from "../../../api/time";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { resetSampleTime, sampleTimeEntry } from "../../../api/sample/time";
import { toasts } from "../../../shell/stores/toasts";
import type { NewEntry, TimeActions } from "../shared/actions";
import { EntrySheet } from "./EntrySheet";
import { EntryView } from "./EntryView";

// The entry sheet opened before what its choices come from has arrived: on the sample backend the
// case items an entry may relate to (still being read, or unreadable), and for a manager adding
// time the people who record it and the signed-in user.

const references = vi.hoisted(() => ({ answer: (): Promise<readonly EntityRef[]> => new Promise(() => undefined) }));

vi.mock("../shared/calls", async (importOriginal) => {
  const real = await importOriginal<typeof import("../shared/calls")>();
  return { ...real, timeCalls: { ...real.timeCalls, references: () => references.answer() } };
});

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

const field = (label: string) => [...document.querySelectorAll<HTMLElement>('[role="dialog"] .form-field')].find((f) => f.querySelector(".form-label")?.textContent === label);

test.each<[string, () => Promise<readonly EntityRef[]>]>([
  ["have not arrived yet", () => new Promise(() => undefined)],
  ["could not be read", () => Promise.reject(new Error("unreadable"))],
])("an entry edited while the items it may relate to %s keeps the item it relates to", async (_, answer) => {
  references.answer = answer;
  const before = sampleTimeEntry(m, "t-today-1")!;
  expect(before.relatesTo).not.toBeNull();
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(<EntryView ctx={fakeContext(m, capabilities)} id="t-today-1" mode="tab" />, client);
  await until(() => button(view!.container, "Edit") !== undefined, "the day's draft entry");
  await click(button(view.container, "Edit"));
  await until(() => field("Relates to")?.querySelectorAll("option").length === 1, "the sheet without the items to relate to");

  await typeInto(field("Hours")!.querySelector("input")!, "2.0");
  await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Save"));
  await until(() => toasts.get().some((t) => t.text === "Edited time entry"), "the edit");
  expect(sampleTimeEntry(m, "t-today-1")).toMatchObject({ minutes: 120, relatesTo: before.relatesTo });
});

const self: TimeKeeper = { id: "u-self", name: "Self Person", role: "ATTORNEY" };
const other: TimeKeeper = { id: "u-other", name: "Other Person", role: "PARALEGAL" };

test.each<[string, { people: TimeKeeper[]; selfId: string | null }]>([
  ["the people", { people: [], selfId: self.id }],
  ["the signed-in user", { people: [other, self], selfId: null }],
])("time added by a manager before %s arrived is the signed-in user's, as the person choice shows", async (_, opened) => {
  const added: NewEntry[] = [];
  const actions = { addEntry: (fields: NewEntry) => (added.push(fields), Promise.resolve(true)) } as unknown as TimeActions;
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const sheet = (props: { people: TimeKeeper[]; selfId: string | null }) => (
    <EntrySheet matterId={m} actions={actions} entry={null} day="2024-10-03" people={props.people} selfId={props.selfId} close={() => undefined} />
  );
  view = await render(sheet(opened), client);
  await act(async () => view!.root.render(<QueryClientProvider client={client}>{sheet({ people: [other, self], selfId: self.id })}</QueryClientProvider>));
  const person = () => field("Person")?.querySelector("select");
  await until(() => person() !== undefined, "the person choice");
  expect(person()!.value).toBe(self.id);

  await typeInto(field("Activity")!.querySelector("input")!, "Reviewed the file");
  await typeInto(field("Hours")!.querySelector("input")!, "1.0");
  await click(button(document.querySelector<HTMLElement>('[role="dialog"]')!, "Add"));
  await until(() => added.length === 1, "the addition");
  expect(added[0]!.userId).toBeUndefined();
});
