// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { afterEach, beforeEach, expect, test, vi } from "vitest";
import { click, fakeContext, render, stubResizeObserver, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { resetSampleTime, sampleTimeEntries } from "../../../api/sample/time";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { useTimeSection } from "../shared/useTimeSection";
import { DayTab } from "./DayTab";

// The Day tab while it moves to another day: it never approves the entries
// it still shows from the day it comes from as the new day's.

let view: Rendered | null = null;
beforeEach(() => {
  vi.useFakeTimers({ toFake: ["Date"] });
  vi.setSystemTime(new Date(2024, 9, 3, 15));
  resetSampleTime(new Date(2024, 9, 3, 15));
  stubResizeObserver();
});
afterEach(() => {
  view?.unmount();
  view = null;
  vi.useRealTimers();
});

function Day({ ctx }: { ctx: ViewContext }) {
  const data = useTimeSection(ctx);
  const [day, setDay] = useState("2024-10-03");
  return <DayTab ctx={ctx} data={data} day={day} setDay={setDay} />;
}

const today = () => sampleTimeEntries("meridian", "2024-10-03", "2024-10-03").items.map((e) => [e.id === null, e.status]);

test("pressing Approve day right after moving to the day before leaves the day it came from as it was", async () => {
  const before = today();
  view = await render(<Day ctx={fakeContext("meridian", capabilities)} />, new QueryClient());
  const { container } = view;
  const approveDay = () => [...container.querySelectorAll("button")].find((b) => b.textContent?.startsWith("Approve day"));
  const grid = () => container.querySelector('[role="grid"]')?.getAttribute("aria-label");
  await until(() => approveDay()?.textContent === "Approve day (3)", "the day's three entries to approve");

  await click(container.querySelector('[aria-label="Previous day"]'));
  expect(grid()).toBe("Time for Wed 2 Oct 2024");
  // the day before has only approved time, so nothing there is left to approve
  await click(approveDay());
  await until(() => approveDay()?.textContent === "Approve day", "the day before, with nothing to approve");

  expect(today()).toEqual(before);
  expect(before.filter(([captured]) => captured)).toHaveLength(2);
});
