import { describe, expect, test } from "vitest";
import type { Capability } from "../../../api/enums";
import { timePermissions } from "./permissions";

const ctx = (caps: Capability[], readOnly = false) => ({ can: (c: Capability) => caps.includes(c), readOnly });
const me = "u-me";
const mine = (status: "DRAFT" | "APPROVED" | "EXPORTED" | "RUNNING", unsaved?: true) => ({ userId: me, status, unsaved });
const theirs = (status: "DRAFT" | "APPROVED" | "EXPORTED" | "RUNNING") => ({ userId: "u-other", status });

describe("the time permission matrix", () => {
  // [who may, the entry, edit, approve, unapprove, delete]
  test.each([
    ["record", mine("DRAFT"), true, true, false, true],
    ["record", mine("DRAFT", true), true, true, false, false],
    ["record", mine("APPROVED"), false, false, true, false],
    ["record", mine("EXPORTED"), false, false, false, false],
    ["record", mine("RUNNING"), false, false, false, false],
    ["record", theirs("DRAFT"), false, false, false, false],
    ["record", theirs("APPROVED"), false, false, false, false],
    ["manage", theirs("DRAFT"), true, true, false, false],
    ["manage", theirs("APPROVED"), false, false, true, false],
    ["manage", mine("DRAFT"), false, false, false, false],
    ["both", mine("DRAFT"), true, true, false, true],
    ["both", theirs("DRAFT"), true, true, false, false],
    ["read-only", mine("DRAFT"), false, false, false, false],
    ["read-only", theirs("DRAFT"), false, false, false, false],
  ] as const)("%s on %j", (who, entry, edit, approve, unapprove, remove) => {
    const caps: Capability[] = who === "record" ? ["time.record"] : who === "manage" ? ["time.manage"] : ["time.record", "time.manage"];
    const p = timePermissions(ctx(caps, who === "read-only"), me);
    expect(p.entry(entry)).toEqual({ edit, approve, unapprove, delete: remove });
  });

  test("record and manage, and expenses by their own recorder while not billed", () => {
    const both = timePermissions(ctx(["time.record", "time.manage"]), me);
    expect([both.record, both.manage]).toEqual([true, true]);
    expect([both.expense({ userId: me, status: "APPROVED" }), both.expense({ userId: me, status: "EXPORTED" }), both.expense({ userId: "u-other", status: "APPROVED" })]).toEqual([
      true,
      false,
      false,
    ]);
    const closed = timePermissions(ctx(["time.record", "time.manage"], true), me);
    expect([closed.record, closed.manage, closed.expense({ userId: me, status: "APPROVED" })]).toEqual([false, false, false]);
  });

  test("without a signed-in user nothing is anyone's own", () => {
    const p = timePermissions(ctx(["time.record"]), null);
    expect(p.entry(mine("DRAFT"))).toEqual({ edit: false, approve: false, unapprove: false, delete: false });
  });
});
