import { describe, expect, test } from "vitest";
import { PageSchema, charCount, date, dateTime, day, decimalText, enumMap, evidenceCodes, limitParam, textMax, trimmed } from "./common";
import { z } from "zod";
import { severities } from "./enums";
import { FirmInviteSchema, FirmUpdateSchema, ScreenCreateSchema } from "./firm";
import { AccountUpdateSchema } from "./account";
import { FilesSettingsUpdateSchema, MatterDetailSchema } from "./matters";
import { RevokeRequestSchema, TokenRequestSchema } from "./session";

const ok = (schema: z.ZodType, value: unknown) => schema.safeParse(value).success;

describe("wire conventions", () => {
  test("closed bodies refuse a member their table does not list", () => {
    expect(ok(AccountUpdateSchema, { phone: "555" })).toBe(true);
    expect(ok(AccountUpdateSchema, { phone: "555", email: "x@y.z" })).toBe(false);
    expect(ok(FilesSettingsUpdateSchema, { allowFirmDrive: true, extra: 1 })).toBe(false);
    expect(ok(FirmUpdateSchema, {})).toBe(true);
  });

  test("a trimmed text of blanks is refused; its limit counts characters, not UTF-16 units", () => {
    expect(ok(trimmed(1, 120), "   ")).toBe(false);
    expect(trimmed(1, 3).parse("  ab  ")).toBe("ab");
    // three emoji are six UTF-16 units but three characters
    expect(charCount("😀😀😀")).toBe(3);
    expect(ok(textMax(3), "😀😀😀")).toBe(true);
    expect(ok(textMax(3), "😀😀😀😀")).toBe(false);
    expect(ok(ScreenCreateSchema, { userId: "u1", reason: " \t " })).toBe(false);
  });

  test.each([
    [day(), "2025-09-01", true],
    [day(), "2025-9-1", false],
    [date(), "2024-02-29", true],
    [date(), "2023-02-29", false],
    [dateTime(), "2024-05-01T09:30:00Z", true],
    [dateTime(), "2024-05-01T09:30:00.125+02:00", true],
    [dateTime(), "2024-05-01T09:30Z", false],
    [dateTime(), "2024-05-01 09:30:00Z", false],
    [decimalText(2), "-1234.50", true],
    [decimalText(2), "12.345", false],
    [decimalText(8), "0.12345678", true],
    [decimalText(2), "1234567890123456789", false],
    [decimalText(2), "123456789012345678.99", true],
    [decimalText(2), 12.5, false],
  ] as const)("%#: %s is %s", (schema, value, valid) => {
    expect(ok(schema, value)).toBe(valid);
  });

  test("a day refused names the rule", () => {
    expect(day().safeParse("2025-9-1").error?.issues[0]?.message).toBe("a day is YYYY-MM-DD");
    expect(decimalText(2).safeParse("1.234").error?.issues[0]?.message).toBe("An exact number with up to 2 decimal places.");
  });

  test("a decimal text stays text", () => {
    expect(decimalText(2).parse("0.10")).toBe("0.10");
  });

  test("paging: limits within the list's bounds, a null cursor ends", () => {
    expect(ok(limitParam("evidence"), "0")).toBe(false);
    expect(ok(limitParam("evidence"), "201")).toBe(false);
    expect(limitParam("facts").parse("500")).toBe(500);
    expect(ok(PageSchema(z.string()), { items: ["a"], nextCursor: null, total: 9 })).toBe(true);
  });

  test("evidence code lists hold at most 500 codes of 1 to 60 characters", () => {
    expect(ok(evidenceCodes(), Array(500).fill("MSC-000101"))).toBe(true);
    expect(ok(evidenceCodes(), Array(501).fill("MSC-000101"))).toBe(false);
    expect(ok(evidenceCodes(), ["  "])).toBe(false);
  });

  test("an enumeration map needs every value and no other", () => {
    const map = enumMap(severities, z.number());
    expect(ok(map, { LOW: 1, MEDIUM: 2, HIGH: 3, CRITICAL: 4 })).toBe(true);
    expect(ok(map, { LOW: 1, MEDIUM: 2, HIGH: 3 })).toBe(false);
    expect(ok(map, { LOW: 1, MEDIUM: 2, HIGH: 3, CRITICAL: 4, OTHER: 5 })).toBe(false);
  });
});

describe("session and firm bodies", () => {
  const verifier = "a".repeat(43);
  test("a revoke needs a token", () => {
    expect(RevokeRequestSchema.safeParse({}).error?.issues[0]?.message).toBe("Send the token to revoke.");
    expect(ok(RevokeRequestSchema, { refreshToken: "r".repeat(16) })).toBe(true);
  });

  test.each([
    [verifier, true],
    ["a".repeat(42), false],
    [`${"a".repeat(42)}+`, false],
    ["A-._~".padEnd(128, "z"), true],
  ])("code verifier %s", (codeVerifier, valid) => {
    expect(ok(TokenRequestSchema, { code: "c".repeat(16), codeVerifier, redirectUri: "http://127.0.0.1:5000/cb" })).toBe(valid);
  });

  test("an invited e-mail is stored trimmed and lower-cased", () => {
    expect(FirmInviteSchema.parse({ name: " Ann ", email: "  Ann.Lee@Firm.EXAMPLE ", role: "PARALEGAL" })).toEqual({
      name: "Ann",
      email: "ann.lee@firm.example",
      role: "PARALEGAL",
    });
    expect(ok(FirmInviteSchema, { name: "Ann", email: "not an address", role: "PARALEGAL" })).toBe(false);
  });

  test("a matter detail without counsel, division or magistrate is valid", () => {
    const detail = {
      id: "m",
      name: "M",
      caption: "M v. N",
      court: null,
      caseNumber: null,
      practiceArea: "LITIGATION",
      role: "ATTORNEY",
      closedAt: null,
      firm: { id: "f", name: "F" },
      description: null,
      filedAt: null,
      judge: null,
      capabilities: [],
      standing: { firm: "ok", readOnlyUntil: null, suspended: false, closed: false, moduleHeld: true },
      badges: { evidence: 0, unresolved: 0, gaps: 0, affidavits: 0, review: 0, tasks: 0, deadlines: 0 },
    };
    expect(ok(MatterDetailSchema, detail)).toBe(true);
    expect(ok(MatterDetailSchema, { ...detail, badges: { ...detail.badges, review: 1.5 } })).toBe(false);
  });
});
