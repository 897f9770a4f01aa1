// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import type { Editor } from "@tiptap/core";
import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, test, vi } from "vitest";
import { composerRoutes } from "../../../tests/web/composerContract";
import { type Route } from "../../../tests/web/contractRoutes";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { MatterDetailSchema } from "../../api/matters";
import { MeSchema } from "../../api/session";
import { type Recorded, withBridge } from "../../../tests/web/fakeBridge";
import { fakeContext, render, stubResizeObserver, until as waitUntil, type Rendered } from "../../../tests/web/render";
import { warmUp } from "../../../tests/web/warmUp";
import { capabilities } from "../../api/enums";
import { sampleComposerDocument } from "../../api/sample/composer";
import { sampleComments } from "../../api/sample/composer-panels";
import { sampleEvidenceList } from "../../api/sample/evidence";
import { sampleMatterDetail } from "../../api/sample/matters";
import { sampleMe } from "../../api/sample/user";
import { autosaveDelay } from "./session";
import { snapshotDelay } from "./snapshot";
import { viewTexts } from "./texts";

// The document view in a recorded desktop shell against the live service:
// what the lock's answers show, the conflict banner and its reload, and the
// close guard saving and letting the lock go before the window closes.

const matterId = "meridian";
const docId = "doc-motion-compel";
const until = "2030-01-01T00:00:00.000Z";
const mine = { lock: { userId: sampleMe.id, name: sampleMe.name, until, mine: true } };
const theirs = { lock: { userId: "u-nand", name: "Priya Nand", until, mine: false } };
const fail = (status: number, message: string) => ({ status, code: "x", message });

const routes: readonly Route[] = [
  ...composerRoutes,
  { method: "GET", path: /^\/api\/v1\/me$/, answer: MeSchema },
  { method: "GET", path: /^\/api\/v1\/matters\/[^/?]+$/, answer: MatterDetailSchema },
];

interface Call {
  method: string;
  path: string;
  body: unknown;
}
const asCall = (call: Recorded) => call.args as unknown as Call;

// The view, what it loads on first use and the sample records it reads, once for the file.
warmUp(() =>
  withBridge(null, () =>
    Promise.all([
      import("./DocumentView"),
      import("./InsertEvidenceDialog"),
      import("../panels/ComposerPanels"),
      import("../panels/review/ReviewPanel"),
      import("../../api/sample/composer-panels"),
    ]),
  ),
);
beforeAll(() => {
  stubResizeObserver();
  document.elementFromPoint ??= () => null;
  // ProseMirror measures ranges when it scrolls the cursor into view.
  const empty = () => ({ length: 0, item: () => null, [Symbol.iterator]: [][Symbol.iterator] }) as unknown as DOMRectList;
  Range.prototype.getClientRects ??= empty;
  Range.prototype.getBoundingClientRect ??= () => new DOMRect();
});
beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.useRealTimers();
  expect(takeViolations()).toEqual([]);
});

interface Answers {
  lock: () => unknown;
  save: () => unknown;
  exhibit: () => unknown;
  restore: () => unknown;
}

const version = { id: "v-first", label: "First draft", createdAt: "2024-07-01T09:00:00.000Z", createdBy: "Priya Nand" };

async function openView(answers: Partial<Answers>) {
  const service: Answers = {
    lock: () => mine,
    save: () => ({ versionId: "2", savedAt: "2024-07-03T10:00:00.000Z", words: 9 }),
    exhibit: () => ({ evidenceId: "ev-9", label: "3" }),
    restore: () => ({ versionId: "5", content: { type: "doc", content: [] } }),
    ...answers,
  };
  let served = sampleComposerDocument(matterId, docId);
  const bridge = contractBridge((call) => {
    if (call.name !== "api_request") return null;
    const { method, path } = asCall(call);
    if (method === "GET" && path === "/api/v1/me") return sampleMe;
    if (method === "GET" && path === `/api/v1/matters/${matterId}`) return sampleMatterDetail(matterId);
    if (method === "GET" && path.endsWith(`/composer/${docId}`)) return served;
    if (method === "POST" && path.endsWith("/lock")) return service.lock();
    if (method === "DELETE" && path.endsWith("/lock")) return null;
    if (method === "PUT") return service.save();
    if (method === "GET" && path.includes("/evidence?")) return sampleEvidenceList(matterId);
    if (method === "GET" && path.endsWith("/exhibits")) return { style: "number", items: served.exhibits };
    if (method === "GET" && path.endsWith("/comments")) return sampleComments(matterId, docId);
    if (method === "POST" && path.endsWith("/exhibits")) return service.exhibit();
    if (method === "GET" && path.endsWith("/versions")) return { items: [version], nextCursor: null, total: 1 };
    if (method === "POST" && path.endsWith("/restore")) return service.restore();
    return null;
  }, routes);
  const { DocumentView } = await withBridge(bridge, () => import("./DocumentView"));
  localStorage.setItem("hv.backend", "live");
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const ctx = fakeContext(matterId, capabilities);
  const view = await render(<DocumentView ctx={ctx} id={docId} mode="tab" />, client);
  const text = (selector: string) => view.container.querySelector(selector)?.textContent ?? null;
  const editor = () => (view.container.querySelector(".ProseMirror") as (HTMLElement & { editor?: Editor }) | null)?.editor ?? null;
  await waitUntil(() => editor() !== null && !["", viewTexts.opening].includes(text(".composer-lock-text") ?? ""), "the document with the lock's answer");
  const calls = () => bridge.calls.filter((call) => call.name === "api_request").map((call) => `${asCall(call).method} ${asCall(call).path.replace(/^.*\/composer\//, "")}`);
  const serve = (change: typeof served) => {
    served = change;
  };
  return { view, bridge, text, editor, calls, serve };
}

const type = async (view: Rendered, editor: Editor | null, words: string) => {
  await act(async () => {
    editor!.chain().focus("end").insertContent(words).run();
  });
  await view.settle();
};

describe("the document view", () => {
  test("with the lock: editable and named after the document, the lock and save texts in the status bar", async () => {
    const { view, text, editor } = await openView({});
    expect(text(".composer-lock-text")).toBe("Editing — others read only");
    expect(text(".composer-save-text")).toMatch(/^Saved /);
    expect(editor()?.isEditable).toBe(true);
    expect(text(".composer-view-title")).toContain("Motion to Compel Production");
    // a screen reader names the text box by the document's title alone, without the matter beside it
    const title = view.container.querySelector(".composer-doc")?.getAttribute("aria-labelledby") ?? "";
    expect(document.getElementById(title)?.textContent).toBe("Motion to Compel Production");
    view.unmount();
  });

  test.each([
    ["someone else holds the lock", () => theirs, "Priya Nand is editing"],
    [
      "the lock call fails: not someone else editing",
      () => {
        throw fail(503, "Service unavailable");
      },
      "Couldn’t take the edit lock · read only",
    ],
  ])("%s: read only, and says so", async (_, lock, shown) => {
    const { view, text, editor } = await openView({ lock });
    expect(text(".composer-lock-text")).toBe(shown);
    expect(editor()?.isEditable).toBe(false);
    expect(text(".composer-view-head")).toContain("Read only");
    view.unmount();
  });

  test("a 409 shows the conflict banner; Reload replaces the text with the service's", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const { view, text, editor, serve } = await openView({
      save: () => {
        throw fail(409, "This document changed elsewhere.");
      },
    });
    await type(view, editor(), " Mine, unsaved.");
    await act(async () => {
      await vi.advanceTimersByTimeAsync(1_200);
    });
    await waitUntil(() => text("[role=alert]") !== null, "the conflict banner");
    expect(text("[role=alert]")).toContain("Another copy of this document saved first. Your latest changes here weren’t saved.");
    expect(text(".composer-save-text")).toBe("Changed elsewhere");
    expect(editor()?.isEditable).toBe(false);
    expect(editor()?.getText()).toContain("Mine, unsaved.");

    const winner = sampleComposerDocument(matterId, docId);
    serve({ ...winner, meta: { ...winner.meta, revision: 7 }, content: { type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text: "Their text won." }] }] } });
    const reload = [...view.container.querySelectorAll("button")].find((button) => button.textContent === "Reload")!;
    await act(async () => reload.click());
    await waitUntil(() => editor()?.getText() === "Their text won.", "the service's text");
    expect(view.container.querySelector("[role=alert]")).toBeNull();
    view.unmount();
  });

  test("a close request saves what is unsaved, lets the lock go, then closes the window", async () => {
    const { view, bridge, editor, calls } = await openView({});
    await type(view, editor(), " Closing words.");
    expect(bridge.calls.map((call) => call.name)).toContain("window.holdClose");
    const before = calls().length;
    await act(async () => bridge.fire("close-requested", null));
    await waitUntil(() => bridge.calls.at(-1)?.name === "window.close", "the window to close");
    expect(calls().slice(before)).toEqual(["PUT doc-motion-compel", "DELETE doc-motion-compel/lock"]);
    const put = bridge.calls.find((call) => call.name === "api_request" && asCall(call).method === "PUT")!;
    expect(JSON.stringify(asCall(put).body)).toContain("Closing words.");
    expect(bridge.calls.at(-1)?.name).toBe("window.close");
    view.unmount();
  });

  const button = (label: string) => [...document.querySelectorAll<HTMLButtonElement>("button")].find((each) => each.getAttribute("aria-label") === label || each.textContent === label);
  const press = async (view: Rendered, label: string) => {
    const found = button(label);
    if (!found) throw new Error(`no button ${label}`);
    await act(async () => found.click());
    await view.settle();
  };
  const citesIn = (editor: Editor | null) => {
    const cites: Record<string, unknown>[] = [];
    editor!.state.doc.descendants((node) => {
      if (node.type.name === "evidenceCite") cites.push(node.attrs);
    });
    return cites;
  };
  const choose = async (code: string) => {
    const option = () => [...document.querySelectorAll<HTMLElement>('[role="option"]')].find((each) => each.textContent?.startsWith(code));
    await waitUntil(() => option() !== undefined, `the row ${code}`);
    await act(async () => option()!.click());
  };

  const fill = (input: HTMLInputElement, value: string) => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(input, value);
    input.dispatchEvent(new Event("input", { bubbles: true }));
  };

  test("insert citation: a filter that matches nothing says so in the rows' box, which is then no listbox", async () => {
    const { view } = await openView({});
    await press(view, "Insert citation");
    const box = () => document.querySelector(".composer-insert-rows")!;
    await waitUntil(() => box().querySelector('[role="option"]') !== null, "the rows");
    expect([box().getAttribute("role"), box().getAttribute("aria-label")]).toEqual(["listbox", "Filter the vault"]);
    await act(async () => fill(document.querySelector<HTMLInputElement>(".sheet input")!, "no such words anywhere"));
    await waitUntil(() => box().textContent === "No documents", "the box's word for no rows");
    // a listbox holds options alone
    expect([box().getAttribute("role"), box().getAttribute("aria-label")]).toEqual([null, null]);
    view.unmount();
  });

  test("insert citation: the chosen row's cite with its page and pin cite goes in at the cursor", async () => {
    const { view, editor } = await openView({});
    const before = citesIn(editor()).length;
    await press(view, "Insert citation");
    const row = sampleEvidenceList(matterId).items.find((each) => each.batesBegin)!;
    await choose(row.code);
    const inputs = document.querySelectorAll<HTMLInputElement>(".composer-insert-fields input");
    await act(async () => {
      fill(inputs[0]!, "4.7");
      fill(inputs[1]!, "  ");
    });
    await press(view, "Insert");
    await waitUntil(() => document.querySelector(".sheet") === null, "the sheet to close");
    const cites = citesIn(editor());
    expect(cites).toHaveLength(before + 1);
    expect(cites.find((cite) => cite.evidenceId === row.id && cite.page === 4)).toMatchObject({
      pinCite: null,
      origin: "HUMAN",
      snapshot: { code: row.code, batesBegin: row.batesBegin },
    });
    expect(document.querySelector(".sheet")).toBeNull();
    view.unmount();
  });

  test("insert exhibit: when making the exhibit fails, no citation goes in", async () => {
    const { view, editor, calls } = await openView({
      exhibit: () => {
        throw fail(500, "The exhibit couldn’t be added.");
      },
    });
    const before = citesIn(editor()).length;
    await press(view, "Insert exhibit");
    const served = sampleComposerDocument(matterId, docId);
    const fresh = sampleEvidenceList(matterId).items.find((row) => !served.exhibits.some((exhibit) => exhibit.evidenceId === row.id))!;
    await choose(fresh.code);
    await press(view, "Insert");
    await waitUntil(() => calls().includes("POST doc-motion-compel/exhibits") && button("Insert") !== undefined, "the refused exhibit");
    expect(citesIn(editor())).toHaveLength(before);
    view.unmount();
  });

  test("a restored version's text is what the word count and the outline read, and no change to save", async () => {
    vi.useFakeTimers({ shouldAdvanceTime: true });
    const restored = {
      type: "doc",
      content: [
        { type: "heading", attrs: { level: 1, blockId: "b-restored" }, content: [{ type: "text", text: "Restored heading" }] },
        { type: "paragraph", attrs: { blockId: "b-body" }, content: [{ type: "text", text: "Only three words." }] },
      ],
    };
    const { view, text, editor, calls } = await openView({ restore: () => ({ versionId: "5", content: restored }) });
    // The count and the outline have read the text as it opened.
    await act(async () => {
      await vi.advanceTimersByTimeAsync(snapshotDelay);
    });
    await press(view, "Versions");
    await waitUntil(() => button("Restore") !== undefined, "the versions");
    await press(view, "Restore");
    await waitUntil(() => editor()?.getText().includes("Only three words.") === true, "the restored text");
    await waitUntil(() => text(".composer-statusbar > span:nth-child(2)") === "5 words", "the restored text's word count");
    expect(text(".composer-outline")).toContain("Restored heading");
    await act(async () => {
      await vi.advanceTimersByTimeAsync(autosaveDelay);
    });
    expect(calls().filter((call) => call.startsWith("PUT"))).toEqual([]);
    expect(text(".composer-save-text")).toMatch(/^Saved /);
    view.unmount();
  });
});

describe("leaving the document", () => {
  test("words typed while a save runs are saved once it answers, though the view closed meanwhile", async () => {
    let answer: (value: unknown) => void = () => undefined;
    let saves = 0;
    const { view, bridge, editor } = await openView({
      save: () => {
        saves += 1;
        const saved = { versionId: String(saves + 1), savedAt: "2024-07-03T10:00:00.000Z", words: 9 };
        return saves === 1 ? new Promise((resolve) => (answer = () => resolve(saved))) : saved;
      },
    });
    const puts = () => bridge.calls.filter((call) => call.name === "api_request" && asCall(call).method === "PUT").map((call) => JSON.stringify(asCall(call).body));
    await type(view, editor(), " Sent first.");
    // Leaving the window saves at once.
    await act(async () => window.dispatchEvent(new Event("blur")));
    await waitUntil(() => puts().length === 1, "the first save");
    await type(view, editor(), " Typed while it ran.");
    const shown = editor()!;
    // The user switches to another document before the first save answers.
    view.unmount();
    await waitUntil(() => shown.isDestroyed, "the editor to go");
    answer(null);
    await waitUntil(() => puts().length === 2, "the save of what was typed after the first");
    expect(puts()[1]).toContain("Typed while it ran.");
  });
});
