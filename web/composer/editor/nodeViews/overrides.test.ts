import { describe, expect, it } from "vitest";
import { overridesForSigner, withLine, withoutLine } from "./overrides";

describe("line overrides", () => {
  it.each([
    [{}, "court", "Other court", "Superior Court", { court: "Other court" }],
    [{ court: "Other court" }, "court", "Superior Court", "Superior Court", {}],
    [{}, "judge", "", "Hon. A", { judge: "" }],
  ])("%j with %s typed as %j (matter %j) gives %j", (overrides, key, value, matter, expected) => {
    expect(withLine(overrides, key, value, matter)).toEqual(expected);
  });

  it("removing a line follows the matter again; a new signer drops the old signer's lines", () => {
    expect(withoutLine({ court: "x", judge: "y" }, "court")).toEqual({ judge: "y" });
    expect(overridesForSigner({ phone: "1" }, "att-1", "att-2")).toEqual({});
    expect(overridesForSigner({ phone: "1" }, "att-1", "att-1")).toEqual({ phone: "1" });
  });
});
