// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { composerRoutes } from "../../../tests/web/composerContract";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { type Recorded, withBridge } from "../../../tests/web/fakeBridge";
import type { ComposerTree } from "../model/tree";
import type { SessionSetup } from "./session";

// The document session against a recorded bridge, on fake timers: when it
// saves, what it sends, and what each answer of the service does to it.

const matterId = "meridian";
const docId = "doc-motion-compel";
const tree = (text: string): ComposerTree => ({ type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text }] }] });
const savedAt = "2024-07-03T10:00:00.000Z";
const mine = { lock: { userId: "u-me", name: "Dana Whitlock", until: "2024-07-03T10:01:30.000Z", mine: true } };
const theirs = { lock: { userId: "u-nand", name: "Priya Nand", until: "2024-07-03T10:01:30.000Z", mine: false } };

const request = (call: Recorded) => call.args as { method: string; path: string; body: unknown };
const isCall = (call: Recorded, method: string, tail: string) =>
  call.name === "api_request" && request(call).method === method && request(call).path.endsWith(tail);
const fail = (status: number, message: string) => ({ status, code: "x", message });

interface Service {
  save: (body: unknown) => unknown;
  lock: () => unknown;
}

/** A live session of the motion, with the service's answers from the table and the editor's text from `text`. */
async function open(service: Partial<Service>, canEdit = true) {
  let revision = 4;
  const answers: Service = {
    save: () => ({ versionId: String((revision += 1)), savedAt, words: 3 }),
    lock: () => mine,
    ...service,
  };
  const bridge = contractBridge((call) => {
    if (isCall(call, "PUT", `/composer/${docId}`)) return answers.save(request(call).body);
    if (isCall(call, "POST", `/composer/${docId}/lock`)) return answers.lock();
    if (isCall(call, "DELETE", `/composer/${docId}/lock`)) return null;
    return null;
  }, composerRoutes);
  const { documentSession } = await withBridge(bridge, () => import("./session"));
  localStorage.setItem("hv.backend", "live");
  let text = "First draft";
  const events = { reload: vi.fn(), saved: vi.fn(), conflicted: vi.fn(), released: vi.fn() };
  const setup: SessionSetup = { matterId, docId, baseVersionId: "4", savedAt, canEdit, tree: () => tree(text), ...events };
  const session = documentSession(setup);
  const type = (next: string) => {
    text = next;
    session.changed();
  };
  const saves = () => bridge.calls.filter((call) => isCall(call, "PUT", `/composer/${docId}`)).map((call) => request(call).body);
  const locks = () => bridge.calls.filter((call) => isCall(call, "POST", `/composer/${docId}/lock`)).length;
  const unlocks = () => bridge.calls.filter((call) => isCall(call, "DELETE", `/composer/${docId}/lock`)).length;
  return { session, type, saves, locks, unlocks, events, bridge };
}

/** Lets the bridge's answers settle without moving the clock. */
const settle = () => vi.advanceTimersByTimeAsync(0);

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  expect(takeViolations()).toEqual([]);
});

describe("autosave", () => {
  test("typing on saves once, 1.2 s after the last change, with the base it was opened on", async () => {
    const { session, type, saves, events } = await open({});
    type("F");
    await vi.advanceTimersByTimeAsync(1_000);
    type("Fi");
    await vi.advanceTimersByTimeAsync(1_000);
    type("Fin");
    expect(session.state().saveState).toBe("dirty");
    await vi.advanceTimersByTimeAsync(1_199);
    expect(saves()).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    await settle();
    expect(saves()).toEqual([{ baseVersionId: "4", content: tree("Fin") }]);
    expect(session.state()).toMatchObject({ saveState: "saved", banner: null, savedAt });
    expect(events.saved).toHaveBeenCalledTimes(1);

    type("Fine");
    await vi.advanceTimersByTimeAsync(1_200);
    expect(saves().at(-1)).toEqual({ baseVersionId: "5", content: tree("Fine") });
  });

  test("one save at a time: changes made while a save runs go in one more save after it", async () => {
    let finish: (value: unknown) => void = () => undefined;
    let answered = 4;
    const { session, type, saves } = await open({
      save: () =>
        new Promise((resolve) => {
          finish = resolve;
        }).then(() => ({ versionId: String((answered += 1)), savedAt, words: 2 })),
    });
    type("One");
    await vi.advanceTimersByTimeAsync(1_200);
    expect(session.state().saveState).toBe("saving");
    type("One two");
    const flushed = session.flush();
    type("One two three");
    await vi.advanceTimersByTimeAsync(5_000);
    expect(saves()).toHaveLength(1);
    expect(session.state().saveState).toBe("dirty");
    finish(null);
    await settle();
    expect(saves()).toHaveLength(2);
    expect(saves()[1]).toEqual({ baseVersionId: "5", content: tree("One two three") });
    finish(null);
    await flushed;
    await settle();
    expect(saves()).toHaveLength(2);
    expect(session.state().saveState).toBe("saved");
  });

  test("a network failure shows “Not saved” and is retried every 5 s until it goes through", async () => {
    let failures = 2;
    const { session, type, saves } = await open({
      save: () => {
        if (failures > 0) {
          failures -= 1;
          throw fail(0, "");
        }
        return { versionId: "5", savedAt, words: 2 };
      },
    });
    type("Offline edit");
    await vi.advanceTimersByTimeAsync(1_200);
    expect(session.state()).toMatchObject({ saveState: "error", banner: "Not saved · retrying" });
    await vi.advanceTimersByTimeAsync(4_999);
    expect(saves()).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(saves()).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(5_000);
    expect(saves()).toHaveLength(3);
    expect(session.state()).toMatchObject({ saveState: "saved", banner: null });
    await vi.advanceTimersByTimeAsync(20_000);
    expect(saves()).toHaveLength(3);
  });

  test.each([
    {
      name: "409: another copy saved first; the session stops saving until a reload",
      error: fail(409, "This document changed elsewhere."),
      state: { saveState: "conflict", banner: "Another copy of this document saved first. Your latest changes here weren’t saved." },
      conflicted: 1,
      mine: true,
    },
    {
      name: "423: someone else holds the lock; their name is the banner and the lock is no longer this user's",
      error: fail(423, "Priya Nand is editing this document."),
      state: { saveState: "error", banner: "Priya Nand is editing this document." },
      conflicted: 0,
      mine: false,
    },
  ])("$name", async ({ error, state, conflicted, mine: stillMine }) => {
    const { session, type, saves, events } = await open({
      save: () => {
        throw error;
      },
    });
    session.start();
    await settle();
    type("Losing edit");
    await vi.advanceTimersByTimeAsync(1_200);
    expect(session.state()).toMatchObject(state);
    expect(session.state().lock.mine).toBe(stillMine);
    expect(events.conflicted).toHaveBeenCalledTimes(conflicted);
    // Neither is retried on a timer.
    await vi.advanceTimersByTimeAsync(10_000);
    expect(saves()).toHaveLength(1);
    await session.stop();
  });

  test("flush with nothing unsaved sends nothing; stop saves what is left, then lets the lock go", async () => {
    const { session, type, saves, unlocks, events } = await open({});
    session.start();
    await settle();
    await session.flush();
    expect(saves()).toEqual([]);
    type("Last words");
    await session.stop();
    expect(saves()).toEqual([{ baseVersionId: "4", content: tree("Last words") }]);
    expect(unlocks()).toBe(1);
    expect(events.released).toHaveBeenCalledTimes(1);
  });
});

describe("the edit lock", () => {
  test("taken at once and renewed every 30 s while the user may edit", async () => {
    const { session, locks } = await open({});
    expect(session.state().lock).toEqual({ mine: false, holder: null, known: false, failed: false });
    session.start();
    await settle();
    expect(session.state().lock).toEqual({ mine: true, holder: null, known: true, failed: false });
    expect(locks()).toBe(1);
    await vi.advanceTimersByTimeAsync(29_999);
    expect(locks()).toBe(1);
    await vi.advanceTimersByTimeAsync(1);
    expect(locks()).toBe(2);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(locks()).toBe(4);
    await session.stop();
    await vi.advanceTimersByTimeAsync(60_000);
    expect(locks()).toBe(4);
  });

  test("a reader who may not edit never asks for the lock nor lets it go", async () => {
    const { session, locks, unlocks } = await open({}, false);
    session.start();
    await vi.advanceTimersByTimeAsync(60_000);
    await session.stop();
    expect([locks(), unlocks()]).toEqual([0, 0]);
  });

  test("held by someone else: their name shows; when the lock passes to this user the view reloads first", async () => {
    let answer: unknown = theirs;
    const { session, events } = await open({ lock: () => answer });
    session.start();
    await settle();
    expect(session.state().lock).toEqual({ mine: false, holder: "Priya Nand", known: true, failed: false });
    await vi.advanceTimersByTimeAsync(30_000);
    expect(events.reload).not.toHaveBeenCalled();
    answer = mine;
    await vi.advanceTimersByTimeAsync(30_000);
    expect(events.reload).toHaveBeenCalledTimes(1);
    await session.stop();
  });

  test("a failing lock call is not someone else editing: the lock is not this user's and no holder is named", async () => {
    let failing = true;
    const { session, events } = await open({
      lock: () => {
        if (failing) throw fail(0, "");
        return mine;
      },
    });
    session.start();
    await settle();
    expect(session.state().lock).toEqual({ mine: false, holder: null, known: false, failed: true });
    failing = false;
    await vi.advanceTimersByTimeAsync(30_000);
    expect(session.state().lock).toEqual({ mine: true, holder: null, known: true, failed: false });
    // A failure is not another user's hold: getting the lock afterwards is no reason to reload.
    expect(events.reload).not.toHaveBeenCalled();
    failing = true;
    await vi.advanceTimersByTimeAsync(30_000);
    expect(session.state().lock).toMatchObject({ mine: false, holder: null, failed: true });
    await session.stop();
  });

  test("hiding the page saves and lets the lock go", async () => {
    const { session, type, saves, unlocks } = await open({});
    session.start();
    await settle();
    type("Before hiding");
    await session.hide();
    expect(saves()).toHaveLength(1);
    expect(unlocks()).toBe(1);
    await session.stop();
  });

  test("a view built anew for the same document (a reload) takes the lock only after the old view let it go", async () => {
    const { session, type, bridge } = await open({});
    session.start();
    await settle();
    const { documentSession } = await import("./session");
    const again = documentSession({
      matterId,
      docId,
      baseVersionId: "5",
      savedAt,
      canEdit: true,
      tree: () => tree("Reloaded"),
      reload: vi.fn(),
      saved: vi.fn(),
      conflicted: vi.fn(),
      released: vi.fn(),
    });
    type("Unsaved before the reload");
    // The frame stops the old view and starts the new one in the same turn.
    const stopped = session.stop();
    again.start();
    await stopped;
    await settle();
    const order = bridge.calls
      .filter((call) => call.name === "api_request")
      .map((call) => `${request(call).method} ${request(call).path.replace(/^.*\/composer\/[^/]+/, "")}`);
    expect(order).toEqual(["POST /lock", "PUT ", "DELETE /lock", "POST /lock"]);
    expect(again.state().lock.mine).toBe(true);
    await again.stop();
  });
});
