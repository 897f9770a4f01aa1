import { describe, expect, test } from "vitest";
import type { z } from "zod";
import {
  CountSummarySchema,
  EvidenceLinkCreateSchema,
  FactCreateSchema,
  FactListQuerySchema,
  FactUpdateSchema,
  GapCreateSchema,
  GapUpdateSchema,
  WitnessLinkCreateSchema,
} from "./claims";
import { IssueCreateSchema, IssueUpdateSchema } from "./claims-issues";

const ok = (schema: z.ZodType, value: unknown) => schema.safeParse(value).success;

describe("claims bodies", () => {
  test("a fact without a status is alleged; a statement of 4,001 characters is refused; no other member is allowed", () => {
    expect(FactCreateSchema.parse({ statement: " A " })).toEqual({ statement: "A", status: "ALLEGED" });
    expect(ok(FactCreateSchema, { statement: "x".repeat(4000) })).toBe(true);
    expect(ok(FactCreateSchema, { statement: "x".repeat(4001) })).toBe(false);
    expect(ok(FactCreateSchema, { statement: "x", extra: 1 })).toBe(false);
    expect(ok(FactUpdateSchema, { statement: "  " })).toBe(false);
    expect(ok(FactUpdateSchema, { status: "DISPUTED", ifVersion: "3" })).toBe(true);
    expect(ok(FactUpdateSchema, { occurredAt: "2024-02-30" })).toBe(false);
  });

  test("links default to SUPPORTS, and a witness's knowledge to UNKNOWN", () => {
    expect(EvidenceLinkCreateSchema.parse({ evidenceId: "msc-000101" })).toEqual({ evidenceId: "msc-000101", relation: "SUPPORTS" });
    expect(WitnessLinkCreateSchema.parse({ personId: "w-marsh" })).toEqual({ personId: "w-marsh", relation: "SUPPORTS", basis: "UNKNOWN" });
    expect(ok(EvidenceLinkCreateSchema, { evidenceId: "e", pinCite: "p".repeat(81) })).toBe(false);
  });

  test("a gap defaults to OTHER of MEDIUM severity; an update may change only the status", () => {
    expect(GapCreateSchema.parse({ title: "T", description: "D" })).toMatchObject({ kind: "OTHER", severity: "MEDIUM" });
    expect(ok(GapUpdateSchema, { status: "RESOLVED" })).toBe(true);
    expect(ok(GapUpdateSchema, { status: "DONE" })).toBe(false);
  });

  test("an issue defaults to OTHER of MEDIUM severity; its update is closed", () => {
    expect(IssueCreateSchema.parse({ title: "T" })).toEqual({ title: "T", kind: "OTHER", severity: "MEDIUM" });
    expect(ok(IssueCreateSchema, { title: "x".repeat(301) })).toBe(false);
    expect(ok(IssueUpdateSchema, { status: "OPEN", resolution: null })).toBe(true);
    expect(ok(IssueUpdateSchema, { status: "OPEN", note: "x" })).toBe(false);
  });

  test("the facts query: unsupported takes only 1; limit 1 to 500 as text", () => {
    expect(ok(FactListQuerySchema, { unsupported: "1" })).toBe(true);
    expect(ok(FactListQuerySchema, { unsupported: "true" })).toBe(false);
    expect(ok(FactListQuerySchema, { limit: "500" })).toBe(true);
    expect(ok(FactListQuerySchema, { limit: "501" })).toBe(false);
  });

  test("a count's statuses name every element status once and nothing else", () => {
    const count = {
      id: "c",
      number: 1,
      title: "T",
      claimText: "C",
      assertedBy: [],
      assertedAgainst: [],
      paragraphs: [],
      alternativeTo: null,
      elementCount: 0,
      elementsSupported: 0,
      statuses: { EVIDENCE_NEEDED: 0, PARTIALLY_SUPPORTED: 0, SUPPORTED: 0, CONTRADICTED: 0, ATTORNEY_REVIEW: 0 },
      band: "empty",
      allegationCount: 0,
      factCount: 0,
      evidenceCount: 0,
      witnessCount: 0,
      evidenceViaFacts: 0,
      witnessesViaFacts: 0,
      openGaps: 0,
      assessment: null,
    };
    expect(ok(CountSummarySchema, count)).toBe(true);
    const short: Partial<typeof count.statuses> = { ...count.statuses };
    delete short.ATTORNEY_REVIEW;
    expect(ok(CountSummarySchema, { ...count, statuses: short })).toBe(false);
    expect(ok(CountSummarySchema, { ...count, statuses: { ...count.statuses, OTHER: 1 } })).toBe(false);
  });
});
