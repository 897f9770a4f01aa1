import { describe, expect, test } from "vitest";
import type { Capability } from "../../../api/enums";
import { reviewChoices } from "../affidavits/review";
import { statusUndoSteps } from "../data/prepActions";
import { designationBody } from "../data/witnessActions";
import { countLabel } from "../texts";
import { disclosureChoices } from "../witnesses/witnessDisplay";
import { mayRemoveExpected, statusActions } from "./expectedActions";
import { normaliseSections } from "./notes";
import { nextOrdinal, planMove, sortQuestions } from "./questionOrder";
import { promisedTestimony } from "./testimonyGuard";

// The decisions of witness preparation and review, as tables.

const rights = (...granted: Capability[]) => ({ can: (c: Capability) => granted.includes(c), readOnly: false });

describe("question order", () => {
  const q = (id: string, ordinal: number, category = "BACKGROUND", position: number | null = null) => ({ id, ordinal, position, category });

  test.each([
    ["swaps with the one before", [q("a", 1), q("b", 2)], "b", -1, { moved: { id: "b", from: 2, to: 1 }, neighbour: { id: "a", from: 1, to: 2 } }],
    ["equal ordinals: the moved one gets the neighbour's + 1", [q("a", 3), q("b", 3)], "a", 1, { moved: { id: "a", from: 3, to: 4 }, neighbour: { id: "b", from: 3, to: 3 } }],
    ["equal ordinals upwards: the neighbour's − 1", [q("a", 3), q("b", 3)], "b", -1, { moved: { id: "b", from: 3, to: 2 }, neighbour: { id: "a", from: 3, to: 3 } }],
    ["equal ordinals at 0 moving up: the neighbour steps down instead", [q("a", 0), q("b", 0)], "b", -1, { moved: { id: "b", from: 0, to: 0 }, neighbour: { id: "a", from: 0, to: 1 } }],
    ["equal ordinals at the top of the range moving down", [q("a", 100_000), q("b", 100_000)], "a", 1, { moved: { id: "a", from: 100_000, to: 100_000 }, neighbour: { id: "b", from: 100_000, to: 99_999 } }],
    ["the first cannot move up", [q("a", 1), q("b", 2)], "a", -1, null],
    ["the last cannot move down", [q("a", 1), q("b", 2)], "b", 1, null],
  ] as const)("%s", (_, questions, id, direction, plan) => {
    expect(planMove(questions, id, direction, false)).toEqual(plan);
  });

  // the list after the two writes: the stored ordinals sorted, equal ones kept in their order before
  const afterMove = (questions: readonly ReturnType<typeof q>[], id: string, direction: -1 | 1) => {
    const plan = planMove(questions, id, direction, false)!;
    const to = new Map([[plan.moved.id, plan.moved.to], [plan.neighbour.id, plan.neighbour.to]]);
    return sortQuestions(questions.map((x) => ({ ...x, ordinal: to.get(x.id) ?? x.ordinal }))).map((x) => x.id);
  };

  test.each([
    ["the first of three down", [q("a", 3), q("b", 3), q("c", 3)], "a", 1, ["b", "a", "c"]],
    ["the last of three up", [q("a", 3), q("b", 3), q("c", 3)], "c", -1, ["a", "c", "b"]],
    ["the middle of three down", [q("a", 3), q("b", 3), q("c", 3)], "b", 1, ["a", "c", "b"]],
    ["the middle of three up", [q("a", 3), q("b", 3), q("c", 3)], "b", -1, ["b", "a", "c"]],
  ] as const)("among equal ordinals %s moves one place", (_, questions, id, direction, order) => {
    expect(afterMove(questions, id, direction)).toEqual(order);
  });

  test("against the service moves stay within a category and use the service's own ordinals", () => {
    const live = [q("a", 1, "BACKGROUND", 10), q("b", 2, "DAMAGES", 20), q("c", 3, "DAMAGES", 30)];
    expect(planMove(live, "b", -1, true)).toBeNull();
    expect(planMove(live, "b", -1, false)).not.toBeNull();
    expect(planMove(live, "b", 1, true)).toEqual({ moved: { id: "b", from: 20, to: 30 }, neighbour: { id: "c", from: 30, to: 20 } });
  });

  test.each([
    [[], 1],
    [[q("a", 1), q("b", 2)], 3],
    [[q("a", 1, "X", 40), q("b", 2, "X", 7)], 41],
    [[q("a", 1, "X", 100_000)], 100_000],
  ] as const)("a new question after %j gets %d", (questions, ordinal) => {
    expect(nextOrdinal(questions)).toBe(ordinal);
  });
});

describe("expected testimony", () => {
  test.each([
    ["Renata Okafor will testify that the lot was tested.", "Renata Okafor will testify that the lot was tested."],
    ["She saw it. She WILL TESTIFY about it!\nMore.", "She WILL TESTIFY about it!"],
    ["First line\nhe will confirm the dates", "he will confirm the dates"],
    ["The witness testified that nothing happened.", "The witness testified that nothing happened."],
    ["She may have information concerning the shipment.", null],
    ["She will testifying", null],
    ["The stillwill testify note is a typo", null],
  ])("%j promises %j", (summary, sentence) => {
    expect(promisedTestimony(summary)).toBe(sentence);
  });

  test.each([
    ["AI_DRAFT_UNCONFIRMED", ["person.edit", "testimony.approve"], ["WITNESS_CONFIRMED"]],
    ["AI_DRAFT_UNCONFIRMED", ["testimony.approve"], []],
    ["WITNESS_CONFIRMED", ["testimony.approve"], ["ATTORNEY_APPROVED", "AI_DRAFT_UNCONFIRMED"]],
    ["WITNESS_CONFIRMED", ["person.edit"], []],
    ["ATTORNEY_APPROVED", ["person.edit", "testimony.approve"], ["AI_DRAFT_UNCONFIRMED"]],
  ] as const)("from %s with %j the path offers %j", (status, granted, to) => {
    expect(statusActions(status, rights(...granted)).map((a) => a.to)).toEqual(to);
  });

  test("nothing is offered on a read-only matter; an approved summary needs the approval right to go", () => {
    expect(statusActions("WITNESS_CONFIRMED", { ...rights("person.edit", "testimony.approve"), readOnly: true })).toEqual([]);
    expect(mayRemoveExpected("WITNESS_CONFIRMED", rights("person.edit"))).toBe(true);
    expect(mayRemoveExpected("ATTORNEY_APPROVED", rights("person.edit"))).toBe(false);
    expect(mayRemoveExpected("ATTORNEY_APPROVED", rights("person.edit", "testimony.approve"))).toBe(true);
  });

  test.each([
    ["ATTORNEY_APPROVED", "AI_DRAFT_UNCONFIRMED", true, ["WITNESS_CONFIRMED", "ATTORNEY_APPROVED"]],
    ["ATTORNEY_APPROVED", "AI_DRAFT_UNCONFIRMED", false, ["ATTORNEY_APPROVED"]],
    ["WITNESS_CONFIRMED", "AI_DRAFT_UNCONFIRMED", true, ["WITNESS_CONFIRMED"]],
    ["WITNESS_CONFIRMED", "ATTORNEY_APPROVED", true, ["WITNESS_CONFIRMED"]],
  ] as const)("undoing %s → %s (live %s) posts %j", (before, after, live, steps) => {
    expect(statusUndoSteps(before, after, live)).toEqual(steps);
  });
});

describe("notes", () => {
  test("saving trims headings and points, names a blank heading Untitled and drops empty points", () => {
    expect(normaliseSections([{ id: "n1", heading: "   ", items: ["", "  "] }])).toEqual([{ id: "n1", heading: "Untitled", items: [] }]);
    expect(normaliseSections([{ id: "n2", heading: " Lot 22 ", items: [" Release tests ", ""] }])).toEqual([{ id: "n2", heading: "Lot 22", items: ["Release tests"] }]);
  });
});

describe("designation and review", () => {
  test("trial-witness determinations need their right; the current value is always offered", () => {
    const values = (may: boolean, current: Parameters<typeof disclosureChoices>[1]) => disclosureChoices(may, current).map((o) => o.value);
    expect(values(false, "NOT_EVALUATED")).toEqual(["NOT_EVALUATED", "DISCOVERABLE_INFORMATION_ONLY", "EXCLUDED"]);
    expect(values(false, "BOTH")).toEqual(["NOT_EVALUATED", "DISCOVERABLE_INFORMATION_ONLY", "BOTH", "EXCLUDED"]);
    expect(values(true, "NOT_EVALUATED")).toHaveLength(5);
  });

  test.each([
    ["CLIENT", true, false],
    ["FAVORABLE", true, false],
    ["ADVERSE", true, true],
    ["CLIENT", false, true],
  ] as const)("a %s stance is sent live=%s: %s", (stance, live, sent) => {
    const body = designationBody({ stance, disclosureStatus: "BOTH", designations: ["Fact witness"], attorneyApproved: true }, live);
    expect("stance" in body).toBe(sent);
    expect(body).toMatchObject({ disclosureStatus: "BOTH", designations: ["Fact witness"], attorneyApproved: true });
  });

  test.each([
    ["DRAFT", { start: false, return: false, accept: false }],
    ["SIGNED", { start: false, return: false, accept: false }],
    ["SUBMITTED", { start: true, return: true, accept: true }],
    ["UNDER_REVIEW", { start: false, return: true, accept: true }],
    ["ACCEPTED", { start: false, return: true, accept: false }],
  ] as const)("a %s statement offers %j", (status, choices) => {
    expect(reviewChoices(status, rights("affidavit.review"))).toEqual(choices);
  });

  test("no review without the right", () => {
    expect(reviewChoices("SUBMITTED", rights())).toEqual({ start: false, return: false, accept: false });
  });

  test.each([
    [1, "Breach of Contract", "Count I · Breach of Contract"],
    [10, "X", "Count X · X"],
    [11, "Eleventh", "Count 11 · Eleventh"],
  ])("count %d reads %j", (n, title, label) => {
    expect(countLabel(n, title)).toBe(label);
  });
});
