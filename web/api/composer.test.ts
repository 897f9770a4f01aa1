import { describe, expect, test } from "vitest";
import { courtFormatByKey } from "../composer/catalogue/formats";
import { buildFromTemplate, composerTemplates } from "../composer/templates/catalogue";
import { caseData, evidence, richFacts } from "../composer/test-support";
import {
  commentCreateSchema,
  composerDocumentSchema,
  documentCreateSchema,
  documentLockRequestSchema,
  documentMetaUpdateSchema,
  documentSaveSchema,
  draftAssistSchema,
  reviewDecisionSchema,
  versionLabelSchema,
} from "./composer";
import { composerTreeSchema } from "./composer-content";

const sha = "a".repeat(64);
const ok = (schema: { safeParse: (value: unknown) => { success: boolean } }, value: unknown) => schema.safeParse(value).success;

describe("Composer document bodies", () => {
  test("DocumentCreate: the title defaults to empty; keys have 1 to 100 characters; nothing else is allowed", () => {
    expect(documentCreateSchema.parse({ templateKey: "motion", formatKey: "co-trial" })).toEqual({
      templateKey: "motion",
      title: "",
      formatKey: "co-trial",
    });
    expect(ok(documentCreateSchema, { templateKey: "", formatKey: "co-trial" })).toBe(false);
    expect(ok(documentCreateSchema, { templateKey: "m".repeat(101), formatKey: "co-trial" })).toBe(false);
    expect(ok(documentCreateSchema, { templateKey: "motion", formatKey: "co-trial", location: "FIRM_DRIVE" })).toBe(true);
    expect(ok(documentCreateSchema, { templateKey: "motion", formatKey: "co-trial", extra: 1 })).toBe(false);
  });

  test.each<[string, unknown, boolean]>([
    ["content on the digits of a version", { baseVersionId: "12", content: { type: "doc", content: [] } }, true],
    ["content on an integer version", { baseVersionId: 12, content: { type: "doc", content: [] } }, true],
    ["a version of ten digits", { baseVersionId: "1234567890", content: { type: "doc", content: [] } }, false],
    ["a negative version", { baseVersionId: -1, content: { type: "doc", content: [] } }, false],
    ["the firm-drive form", { baseVersionId: "3", location: "FIRM_DRIVE", contentSha256: sha, words: 10 }, true],
    ["the two forms mixed", { baseVersionId: "3", location: "FIRM_DRIVE", contentSha256: sha, words: 10, content: { type: "doc", content: [] } }, false],
    ["a short digest", { baseVersionId: "3", location: "FIRM_DRIVE", contentSha256: "abc", words: 10 }, false],
  ])("DocumentSave: %s", (_, body, valid) => {
    expect(ok(documentSaveSchema, body)).toBe(valid);
  });

  test("a bad digest says what is wrong", () => {
    const result = documentLockRequestSchema.safeParse({ location: "FIRM_DRIVE", contentSha256: "xyz" });
    expect(result.success).toBe(false);
    expect(ok(documentLockRequestSchema, {})).toBe(true);
    expect(ok(documentLockRequestSchema, { location: "FIRM_DRIVE", contentSha256: sha })).toBe(true);
    const save = documentSaveSchema.safeParse({ baseVersionId: 1, location: "FIRM_DRIVE", contentSha256: "xyz", words: 1 });
    expect(JSON.stringify(save.error?.issues)).toContain("contentSha256 must be 64 hex characters");
  });

  test("trimmed texts keep their lengths after trimming", () => {
    expect(commentCreateSchema.parse({ body: "  Please check.  " }).body).toBe("Please check.");
    expect(ok(commentCreateSchema, { body: "   " })).toBe(false);
    expect(ok(commentCreateSchema, { body: "x".repeat(5001) })).toBe(false);
    expect(ok(commentCreateSchema, { body: "Reply", parentId: "c1", blockId: null, quote: null })).toBe(true);
    expect(ok(reviewDecisionSchema, { decision: "reject", override: "   too short  " })).toBe(false);
    expect(ok(reviewDecisionSchema, { decision: "reject", override: "  Not supported by the record.  " })).toBe(true);
    expect(versionLabelSchema.parse({ label: "  Sent to client " }).label).toBe("Sent to client");
  });

  test("DraftAssist sends an empty paragraph and selection when none are given", () => {
    expect(draftAssistSchema.parse({ command: "draft" })).toMatchObject({ paragraph: "", selection: "" });
    expect(ok(draftAssistSchema, { command: "summon" })).toBe(false);
  });

  test.each<[string, boolean]>([
    ["2026-02-28", true],
    ["2024-02-29", true],
    ["2026-02-30", false],
    ["2026-13-01", false],
    ["2026-2-1", false],
  ])("a filing date %s is valid: %s", (filedAt, valid) => {
    expect(ok(documentMetaUpdateSchema, { filedAt })).toBe(valid);
  });
});

describe("the document tree", () => {
  test.each<[string, unknown]>([
    ["an unknown node", { type: "doc", content: [{ type: "video" }] }],
    ["an empty text node", { type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text: "" }] }] }],
    ["a heading of level 4", { type: "doc", content: [{ type: "heading", attrs: { level: 4 } }] }],
    ["an indent of 5", { type: "doc", content: [{ type: "paragraph", attrs: { indent: 5 } }] }],
    ["a block inside a paragraph", { type: "doc", content: [{ type: "paragraph", content: [{ type: "paragraph" }] }] }],
    ["an unknown mark", { type: "doc", content: [{ type: "paragraph", content: [{ type: "text", text: "x", marks: [{ type: "glow" }] }] }] }],
  ])("refuses %s", (_, tree) => {
    expect(composerTreeSchema.safeParse(tree).success).toBe(false);
  });

  test("a document built from every template passes the document record", () => {
    for (const template of composerTemplates) {
      const record = {
        meta: {
          id: "doc-1",
          title: template.defaultTitle(richFacts),
          docType: template.key,
          status: "DRAFT",
          formatKey: "co-trial",
          updatedAt: "2026-09-18T10:15:00Z",
          updatedBy: null,
          lock: { userId: "u1", name: "Mina Rhee", until: "2026-09-18T10:16:30.500+02:00", mine: true },
          revision: 1,
          words: 0,
          location: "HALVANTO",
          path: null,
        },
        content: buildFromTemplate(template, richFacts),
        caseData,
        format: courtFormatByKey("co-trial"),
        trackChanges: false,
        exhibitStyle: "number",
        exhibits: [{ evidenceId: "ev-12", label: "1", description: null, snapshot: evidence }],
        evidenceNow: { "ev-12": { state: "present", ...evidence }, "ev-13": { state: "deleted" } },
        restricted: false,
        filedAt: null,
        filedReference: null,
      };
      const result = composerDocumentSchema.safeParse(record);
      expect(result.success, `${template.key}: ${JSON.stringify(result.error?.issues)}`).toBe(true);
    }
  });
});
