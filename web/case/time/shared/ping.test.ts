import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { activeWithinMs, pingBody, pingEveryMs, shouldPing, startTimePing, type PingWindow } from "./ping";

// The time ping's gate, with fake timers: at once and every two minutes,
// only while the window is visible, focused, in use and titled.

function fakeWindow() {
  const listeners = new Map<string, () => void>();
  const state = { visible: true, focused: true };
  const win: PingWindow = {
    visible: () => state.visible,
    focused: () => state.focused,
    listen: (event, handler) => {
      listeners.set(event, handler);
      return () => listeners.delete(event);
    },
    now: () => Date.now(),
    zone: () => "Asia/Kolkata",
  };
  return { win, state, input: (event = "pointerdown") => listeners.get(event)?.(), listeners };
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date("2024-10-03T09:00:00Z"));
});
afterEach(() => {
  vi.useRealTimers();
});

describe("the time ping", () => {
  test("pings at once and every 2 minutes with the screen and the zone", () => {
    const { win, input } = fakeWindow();
    const send = vi.fn();
    const stop = startTimePing(send, () => "Evidence", win);
    expect(send).toHaveBeenCalledTimes(1);
    expect(send).toHaveBeenLastCalledWith({ screen: "Evidence", zone: "Asia/Kolkata" });
    input();
    vi.advanceTimersByTime(pingEveryMs - 1);
    expect(send).toHaveBeenCalledTimes(1);
    vi.advanceTimersByTime(1);
    expect(send).toHaveBeenCalledTimes(2);
    stop();
    vi.advanceTimersByTime(pingEveryMs * 3);
    expect(send).toHaveBeenCalledTimes(2);
  });

  test("no ping in the background, unfocused, untitled, or after 5 minutes without input", () => {
    const { win, state, input } = fakeWindow();
    const send = vi.fn();
    let title: string | null = "Time";
    const stop = startTimePing(send, () => title, win);
    expect(send).toHaveBeenCalledTimes(1);

    state.visible = false;
    vi.advanceTimersByTime(pingEveryMs);
    state.visible = true;
    state.focused = false;
    vi.advanceTimersByTime(pingEveryMs);
    expect(send).toHaveBeenCalledTimes(1);

    state.focused = true;
    vi.advanceTimersByTime(pingEveryMs); // 6 minutes since the last input
    expect(send).toHaveBeenCalledTimes(1);
    input("keydown");
    title = null;
    vi.advanceTimersByTime(pingEveryMs);
    expect(send).toHaveBeenCalledTimes(1);
    title = "Time";
    vi.advanceTimersByTime(pingEveryMs);
    expect(send).toHaveBeenCalledTimes(2);
    stop();
  });

  test("a failing ping is ignored", async () => {
    const { win } = fakeWindow();
    const send = vi.fn(() => Promise.reject(new Error("offline")));
    const stop = startTimePing(send, () => "Time", win);
    await vi.advanceTimersByTimeAsync(pingEveryMs);
    expect(send).toHaveBeenCalledTimes(2);
    stop();
    const throwing = startTimePing(() => {
      throw new Error("no bridge");
    }, () => "Time", win);
    throwing();
  });

  test.each([
    [{ visible: true, focused: true, lastInputAt: 0, now: activeWithinMs, screen: "Time" }, true],
    [{ visible: true, focused: true, lastInputAt: 0, now: activeWithinMs + 1, screen: "Time" }, false],
    [{ visible: true, focused: true, lastInputAt: 0, now: 0, screen: "" }, false],
    [{ visible: false, focused: true, lastInputAt: 0, now: 0, screen: "Time" }, false],
    [{ visible: true, focused: false, lastInputAt: 0, now: 0, screen: "Time" }, false],
  ])("gate %j is %s", (moment, open) => {
    expect(shouldPing(moment)).toBe(open);
  });

  test("the screen is cut to 120 characters, counted as a person counts them", () => {
    const screen = "é".repeat(119) + "😀😀";
    expect([...pingBody(screen, undefined).screen]).toHaveLength(120);
    expect(pingBody("Time", undefined)).toEqual({ screen: "Time" });
  });
});
