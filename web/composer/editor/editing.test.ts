// @vitest-environment jsdom
import { DOMParser as PmDOMParser, DOMSerializer } from "@tiptap/pm/model";
import { TextSelection } from "@tiptap/pm/state";
import { describe, expect, it } from "vitest";
import type { BlockNode } from "../model/tree";
import { authorityCite, doc, evidenceCite, footnote, heading, ins, numbered, para, text } from "../test-support";
import { testEditor } from "./editor-test-support";
import { findState } from "./findReplace";
import { promptRanges } from "./promptHighlight";

const textOf = (test: ReturnType<typeof testEditor>) => test.marked();

describe("find and replace", () => {
  const sample = () =>
    testEditor(doc(para("The cat and the dog. THE end."), para(text("th", { type: "bold" }), "e split")));

  it("matches case-insensitively inside single text nodes", () => {
    const test = sample();
    test.editor.commands.setSearch("The");
    const { matches, current } = findState(test.editor.state);
    expect(matches).toHaveLength(3);
    expect(current).toBe(-1);
  });

  it("moves forward and backward with wrapping", () => {
    const test = sample();
    test.editor.commands.setSearch("the");
    const visits = [false, false, false, false, true, true, true].map((backwards) => {
      test.editor.commands.findNext(backwards);
      return findState(test.editor.state).current;
    });
    expect(visits).toEqual([0, 1, 2, 0, 2, 1, 0]);
    const { from, to } = test.editor.state.selection;
    expect(test.editor.state.doc.textBetween(from, to)).toBe("The");
    test.editor.commands.setSearch("zebra");
    expect(test.editor.commands.findNext()).toBe(false);
  });

  it("replaces the current match and steps back so the next press moves on", () => {
    const test = sample();
    test.editor.commands.setSearch("the");
    test.editor.commands.findNext();
    test.editor.commands.findNext();
    expect(test.editor.commands.replaceCurrent("a")).toBe(true);
    expect(findState(test.editor.state).current).toBe(0);
    expect(textOf(test)).toBe("The cat and a dog. THE end.|the split");
    test.editor.commands.setSearch("x");
    expect(test.editor.commands.replaceCurrent("y")).toBe(false);
  });

  it.each([
    ["A", "A cat and A dog. A end.|the split"],
    ["", " cat and  dog.  end.|the split"],
    ["the the", "the the cat and the the dog. the the end.|the split"],
  ])("replace all with %j works from the last match to the first", (replacement, expected) => {
    const test = sample();
    test.editor.commands.setSearch("the");
    test.editor.commands.replaceAll(replacement);
    expect(textOf(test)).toBe(expected);
    expect(findState(test.editor.state).current).toBe(-1);
  });

  it("under tracking, a replacement does not find its own struck-through original again", () => {
    const test = testEditor(doc(para("old and old")));
    test.tracking.on = true;
    test.editor.commands.setSearch("old");
    test.editor.commands.replaceAll("new");
    expect(textOf(test)).toBe("~old~+new+ and ~old~+new+");
    expect(findState(test.editor.state).matches).toEqual([]);
  });
});

describe("prompt highlighting", () => {
  it.each([
    [2, 0],
    [3, 1],
    [160, 1],
    [161, 0],
  ])("a prompt of %i characters gives %i highlights", (length, count) => {
    const test = testEditor(doc(para(`Before [${"x".repeat(length)}] after`)));
    expect(promptRanges(test.editor.state.doc)).toHaveLength(count);
  });

  it("draws the class on the prompt", () => {
    const test = testEditor(doc(para("Fill [client name] in")));
    expect(test.editor.view.dom.querySelector(".composer-prompt")?.textContent).toBe("[client name]");
  });
});

describe("commands and keys", () => {
  function press(test: ReturnType<typeof testEditor>, key: string, modifiers: Partial<KeyboardEventInit> = {}) {
    const event = new KeyboardEvent("keydown", { key, bubbles: true, cancelable: true, ...modifiers });
    let handled = false;
    test.editor.view.someProp("handleKeyDown", (handler) => {
      handled ||= handler(test.editor.view, event) === true;
      return handled;
    });
    return handled;
  }
  const at = (test: ReturnType<typeof testEditor>, pos: number) =>
    test.editor.view.dispatch(test.editor.state.tr.setSelection(TextSelection.create(test.editor.state.doc, pos)));
  const attrs = (test: ReturnType<typeof testEditor>, block = 0) => test.editor.state.doc.child(block).attrs;

  it("Tab and Shift-Tab indent a top-level paragraph within 0 to 4", () => {
    const test = testEditor(doc(para("Indent me")));
    at(test, 2);
    for (let index = 0; index < 6; index += 1) press(test, "Tab");
    expect(attrs(test).indent).toBe(4);
    for (let index = 0; index < 6; index += 1) press(test, "Tab", { shiftKey: true });
    expect(attrs(test).indent).toBe(0);
  });

  it("Tab inside a bulleted list is left to the list", () => {
    const list: BlockNode = {
      type: "bulletList",
      content: [
        { type: "listItem", content: [{ type: "paragraph", content: [{ type: "text", text: "one" }] }] },
        { type: "listItem", content: [{ type: "paragraph", content: [{ type: "text", text: "two" }] }] },
      ],
    };
    const test = testEditor(doc(list));
    at(test, test.editor.state.doc.content.size - 3);
    press(test, "Tab");
    const item = test.editor.state.doc.child(0).child(0);
    expect(item.childCount).toBe(2);
    expect(item.child(1).type.name).toBe("bulletList");
  });

  it("toggleNumbered turns a heading into a numbered paragraph and back to body text", () => {
    const test = testEditor(doc(heading(2, "Facts")));
    at(test, 2);
    test.editor.commands.toggleNumbered();
    expect(test.editor.state.doc.child(0).type.name).toBe("paragraph");
    expect(attrs(test).numbered).toBe(true);
    test.editor.commands.toggleNumbered();
    expect(attrs(test).numbered).toBe(false);
  });

  it("page breaks and tables are followed by an empty paragraph; a footnote gets an id", () => {
    const test = testEditor(doc(para("Body")));
    at(test, 5);
    test.editor.commands.insertPageBreak();
    test.editor.commands.insertTableOfContents();
    test.editor.commands.insertFootnote();
    const types = test.tree().content.map((block) => block.type);
    expect(types).toEqual(["paragraph", "pageBreak", "tableOfContents", "paragraph"]);
    const note = test.editor.state.doc.lastChild!.firstChild!;
    expect(note.type.name).toBe("footnote");
    expect(note.attrs.id).toMatch(/^b[0-9a-z]{14}$/);
  });

  it("a table has a header row of the given width", () => {
    const test = testEditor(doc(para("Body")));
    at(test, 5);
    test.editor.commands.insertTable(3, 3);
    const table = test.editor.state.doc.child(1);
    expect(table.childCount).toBe(3);
    expect(table.child(0).child(0).type.name).toBe("tableHeader");
    expect(table.child(1).child(2).type.name).toBe("tableCell");
  });
});

describe("block ids", () => {
  it("a pasted copy of a block gets a new id and the first keeps its own", () => {
    const test = testEditor(doc({ type: "paragraph", attrs: { blockId: "b-keep" }, content: [{ type: "text", text: "One" }] }));
    const copy = test.editor.state.doc.child(0);
    test.editor.view.dispatch(test.editor.state.tr.insert(test.editor.state.doc.content.size, [copy, copy]));
    const ids = test.tree().content.map((block) => block.attrs?.blockId);
    expect(ids[0]).toBe("b-keep");
    expect(new Set(ids).size).toBe(3);
  });
});

describe("HTML forms", () => {
  const everything = () =>
    doc(
      { type: "caption", attrs: { blockId: "c1", overrides: { court: "Superior Court" } } },
      heading(1, "Motion"),
      numbered("Numbered ", text("inserted", ins("u2")), " ", evidenceCite({ page: 4, pinCite: "¶ 2" }), footnote({ text: "A note" })),
      { type: "paragraph", attrs: { blockId: "p2", indent: 2, textAlign: "justify" }, content: [authorityCite({ pin: "460" })] },
      {
        type: "paragraph",
        attrs: { blockId: "p3" },
        content: [
          { type: "text", text: "drafted", marks: [{ type: "aiOrigin", attrs: { actionId: "ai-1", kind: "inference" } }] },
          { type: "text", text: "gone", marks: [{ type: "deletion", attrs: { authorId: "u3", author: "Ann", at: "2026-02-01T10:00:00.000Z", origin: "AI" } }] },
        ],
      },
      { type: "pageBreak", attrs: { blockId: "pb" } },
      { type: "tableOfContents", attrs: { blockId: "toc" } },
      { type: "tableOfAuthorities", attrs: { blockId: "toa" } },
      { type: "signatureBlock", attrs: { blockId: "s1", signerId: "att-2", overrides: {}, variant: "short", dated: true } },
      {
        type: "blockquote",
        attrs: { blockId: "q1" },
        content: [
          {
            type: "paragraph",
            content: [
              { type: "text", text: "linked", marks: [{ type: "link", attrs: { href: "https://example.com/a" } }, { type: "underline" }] },
              { type: "hardBreak" },
              { type: "text", text: "struck", marks: [{ type: "strike" }, { type: "italic" }] },
            ],
          },
        ],
      },
      {
        type: "orderedList",
        attrs: { blockId: "l1", start: 3 },
        content: [{ type: "listItem", content: [{ type: "paragraph", content: [{ type: "text", text: "third" }] }] }],
      },
      {
        type: "table",
        attrs: { blockId: "t1" },
        content: [
          { type: "tableRow", content: [{ type: "tableHeader", content: [{ type: "paragraph", content: [{ type: "text", text: "Head" }] }] }] },
          { type: "tableRow", content: [{ type: "tableCell", attrs: { colspan: 1, rowspan: 1 }, content: [{ type: "paragraph" }] }] },
        ],
      },
    );

  it("parses back every node, mark and attribute it renders", () => {
    const test = testEditor(everything());
    const { schema } = test.editor;
    const html = document.createElement("div");
    html.appendChild(DOMSerializer.fromSchema(schema).serializeFragment(test.editor.state.doc.content));
    const parsed = PmDOMParser.fromSchema(schema).parse(html);
    expect(parsed.toJSON()).toEqual(test.editor.state.doc.toJSON());
  });

  it.each([
    ["div[data-page-break].composer-page-break[contenteditable=false]", "Page break"],
    ["div[data-caption]", ""],
    ["div[data-signature]", ""],
    ["div[data-toc]", ""],
    ["div[data-toa]", ""],
    ["sup[data-footnote]", ""],
    ["span[data-evidence-cite]", ""],
    ["span[data-authority-cite]", ""],
    ["ins.composer-ins[data-author-id=u2]", "inserted"],
    ["del.composer-del[data-origin=AI]", "gone"],
    ["span.composer-ai-text[data-ai-kind=inference][data-ai-action=ai-1]", "drafted"],
    ["p[data-numbered=true]", null],
    ["p[data-indent='2']", null],
    ["[data-block-id=c1]", null],
  ])("renders %s", (selector, content) => {
    const html = testEditor(everything()).editor.getHTML();
    const host = document.createElement("div");
    host.innerHTML = html;
    const element = host.querySelector(selector);
    expect(element).not.toBeNull();
    if (content !== null) expect(element!.textContent).toBe(content);
  });

  it("leaves out default attributes", () => {
    const html = testEditor(doc({ type: "paragraph", content: [{ type: "text", text: "plain" }] })).editor.getHTML();
    expect(html).not.toMatch(/data-numbered|data-indent/);
  });
});
