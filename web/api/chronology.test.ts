import { describe, expect, test } from "vitest";
import { EventCreateSchema, EventUpdateSchema, TransactionCreateSchema } from "./chronology";
import { DamageCreateSchema, DamageInputCreateSchema, DamageUpdateSchema } from "./chronology-damages";

describe("chronology bodies", () => {
  test.each([
    [EventCreateSchema, { precision: "DAY" }, false],
    [EventCreateSchema, { title: "  " }, false],
    [EventCreateSchema, { title: "A", category: "EVENT" }, false],
    [EventUpdateSchema, { precision: "MONTH" }, true],
    [TransactionCreateSchema, { kind: "FIAT_WIRE", status: "ASSERTED", amount: "1.123456789" }, false],
    [TransactionCreateSchema, { kind: "FIAT_WIRE", status: "ASSERTED", amount: "-12.5" }, true],
    [TransactionCreateSchema, { kind: "ORDER", status: "ASSERTED" }, false],
    [DamageUpdateSchema, { amountClaimed: "1.125" }, false],
    [DamageUpdateSchema, { amountClaimed: "1.12", ifVersion: "3" }, true],
    [DamageInputCreateSchema, { label: "A", value: "1", ordinal: 0 }, false],
    [DamageInputCreateSchema, { label: "A", value: "1", ordinal: 1 }, true],
  ])("%#: %j accepted: %s", (schema, body, ok) => {
    expect(schema.safeParse(body).success).toBe(ok);
  });

  test("an item added without counts or expert is linked to none and needs none", () => {
    expect(DamageCreateSchema.parse({ category: "OTHER", theory: "Theory" })).toMatchObject({ countNumbers: [], expertNeeded: false });
  });
});
