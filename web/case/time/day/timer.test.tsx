// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, describe, expect, test } from "vitest";
import { button, render, until, type Rendered } from "../../../../tests/web/render";
import { resetSampleTime, sampleStartTimer, sampleStopTimer } from "../../../api/sample/time";
import { timeQueries } from "../shared/queries";
import { runningTimer } from "../shared/timerStore";
import { TimerControl } from "./TimerControl";
import { TimerStatus } from "./TimerStatus";
import { useTimer } from "./useTimer";

// The running timer as this matter's toolbar and status bar show it, and
// as another matter's window shows it.

let shown: Rendered | null = null;
afterEach(() => {
  shown?.unmount();
  shown = null;
  runningTimer.set(null);
});

const startedAt = new Date(Date.now() - 65_000).toISOString();

describe("the running timer", () => {
  test("this matter's: the elapsed time and narrative in the toolbar and the status bar", async () => {
    runningTimer.set({ entryId: "t-1", matterId: "meridian", narrative: "Call with the client", startedAt });
    shown = await render(
      <>
        <TimerControl matterId="meridian" />
        <TimerStatus matterId="meridian" />
      </>,
      new QueryClient(),
    );
    const control = shown.container.querySelector(".time-control")!;
    expect(control.textContent).toMatch(/^1:0\dCall with the clientStop$/);
    expect(shown.container.querySelector(".time-status")?.getAttribute("title")).toBe("Call with the client");
  });

  test("another matter's: \"Another case\" in the toolbar and nothing in the status bar", async () => {
    runningTimer.set({ entryId: "t-1", matterId: "larkspur", narrative: "Call with the client", startedAt });
    shown = await render(
      <>
        <TimerControl matterId="meridian" />
        <TimerStatus matterId="meridian" />
      </>,
      new QueryClient(),
    );
    expect(shown.container.querySelector(".time-control-text")?.textContent).toBe("Another case");
    expect(shown.container.querySelector(".time-control-text")?.getAttribute("title")).toBe("Call with the client");
    expect(shown.container.querySelector(".time-status")).toBeNull();
  });

  test("no timer: the field and Start", async () => {
    shown = await render(<TimerControl matterId="meridian" />, new QueryClient());
    const field = shown.container.querySelector("input")!;
    expect([field.getAttribute("placeholder"), field.getAttribute("aria-label"), shown.container.querySelector("button")?.textContent]).toEqual(["Timer", "What the timer is for", "Start"]);
  });
});

describe("a timer that runs on another matter", () => {
  function CaseWindow({ matterId }: { matterId: string }) {
    useTimer(matterId);
    return <TimerControl matterId={matterId} />;
  }

  test("once it is stopped elsewhere, this matter's window offers Start again", async () => {
    resetSampleTime(new Date());
    sampleStartTimer("meridian", "Call with the client");
    const queries = new QueryClient();
    shown = await render(<CaseWindow matterId="larkspur" />, queries);
    const { container } = shown;
    await until(() => container.querySelector(".time-control-text")?.textContent === "Another case", "the other matter's timer");

    // stopped in the meridian window; this window hears of it at its next ask for the timer
    sampleStopTimer();
    await act(() => queries.refetchQueries({ queryKey: timeQueries.timer("larkspur").queryKey }));
    expect(queries.getQueryData(timeQueries.timer("larkspur").queryKey)?.entry).toBeNull();
    await until(() => button(container, "Start") !== undefined, "Start once no timer runs");
    expect(runningTimer.get()).toBeNull();
  });
});
