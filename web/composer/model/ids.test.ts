import { afterEach, describe, expect, test, vi } from "vitest";
import { authorityCite, doc, evidenceCite, footnote, para } from "../test-support";
import { newBlockId, withUniqueIds } from "./ids";
import { documentEvidenceLinks } from "./links";
import { listFootnotes } from "./outline";

describe("newBlockId", () => {
  afterEach(() => vi.restoreAllMocks());

  test("is b and 14 characters of 0-9 and a-z", () => {
    for (let i = 0; i < 200; i++) expect(newBlockId()).toMatch(/^b[0-9a-z]{14}$/);
  });

  test("writes each byte in base 36 padded to two characters", () => {
    vi.spyOn(crypto, "getRandomValues").mockImplementation((array) => {
      new Uint8Array(array.buffer).set([0, 255, 35, 36, 1, 2, 3, 4, 5]);
      return array;
    });
    // 0 -> "00", 255 -> "73", 35 -> "0z", 36 -> "10", 1 -> "01", 2 -> "02", 3 -> "03" (cut to 14)
    expect(newBlockId()).toBe("b00730z10010203");
  });
});

describe("withUniqueIds", () => {
  test("gives repeated inline atom ids fresh ids and keeps the first holder's", () => {
    const tree = doc(
      para("One", footnote({ id: "f-1", text: "First" }), evidenceCite({ id: "c-1" })),
      para("Two", footnote({ id: "f-1", text: "Copy" }), evidenceCite({ id: "c-1" }), authorityCite({ id: "c-1" })),
    );
    const fixed = withUniqueIds(tree);
    const footnotes = listFootnotes(fixed);
    expect(footnotes[0]?.id).toBe("f-1");
    expect(footnotes[1]?.id).toMatch(/^b[0-9a-z]{14}$/);
    const links = documentEvidenceLinks(fixed).map((link) => link.linkId);
    expect(links[0]).toBe("c-1");
    expect(new Set(links).size).toBe(2);
    // The original is left as it was.
    expect(listFootnotes(tree).map((entry) => entry.id)).toEqual(["f-1", "f-1"]);
  });

  test("fills missing and repeated top-level block ids and missing atom ids", () => {
    const first = para("A");
    const copy = { ...para("B"), attrs: { blockId: first.attrs?.blockId ?? null } };
    const bare = { type: "paragraph" as const, content: [footnote({ id: null, text: "x" })] };
    const fixed = withUniqueIds(doc(first, copy, bare));
    const ids = fixed.content.map((block) => block.attrs?.blockId);
    expect(ids[0]).toBe(first.attrs?.blockId);
    expect(new Set(ids).size).toBe(3);
    expect(ids.every((blockId) => typeof blockId === "string" && blockId !== "")).toBe(true);
    expect(listFootnotes(fixed)[0]?.id).toMatch(/^b/);
  });
});
