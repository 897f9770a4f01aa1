// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import { withBridge } from "../../../tests/web/fakeBridge";
import { SuggestionPageSchema, SuggestionSchema } from "../../api/assistant";
import { reviewMenu, toolbarDecisions } from "./menu";
import { holdOf, kindLabel, reviewRecord, suggestionDocument, type ReviewRecord } from "./model";
import { refreshedByDecision } from "./actions";

// The review queue's decisions: what they act on, what they refresh, and
// accept with undo on the sample backend.

const row = (id: string, held = false): ReviewRecord => ({
  id,
  agent: "TIMELINE",
  kind: "TIMELINE_EVENT",
  title: `Suggestion ${id}`,
  rationale: null,
  citations: [],
  evidenceId: null,
  createdAt: "2024-09-14T08:02:00Z",
  hold: held ? { at: "2024-09-18T09:00:00Z", note: null } : null,
});

describe("the hold and the document", () => {
  const at = "2024-09-18T09:00:00Z";
  test.each<[string, object, ReturnType<typeof holdOf>]>([
    ["two fields", { heldAt: at, heldNote: "Waiting" }, { at, note: "Waiting" }],
    ["an object", { held: { at, note: null } }, { at, note: null }],
    ["no time is no hold", { held: null, heldAt: null, heldNote: "stray" }, null],
    ["nothing", {}, null],
  ])("a hold given as %s", (_, wire, hold) => {
    const s = SuggestionSchema.parse({ id: "s1", agent: "GAP", kind: "GAP", title: "T", rationale: null, payload: {}, citations: [], status: "PENDING", createdAt: at, ...wire });
    expect(holdOf(s)).toEqual(hold);
    expect(reviewRecord(s).hold).toEqual(hold);
  });

  test.each<[string, Partial<ReviewRecord>, ReturnType<typeof suggestionDocument>]>([
    ["its evidence, labelled by the first evidence citation", { evidenceId: "e9", citations: [{ kind: "PERSON", id: "w", label: "W" }, { kind: "EVIDENCE", id: "e1", label: "MSC-1" }] }, { id: "e9", label: "MSC-1" }],
    ["its evidence without a citation", { evidenceId: "e9" }, { id: "e9", label: "Document" }],
    ["the first evidence citation", { citations: [{ kind: "EVIDENCE", id: "e1", label: "MSC-1" }] }, { id: "e1", label: "MSC-1" }],
    ["nothing without either", { citations: [{ kind: "PERSON", id: "w", label: "W" }] }, null],
  ])("a suggestion opens %s", (_, over, doc) => expect(suggestionDocument({ ...row("s1"), ...over })).toEqual(doc));

  test("kinds read in sentence case", () => expect(["TIMELINE_EVENT", "GAP"].map(kindLabel)).toEqual(["Timeline event", "Gap"]));
});

describe("what a decision acts on", () => {
  const picked = [row("s1", true), row("s2")];
  test("the toolbar accepts and rejects only the unheld; with only held rows it offers nothing", () => {
    const decided: string[] = [];
    const buttons = toolbarDecisions(picked, (rows, d) => decided.push(`${d} ${rows.map((r) => r.id).join(",")}`));
    expect(buttons.map((b) => b.label)).toEqual(["Accept", "Reject"]);
    buttons.forEach((b) => b.run());
    expect(decided).toEqual(["accept s2", "reject s2"]);
    expect(toolbarDecisions([row("s1", true)], () => {})).toEqual([]);
    expect(toolbarDecisions([row("s2"), row("s3")], () => {})[0]!.label).toBe("Accept 2");
  });

  test("the menu's Accept skips held rows (disabled when all are held); its Reject takes them all", () => {
    const decided: string[] = [];
    const entries = reviewMenu(picked, (rows, d) => decided.push(`${d} ${rows.map((r) => r.id).join(",")}`));
    expect(entries.map((e) => (e === "sep" ? "—" : `${e.label}${e.disabled ? " (off)" : ""}${e.shortcut ? ` ${e.shortcut}` : ""}`))).toEqual(["—", "Accept Ctrl+↵", "Reject 2"]);
    entries.forEach((e) => e !== "sep" && e.onSelect());
    expect(decided).toEqual(["accept s2", "reject s1,s2"]);
    const allHeld = reviewMenu([row("s1", true)], () => {});
    expect(allHeld[1]).toMatchObject({ label: "Accept", disabled: true });
  });
});

describe("refresh after a decision", () => {
  test.each<[readonly unknown[], boolean]>([
    [["matter", "meridian", "review", "list", "pending"], true],
    [["matter", "meridian", "detail", "item"], true],
    [["matter", "meridian", "claims", "list", "facts"], true],
    [["matter", "other", "claims", "list", "facts"], false],
    [["me"], false],
    [["matters"], false],
    [["drive-status", "/mnt/firm"], true],
  ])("%j is refreshed: %s", (key, refreshed) => expect(refreshedByDecision(key, "meridian")).toBe(refreshed));
});

describe("on the sample backend", () => {
  beforeEach(() => localStorage.clear());

  test("accepting two in one operation and undoing reopens both; the badge follows", async () => {
    const [calls, actions, undo, review, matters] = await withBridge(null, () =>
      Promise.all([import("./calls"), import("./actions"), import("../../shell/stores/undo"), import("../../api/sample/review"), import("../../api/sample/matters")]),
    );
    const page = await calls.reviewCalls.pending("meridian");
    expect(SuggestionPageSchema.safeParse(page).success).toBe(true);
    expect([page.total, matters.sampleBadges.review]).toEqual([6, 6]);
    const two = page.items.slice(0, 2).map(reviewRecord);
    const client = new QueryClient();
    const refreshed: unknown[] = [];
    client.invalidateQueries = (async (filters) => void refreshed.push(filters)) as QueryClient["invalidateQueries"];
    expect(await actions.decideSuggestions(client, "meridian")(two, "accept")).toBe(true);
    expect(undo.undoStack.get().at(-1)?.label).toBe("Accepted 2 suggestions");
    expect(review.sampleSuggestions.filter((s) => s.status === "ACCEPTED").map((s) => s.id)).toEqual(["s1", "s2"]);
    expect(matters.sampleBadges.review).toBe(4);
    await undo.undo();
    expect(review.sampleSuggestions.every((s) => s.status === "PENDING")).toBe(true);
    expect(matters.sampleBadges.review).toBe(6);
    expect(refreshed).toHaveLength(2);
    expect((await calls.reviewCalls.pending("other")).items).toEqual([]);
  });

  test("one decision names its suggestion in curly quotes", async () => {
    const actions = await withBridge(null, () => import("./actions"));
    const undo = await import("../../shell/stores/undo");
    const [first] = (await (await import("./calls")).reviewCalls.pending("meridian")).items.map(reviewRecord);
    await actions.decideSuggestions(new QueryClient(), "meridian")([first!], "reject");
    expect(undo.undoStack.get().at(-1)?.label).toBe(`Rejected “${first!.title}”`);
  });
});
