// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { deadlines, waitFor } from "../../../tests/deadlines";
import { createStore } from "./store";
import { dismissToast, errorText, toast, toasts } from "./toasts";
import { performCreation, performOperation, redo, redoStack, runWithToast, undo, undoStack, type Operation } from "./undo";
import { recordVersion } from "./versions";

const texts = () => toasts.get().map((t) => t.text);

beforeEach(() => {
  vi.useFakeTimers();
  toasts.set([]);
  undoStack.set([]);
  redoStack.set([]);
});
afterEach(() => {
  vi.useRealTimers();
  document.body.innerHTML = "";
});

describe("store", () => {
  test("set calls every listener in order, also without a change; unsubscribe stops it", () => {
    const store = createStore(1);
    const seen: string[] = [];
    const stopA = store.subscribe(() => seen.push(`a${store.get()}`));
    store.subscribe(() => seen.push(`b${store.get()}`));
    store.set(1);
    store.set((n) => n + 1);
    stopA();
    store.set(5);
    expect(seen).toEqual(["a1", "b1", "a2", "b2", "b5"]);
  });
});

describe("toasts", () => {
  test("a fourth pushes out the oldest, whose timer later removes nothing else", () => {
    toast("one", { ms: 1000 });
    vi.advanceTimersByTime(10);
    toast("two");
    toast("three");
    toast("four");
    expect(texts()).toEqual(["two", "three", "four"]);
    vi.advanceTimersByTime(1000);
    expect(texts()).toEqual(["two", "three", "four"]);
    vi.advanceTimersByTime(4000);
    expect(texts()).toEqual([]);
  });

  test("ids run from one per window; errors stay 8 s, others 5 s; dismiss removes at once", () => {
    const info = toast("saved");
    const error = toast("failed", { tone: "error" });
    expect(error).toBe(info + 1);
    vi.advanceTimersByTime(5000);
    expect(texts()).toEqual(["failed"]);
    vi.advanceTimersByTime(3000);
    expect(texts()).toEqual([]);
    const id = toast("x");
    dismissToast(id);
    expect(texts()).toEqual([]);
  });

  test.each([
    [{ status: 409, code: "conflict", message: "Someone else changed it." }, undefined, "Someone else changed it."],
    [new Error("disk full"), undefined, "disk full"],
    ["  window build failed ", "Couldn’t open it.", "Couldn’t open it. window build failed"],
    ["   ", undefined, "That didn’t save."],
    [null, "Upload failed.", "Upload failed."],
    [{ code: "x", message: "" }, "Upload failed.", "Upload failed."],
    [{ message: 42 }, undefined, "That didn’t save."],
  ])("errorText(%j, %j) is %j", (error, fallback, expected) => {
    expect(errorText(error, fallback)).toBe(expected);
  });
});

const op = (label: string, log: string[], fail: Partial<Record<"run" | "undo", unknown>> = {}): Operation => ({
  label,
  run: async () => {
    if (fail.run) throw fail.run;
    log.push(`run ${label}`);
  },
  undo: async () => {
    if (fail.undo) throw fail.undo;
    log.push(`undo ${label}`);
  },
  refresh: () => log.push(`refresh ${label}`),
});

describe("undo stack", () => {
  test("an operation runs, refreshes, offers Undo, and undo/redo move it between the stacks", async () => {
    const log: string[] = [];
    expect(await performOperation(op("Marked 3 items privileged", log))).toBe(true);
    expect(toasts.get().at(-1)).toMatchObject({ text: "Marked 3 items privileged", action: { label: "Undo" } });
    await undo();
    expect(texts().at(-1)).toBe("Undid marked 3 items privileged");
    await redo();
    expect(texts().at(-1)).toBe("Redid marked 3 items privileged");
    expect(log).toEqual([
      "run Marked 3 items privileged",
      "refresh Marked 3 items privileged",
      "undo Marked 3 items privileged",
      "refresh Marked 3 items privileged",
      "run Marked 3 items privileged",
      "refresh Marked 3 items privileged",
    ]);
    expect([undoStack.get().length, redoStack.get().length]).toEqual([1, 0]);
  });

  test("the toast's Undo undoes", async () => {
    const log: string[] = [];
    await performOperation(op("Renamed", log));
    toasts.get().at(-1)!.action!.run();
    await waitFor(() => log.includes("undo Renamed") || undefined, "the undo", { within: deadlines.shown });
  });

  test("51 operations keep the newest 50; a new one empties the redo stack", async () => {
    const log: string[] = [];
    for (let i = 0; i < 51; i++) await performOperation(op(`Op ${i}`, log));
    expect(undoStack.get()).toHaveLength(50);
    expect(undoStack.get()[0]!.label).toBe("Op 1");
    await undo();
    expect(redoStack.get()).toHaveLength(1);
    await performOperation(op("Another", log));
    expect(redoStack.get()).toHaveLength(0);
  });

  test("a failed run changes no stack; a failed undo stays with its message or the fallback", async () => {
    const log: string[] = [];
    expect(await performOperation(op("Fails", log, { run: { code: "conflict", message: "Changed meanwhile." } }))).toBe(false);
    expect(toasts.get().at(-1)).toMatchObject({ text: "Changed meanwhile.", tone: "error" });
    expect(undoStack.get()).toHaveLength(0);

    await performOperation(op("Sticky", log, { undo: "   " }));
    await undo();
    expect(toasts.get().at(-1)).toMatchObject({ text: "Couldn’t undo that.", tone: "error" });
    expect(undoStack.get().map((o) => o.label)).toEqual(["Sticky"]);
    expect(redoStack.get()).toHaveLength(0);
  });

  test("undo while typing in a text field is the field's own undo", async () => {
    const log: string[] = [];
    await performOperation(op("Edited", log));
    const exec = vi.fn(() => true);
    document.execCommand = exec;
    const input = document.createElement("input");
    document.body.appendChild(input);
    input.focus();
    await undo();
    expect(exec).toHaveBeenCalledWith("undo");
    expect(undoStack.get()).toHaveLength(1);
    const box = document.createElement("input");
    box.type = "checkbox";
    document.body.appendChild(box);
    box.focus();
    await undo();
    expect(undoStack.get()).toHaveLength(0);
  });

  test.each([
    ["undo", ["A", "B"], [], () => undo(), ["undo B", "undo A"], [0, 2]],
    ["redo", [], ["A", "B"], () => redo(), ["run B", "run A"], [2, 0]],
  ] as const)("a second %s pressed while the first is still answering takes the next operation, not the same one again", async (_, undoing, redoing, press, calls, sizes) => {
    const log: string[] = [];
    // each step answers only when the test lets it, as a slow service would
    const pending: (() => void)[] = [];
    const slow = (label: string): Operation => {
      const step = (what: string) => () => new Promise<void>((resolve) => pending.push(() => (log.push(`${what} ${label}`), resolve())));
      return { label, run: step("run"), undo: step("undo") };
    };
    undoStack.set(undoing.map(slow));
    redoStack.set(redoing.map(slow));
    const first = press();
    const second = press();
    while (log.length < calls.length) {
      await waitFor(() => pending.shift(), "the next step", { within: deadlines.shown }).then((answer) => answer());
    }
    await Promise.all([first, second]);
    expect(log).toEqual(calls);
    expect([undoStack.get().length, redoStack.get().length]).toEqual(sizes);
  });

  test("a creation pushes only when the create succeeded; undo removes the newest record, redo creates again", async () => {
    const log: string[] = [];
    let made = 0;
    const create = async () => ({ id: `r${++made}` });
    const remove = async (id: string) => void log.push(`remove ${id}`);
    const refresh = () => void log.push("refresh");
    expect(await performCreation(create, remove, (r) => `Added ${r.id}`, refresh)).toEqual({ id: "r1" });
    expect(texts().at(-1)).toBe("Added r1");
    await undo();
    await redo();
    await undo();
    expect(log).toEqual(["refresh", "remove r1", "refresh", "refresh", "remove r2", "refresh"]);

    expect(await performCreation(() => Promise.reject({ code: "invalid", message: "No title." }), remove, () => "Never")).toBeNull();
    expect(toasts.get().at(-1)).toMatchObject({ text: "No title.", tone: "error" });
    expect([undoStack.get().length, redoStack.get().map((o) => o.label)]).toEqual([0, ["Added r1"]]);
  });

  test("runWithToast calls after and toasts, or shows the failure", async () => {
    const after = vi.fn();
    expect(await runWithToast("Sent", async () => {}, after)).toBe(true);
    expect(after).toHaveBeenCalledOnce();
    expect(texts().at(-1)).toBe("Sent");
    expect(await runWithToast("Sent", async () => Promise.reject("offline"))).toBe(false);
    expect(texts().at(-1)).toBe("That didn’t save. offline");
  });
});

describe("record versions", () => {
  test("every edit of one record shares its newest version; a new edit starts at the version on screen", () => {
    const first = recordVersion<string>("1", "fact", "m", "f1");
    first.version = "2";
    const second = recordVersion<string>("2", "fact", "m", "f1");
    second.version = "3";
    // the first edit's undo builds on what the second left
    expect(first.version).toBe("3");
    // another record, or the same id in another matter or of another kind, keeps its own
    const others = [recordVersion("9", "fact", "m", "f2"), recordVersion("8", "fact", "other", "f1"), recordVersion("7", "person", "m", "f1")];
    expect(others.map((box) => box.version)).toEqual(["9", "8", "7"]);
    expect(first.version).toBe("3");
    // a change made elsewhere shows on screen, and the next edit starts there
    recordVersion("5", "fact", "m", "f1");
    expect(first.version).toBe("5");
  });
});
