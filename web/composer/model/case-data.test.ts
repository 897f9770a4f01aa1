import { describe, expect, test } from "vitest";
import { caseData } from "../test-support";
import { attorneyBlock, captionValues, signatureValues } from "./case-data";

describe("captionValues", () => {
  test("follows the matter unless overridden; an empty override wins and is missing", () => {
    const lines = captionValues(caseData, { judge: "", caseNumber: "26CV1" }, "Motion to compel");
    expect(lines.court).toEqual({ value: caseData.court, overridden: false, missing: false });
    expect(lines.judge).toEqual({ value: "", overridden: true, missing: true });
    expect(lines.caseNumber).toMatchObject({ value: "26CV1", overridden: true });
    expect(lines.defendants.value).toBe("Westline Logistics, Inc.\nDana Moore");
    expect(lines.title.value).toBe("Motion to compel");
    expect(lines.juryDemand.value).toBe("yes");
    expect(lines.division.missing).toBe(true);
  });
});

describe("signatureValues", () => {
  test.each<[string, string | null, string]>([
    ["the given signer", "att-1", "Jordan Calder"],
    ["the default signer when none is given", null, "Mina Rhee"],
    ["the default signer for an unknown id", "att-9", "Mina Rhee"],
  ])("%s", (_, signerId, name) => {
    expect(signatureValues(caseData, signerId, {}).name.value).toBe(name);
  });

  test("falls back to the first attorney, the firm's phone, and nobody", () => {
    const noDefault = { ...caseData, defaultSignerId: null };
    const first = signatureValues(noDefault, null, {});
    expect(first.name.value).toBe("Jordan Calder");
    expect(first.phone.value).toBe("303-555-0100");
    const nobody = signatureValues({ ...caseData, attorneys: [] }, null, { barNumber: "B-1" });
    expect(nobody.name.missing).toBe(true);
    expect(nobody.barNumber).toEqual({ value: "B-1", overridden: true, missing: false });
  });
});

test("attorneyBlock lists the signer's lines and leaves out empty ones", () => {
  expect(attorneyBlock(caseData)).toEqual([
    "Mina Rhee",
    "Bar No. 45678",
    "Calder & Rhee LLP",
    "1200 Market Street",
    "Suite 400",
    "Denver, CO 80202",
    "Telephone: 303-555-0142",
    "Email: mrhee@calder.example",
    "Attorneys for Plaintiff Harbor Freight Lines, LLC",
  ]);
  const sparse = { ...caseData, attorneys: [{ id: "x", name: "Solo", email: null, barNumber: null, phone: null }], firm: { name: null, address: null, phone: null }, representing: null };
  expect(attorneyBlock(sparse)).toEqual(["Solo"]);
});
