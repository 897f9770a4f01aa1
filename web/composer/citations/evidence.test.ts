import { describe, expect, test } from "vitest";
import { evidence } from "../test-support";
import type { EvidenceNow, EvidenceSnapshot } from "../model/tree";
import {
  batesForPage,
  citationDrift,
  evidenceCitation,
  evidenceFootnoteText,
  exhibitCitation,
  exhibitLabel,
} from "./evidence";

const unstamped: EvidenceSnapshot = { ...evidence, batesBegin: null, batesEnd: null };

describe("batesForPage", () => {
  test.each<[string, string | null, string | null, number | null, string | null]>([
    ["a page inside the range", "ABC000120", "ABC000140", 3, "ABC000122"],
    ["the last page", "ABC000120", "ABC000140", 21, "ABC000140"],
    ["a page past the range", "ABC000120", "ABC000140", 30, null],
    ["no page gives the range", "ABC000120", "ABC000140", null, "ABC000120–ABC000140"],
    ["a page below 1 gives the range", "ABC000120", "ABC000140", 0, "ABC000120–ABC000140"],
    ["a single stamped page, page 1", "X-0099", null, 1, "X-0099"],
    ["a single stamped page, page 2", "X-0099", null, 2, null],
    ["no page and no end", "X-0099", null, null, "X-0099"],
    ["the width grows past the begin's digits", "P99", "P200", 2, "P100"],
    ["a begin without trailing digits", "EXHIBIT-A", "EXHIBIT-B", 2, "EXHIBIT-A"],
    ["not stamped", null, null, 2, null],
    ["long digit runs keep every digit", "DOC12345678901234567890", "DOC12345678901234567999", 10, "DOC12345678901234567899"],
    ["leading zeros of a long run", "Z0000000000000000000001", null, 1, "Z0000000000000000000001"],
  ])("%s", (_, batesBegin, batesEnd, page, expected) => {
    expect(batesForPage({ batesBegin, batesEnd }, page)).toBe(expected);
  });
});

describe("evidence cites", () => {
  test.each<[string, EvidenceSnapshot, number | null, string | null, string]>([
    ["a Bates page", evidence, 3, null, "(ABC000122)"],
    ["a Bates page and a pin cite", evidence, 2, "4:12", "(ABC000121 at 4:12)"],
    ["no Bates, a pin cite", unstamped, 2, "4:12", "(EV-0012 at 4:12)"],
    ["no Bates, a page", unstamped, 7, null, "(EV-0012 at 7)"],
    ["a page past the stamped range", evidence, 30, null, "(EV-0012 at 30)"],
    ["no page: the range", evidence, null, null, "(ABC000120–ABC000140)"],
    ["no Bates and no page", unstamped, null, "  ", "(EV-0012)"],
  ])("evidenceCitation: %s", (_, snapshot, page, pinCite, expected) => {
    expect(evidenceCitation(snapshot, page, pinCite)).toBe(expected);
  });

  test.each<[string, number | null, string | null, string | null, string]>([
    ["an exhibit with a pin cite", 2, "4:12", "B", "Ex. B (Supply agreement), at 4:12."],
    ["an exhibit with a page", 5, null, "3", "Ex. 3 (Supply agreement), at 5."],
    ["a Bates page", 3, null, null, "ABC000122 (Supply agreement)."],
    ["a pin cite without a page", null, "¶ 4", null, "ABC000120–ABC000140 (Supply agreement), at ¶ 4."],
    ["no page at all", null, null, null, "ABC000120–ABC000140 (Supply agreement)."],
    ["a page past the range", 30, null, null, "EV-0012 (Supply agreement), at 30."],
  ])("evidenceFootnoteText: %s", (_, page, pinCite, label, expected) => {
    expect(evidenceFootnoteText(evidence, page, pinCite, label)).toBe(expected);
  });

  test("evidenceFootnoteText of unstamped evidence uses its code", () => {
    expect(evidenceFootnoteText(unstamped, 4, null, null)).toBe("EV-0012 (Supply agreement), at 4.");
  });

  test.each<[string, number | null, string | null, string]>([
    ["no page", null, null, "(Ex. B)"],
    ["a page", 7, null, "(Ex. B at 7)"],
    ["a pin cite over the page", 7, "4:12", "(Ex. B at 4:12)"],
  ])("exhibitCitation: %s", (_, page, pinCite, expected) => {
    expect(exhibitCitation("B", page, pinCite)).toBe(expected);
  });
});

test.each<[number, "number" | "letter", string]>([
  [1, "letter", "A"],
  [26, "letter", "Z"],
  [27, "letter", "AA"],
  [28, "letter", "AB"],
  [52, "letter", "AZ"],
  [53, "letter", "BA"],
  [702, "letter", "ZZ"],
  [703, "letter", "AAA"],
  [3, "number", "3"],
])("exhibitLabel(%i, %s) is %s", (position, style, label) => {
  expect(exhibitLabel(position, style)).toBe(label);
});

describe("citationDrift", () => {
  const present = (changes: Partial<EvidenceNow> = {}): EvidenceNow => ({ state: "present", ...evidence, ...changes });

  test.each<[string, EvidenceSnapshot | null, EvidenceNow | undefined, [string, string][]]>([
    ["nothing known", evidence, undefined, []],
    ["unchanged", evidence, present(), []],
    ["deleted", evidence, { state: "deleted" }, [["high", "The cited document is no longer in the vault."]]],
    ["restricted, even without a snapshot", null, { state: "restricted" }, []],
    ["no snapshot", null, present(), [["low", "This citation has no record of what it pointed to."]]],
    ["newly privileged", evidence, present({ privilege: "ATTORNEY_WORK_PRODUCT" }), [["high", "Marked attorney work product since it was cited."]]],
    ["a new code", evidence, present({ code: "EV-0099" }), [["medium", "Its code is now EV-0099."]]],
    ["restamped", evidence, present({ batesBegin: "NEW0001", batesEnd: "NEW0009" }), [["medium", "Bates-stamped NEW0001–NEW0009 since it was cited."]]],
    ["stamped since", { ...evidence, batesBegin: null, batesEnd: null }, present({ batesBegin: "NEW0001", batesEnd: "NEW0001" }), [["low", "Bates-stamped NEW0001 since it was cited."]]],
    ["unstamped since", evidence, present({ batesBegin: null, batesEnd: null }), [["medium", "Its Bates number has been removed."]]],
    ["designated AEO", evidence, present({ confidentiality: "AEO" }), [["medium", "Designated Attorneys' Eyes Only since it was cited."]]],
    [
      "several changes, in order",
      evidence,
      present({ privilege: "ATTORNEY_CLIENT", code: "EV-7", confidentiality: "AEO" }),
      [
        ["high", "Marked attorney client since it was cited."],
        ["medium", "Its code is now EV-7."],
        ["medium", "Designated Attorneys' Eyes Only since it was cited."],
      ],
    ],
  ])("%s", (_, snapshot, now, expected) => {
    expect(citationDrift(snapshot, now).map(({ severity, message }) => [severity, message])).toEqual(expected);
  });
});
