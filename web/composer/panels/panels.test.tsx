// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { TextSelection } from "@tiptap/pm/state";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import type { Capability } from "../../api/enums";
import { sampleComposerDocument } from "../../api/sample/composer";
import { button, click, fakeContext, render, typeInto, until, type Rendered } from "../../../tests/web/render";
import { warmUp } from "../../../tests/web/warmUp";
import { toMeta } from "../data/mapping";
import { testEditor } from "../editor/editor-test-support";
import type { ComposerTree } from "../model/tree";
import { doc, ins, para, text } from "../test-support";
import { ComposerPanels } from "./ComposerPanels";
import type { PanelHost } from "./host";
import type { PanelKey } from "./registry";

// The panel column over a real editor and the sample backend.

const matter = "meridian";
const motion = "doc-motion-compel";
const everything: Capability[] = ["composer.read", "composer.edit", "composer.comment", "authority.read", "assistant.panel", "ai.query"];

// The panels and the sample records they load on first use, once for the file.
warmUp(() =>
  Promise.all([
    import("./review/ReviewPanel"),
    import("./evidence/EvidencePanel"),
    import("./authority/AuthorityPanel"),
    import("./ai/AskAiPanel"),
    import("./compare/ComparePanel"),
    import("../../api/sample/composer-panels"),
    import("../../api/sample/composer-assistant"),
    import("../../api/sample/composer-compare"),
    import("../../api/sample/evidence"),
    import("../../api/sample/authority"),
  ]),
);

let shown: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => {
  shown?.unmount();
  shown = null;
});

async function mount(content: ComposerTree, capabilities: Capability[], selected: PanelKey | null = null) {
  const sample = sampleComposerDocument(matter, motion);
  const test = testEditor(content);
  const ctx = fakeContext(matter, capabilities);
  const host: PanelHost = {
    ctx,
    documentId: motion,
    meta: { ...toMeta(sample.meta), savedAt: null },
    editor: test.editor,
    doc: content,
    format: sample.format,
    caseData: sample.caseData,
    canEdit: true,
    save: async () => {},
    versions: [],
    restore: () => {},
  };
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  shown = await render(<ComposerPanels host={host} selected={selected} onSelect={() => {}} can={ctx.can} />, client);
  await shown.settle();
  return { test, ctx, container: shown.container };
}

const tabs = (container: HTMLElement) => [...container.querySelectorAll('[role="tab"]')].map((tab) => tab.textContent);
const waitFor = (check: () => boolean, what: string) => until(check, `the panel to show ${what}`);

describe("the panel column", () => {
  it.each([
    [everything, ["Review", "Evidence", "Authority", "Ask AI", "Compare"]],
    [everything.filter((each) => each !== "authority.read"), ["Review", "Evidence", "Ask AI", "Compare"]],
    [everything.filter((each) => each !== "assistant.panel"), ["Review", "Evidence", "Authority", "Compare"]],
  ])("offers the tabs the matter grants", async (capabilities, expected) => {
    const { container } = await mount(doc(para("Text.")), capabilities);
    expect(tabs(container)).toEqual(expected);
    expect(container.querySelector('[role="tab"][aria-selected="true"]')?.textContent).toBe("Review");
  });

  it("without the right to query the assistant says so", async () => {
    const { container } = await mount(doc(para("Text.")), everything.filter((each) => each !== "ai.query"), "ai");
    await waitFor(() => container.textContent!.includes("No access to Ask Brivan QOR"), "the note");
  });
});

describe("review", () => {
  const run = (word: string, author: string) => text(word, ins(author));

  it.each([
    [[run("one", "u2")], 1, false],
    [[run("one", "u2"), " and ", run("two", "u3")], 2, true],
  ])("counts the runs and offers Accept All only for more than one", async (inline, count, all) => {
    const { container, test } = await mount(doc(para(...inline)), everything);
    await waitFor(() => container.textContent!.includes("Tracked changes"), "the changes");
    const section = container.querySelector('[aria-label="Tracked changes"]')!;
    expect(section.querySelector("header .pill")?.textContent).toBe(String(count));
    expect(Boolean(button(container, "Accept All"))).toBe(all);
    await click(button(container, "Accept") ?? null);
    expect(test.marked()).toBe(all ? "one and +two+" : "one");
  });

  it("a comment with nothing selected quotes nothing and reads Paragraph", async () => {
    const { container, test } = await mount(doc(para("The lot was held.")), everything);
    await waitFor(() => Boolean(button(container, "Comment")), "the comment button");
    await click(button(container, "Comment"));
    expect(container.textContent).toContain("Paragraph at the cursor");
    await typeInto(container.querySelector<HTMLTextAreaElement>('textarea[aria-label="Comment"]')!, "Check the log.");
    await click(button(container, "Add Comment"));
    await waitFor(() => [...container.querySelectorAll(".composer-card.thread")].some((card) => card.textContent!.includes("Check the log.")), "the new thread");
    const card = [...container.querySelectorAll(".composer-card.thread")].find((each) => each.textContent!.includes("Check the log."))!;
    expect(card.querySelector(".composer-card-quote")?.textContent).toBe("Paragraph");
    expect(card.classList.contains("is-focused")).toBe(true);
    expect(test.editor.view.dom.querySelector(".composer-comment-pin")).not.toBeNull();
  });
});

describe("evidence", () => {
  const typeQuery = (container: HTMLElement, value: string) => typeInto(container.querySelector<HTMLInputElement>('input[aria-label="Search the vault"]')!, value);

  it("does not search for a paragraph of eleven characters until a query is typed", async () => {
    const { container } = await mount(doc(para("Eleven char")), everything, "evidence");
    await waitFor(() => container.textContent!.includes("No paragraph selected"), "the empty state");
    await typeQuery(container, "invoice");
    // the search waits for the typing to pause
    expect(container.textContent).not.toContain("Results");
    await waitFor(() => container.textContent!.includes("Results"), "the results");
  });

  it("cites a hit at the cursor and footnotes an exhibit with its label", async () => {
    const { container, test } = await mount(doc(para("Castellan's own receiving log records the lot as accepted on delivery.")), everything, "evidence");
    test.editor.view.dispatch(test.editor.state.tr.setSelection(TextSelection.create(test.editor.state.doc, 10)));
    await waitFor(() => container.textContent!.includes("Linked to Its Facts"), "the linked hits");
    const card = [...container.querySelectorAll(".composer-card.hit")].find((each) => each.textContent!.includes("CFL-000412"))!;
    await click(button(card as HTMLElement, "Cite"));
    expect(test.marked()).toBe("Castellan <evidenceCite>'s own receiving log records the lot as accepted on delivery.");
    const cites: Record<string, unknown>[] = [];
    test.editor.state.doc.descendants((node) => {
      if (node.type.name === "evidenceCite") cites.push(node.attrs);
    });
    expect(cites[0]).toMatchObject({ evidenceId: "cfl-000412", page: null, pinCite: null, quote: null, origin: "HUMAN", snapshot: { code: "CFL-000412" } });
  });
});

describe("authority", () => {
  // Halvorsen Milling's second paragraph runs from page 112 onto page 117, which begins 118 characters in.
  const quotes = [
    ["before the page break", "substantially impairs the value of the goods", "112"],
    ["after the page break", "a departure that defeats the purpose", "117"],
  ] as const;

  it.each(quotes)("a quotation from %s is pinned to the page it lies on", async (_, quote, pin) => {
    const { container, test } = await mount(doc(para("The grain was wet.")), everything, "authority");
    test.editor.view.dispatch(test.editor.state.tr.setSelection(TextSelection.create(test.editor.state.doc, test.start() + 5)));
    await waitFor(() => [...container.querySelectorAll(".composer-card.case button")].some((each) => each.textContent!.includes("Halvorsen Milling")), "the saved case");
    await click([...container.querySelectorAll<HTMLElement>(".composer-card.case button")].find((each) => each.textContent!.includes("Halvorsen Milling"))!);
    await waitFor(() => container.querySelectorAll(".composer-opinion p").length > 1, "the opinion");
    const paragraph = container.querySelectorAll<HTMLElement>(".composer-opinion p")[1]!;
    const words = [...paragraph.childNodes].find((node) => node.nodeType === Node.TEXT_NODE && node.textContent!.includes(quote))!;
    const range = document.createRange();
    const at = words.textContent!.indexOf(quote);
    range.setStart(words, at);
    range.setEnd(words, at + quote.length);
    await act(async () => {
      window.getSelection()!.removeAllRanges();
      window.getSelection()!.addRange(range);
      paragraph.dispatchEvent(new MouseEvent("mouseup", { bubbles: true }));
    });
    await waitFor(() => Boolean(button(container, "Insert Quotation")), "the quotation button");
    await click(button(container, "Insert Quotation"));
    const cites: Record<string, unknown>[] = [];
    test.editor.state.doc.descendants((node) => {
      if (node.type.name === "authorityCite") cites.push(node.attrs);
    });
    expect(cites).toHaveLength(1);
    expect(cites[0]).toMatchObject({ authorityId: "sd-halvorsen", paragraph: 1, quote, pin });
  });
});
