import { beforeEach, expect, test } from "vitest";
import { versionCompareSchema } from "../composer";
import { sampleComposerDocument, sampleComposerSave, sampleComposerVersionSave } from "./composer";
import { sampleComparison } from "./composer-compare";
import { sampleCaseMatterId } from "./matters";

const docId = "doc-motion-compel";
let revision = 0;

beforeEach(() => {
  revision = Number(sampleComposerDocument(sampleCaseMatterId, docId).meta.revision);
});

test("the current draft against a saved version: labels, the changed block and the summary", () => {
  const content = sampleComposerDocument(sampleCaseMatterId, docId).content;
  const edited = structuredClone(content);
  const last = edited.content.findIndex((block) => block.attrs?.blockId === "b-motion-p4");
  edited.content[last] = { type: "paragraph", attrs: { blockId: "b-motion-p4", numbered: true }, content: [{ type: "text", text: "The 12 requests at issue should be answered within 14 days." }] };
  sampleComposerSave(sampleCaseMatterId, docId, { content: edited, baseVersionId: String(revision) });
  const answer = sampleComparison(sampleCaseMatterId, docId, "v-motion-2", "current");
  expect(versionCompareSchema.safeParse(answer).success).toBe(true);
  expect([answer.from, answer.to]).toEqual(["Sent for review", "Current draft"]);
  expect(answer.diff.filter((entry) => entry.change !== "same").map((entry) => [entry.blockId, entry.change, entry.label])).toEqual([
    ["b-motion-p4", "changed", "¶ 4"],
  ]);
  expect(answer.summary).toMatchObject({ changed: 1, added: 0, removed: 0, numberedBefore: 4, numberedAfter: 4 });
});

test("a version saved without a label reads as an autosave", () => {
  const version = sampleComposerVersionSave(sampleCaseMatterId, docId, "");
  const answer = sampleComparison(sampleCaseMatterId, docId, String(version.id), "current");
  expect(answer.from).toBe("Autosave");
  expect(answer.diff.every((entry) => entry.change === "same")).toBe(true);
});

test("a version that no longer exists is a 404", () => {
  expect(() => sampleComparison(sampleCaseMatterId, docId, "v-gone", "current")).toThrow(
    expect.objectContaining({ status: 404, code: "not_found", message: "That version no longer exists." }),
  );
});
