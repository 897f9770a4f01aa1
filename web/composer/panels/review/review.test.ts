import { describe, expect, it } from "vitest";
import type { CommentThread } from "../../data/panels";
import { changeLine, commentQuote, shownThreads, threadHead } from "./review";

const thread = (id: string, resolved = false): CommentThread => ({
  id,
  blockId: "b1",
  quote: null,
  body: id,
  author: "Priya Nand",
  createdAt: "2024-07-02T14:20:00Z",
  resolvedAt: resolved ? "2024-07-03T10:00:00Z" : null,
  resolvedBy: resolved ? "Dana Whitlock" : null,
  replies: [],
});

describe("review panel rules", () => {
  it.each([
    ["insertion", "short", "Added “short”"],
    ["deletion", "gone", "Deleted “gone”"],
    ["insertion", "x".repeat(90), `Added “${"x".repeat(90)}”`],
    ["insertion", "x".repeat(91), `Added “${"x".repeat(90)}…”`],
  ] as const)("a %s of %j reads %j", (kind, text, expected) => {
    expect(changeLine({ kind, text })).toBe(expected);
  });

  it("shows one side of the switch with the focused thread first", () => {
    const threads = [thread("a"), thread("b"), thread("c", true), thread("d")];
    expect(shownThreads(threads, "open", null).map((each) => each.id)).toEqual(["a", "b", "d"]);
    expect(shownThreads(threads, "open", "d").map((each) => each.id)).toEqual(["d", "a", "b"]);
    expect(shownThreads(threads, "resolved", "d").map((each) => each.id)).toEqual(["c"]);
  });

  it.each([
    ["", null],
    ["   \n ", null],
    ["  the hold  ", "the hold"],
    ["y".repeat(501), "y".repeat(500)],
  ])("quotes the selection %j as %j", (selected, expected) => {
    expect(commentQuote(selected)).toBe(expected);
  });

  it.each([
    [{ quote: "no internal communication", blockId: "b1" }, "“no internal communication”"],
    [{ quote: null, blockId: "b1" }, "Paragraph"],
    [{ quote: null, blockId: null }, null],
    [{ quote: "q".repeat(121), blockId: "b1" }, `“${"q".repeat(120)}…”`],
  ])("heads a thread %j with %j", (which, expected) => {
    expect(threadHead(which)).toBe(expected);
  });
});
