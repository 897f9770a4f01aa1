import { describe, expect, test } from "vitest";
import { courtFormatSchema } from "../../api/composer-content";
import { courtFormatByKey, courtFormats, fallbackCourtFormat, matchCourtFormat } from "./formats";
import { fieldOverrides, levelOverrides } from "./overrides";
import { jurisdictions } from "./records";
import { sourceNote } from "./source-note";
import { stateFromCourt, stateNames } from "./states";

const byKey = (key: string) => {
  const format = courtFormats.find((each) => each.key === key);
  if (!format) throw new Error(`no format ${key}`);
  return format;
};

// Records per jurisdiction group, in catalogue order.
const groupSizes: [string, number][] = [
  ["ak", 4], ["al", 6], ["ar", 5], ["az", 4], ["ca", 7], ["co", 4], ["ct", 4], ["dc", 3], ["de", 3],
  ["federal-appeals", 13], ["federal", 1], ["fl", 6], ["ga", 6], ["gu", 1], ["hi", 4], ["ia", 5], ["id", 4],
  ["il", 6], ["in", 5], ["ks", 4], ["ky", 5], ["la", 6], ["ma", 4], ["md", 5], ["me", 4], ["mi", 5], ["mn", 4],
  ["mo", 5], ["mp", 1], ["ms", 5], ["mt", 3], ["nc", 6], ["nd", 3], ["ne", 4], ["nh", 4], ["nj", 4], ["nm", 4],
  ["nv", 4], ["ny", 7], ["oh", 5], ["ok", 7], ["or", 4], ["pa", 7], ["pr", 4], ["ri", 3], ["sc", 4], ["sd", 3],
  ["tn", 6], ["tx", 8], ["ut", 5], ["va", 5], ["vi", 1], ["vt", 3], ["wa", 5], ["wi", 5], ["wv", 5], ["wy", 3],
];

describe("the catalogue", () => {
  test("holds 261 unique keys in 57 groups of the given sizes, in order", () => {
    expect(jurisdictions.map(({ group, records }) => [group, records.length])).toEqual(groupSizes);
    expect(courtFormats).toHaveLength(261);
    expect(new Set(courtFormats.map((format) => format.key)).size).toBe(261);
  });

  test("every format is complete and passes the format schema", () => {
    for (const format of courtFormats) {
      expect(courtFormatSchema.safeParse(format).success, format.key).toBe(true);
      expect(format.sourceNote).toBe(sourceNote(format));
      expect(format.match.every((phrase) => phrase === phrase.toLowerCase() && phrase.trim() === phrase)).toBe(true);
    }
  });

  test("override lists name only catalogue keys, each at most once per field", () => {
    const keys = new Set(courtFormats.map((format) => format.key));
    for (const [field, lists] of Object.entries(fieldOverrides)) {
      const named = lists.flatMap((list: { keys: readonly string[] }) => list.keys);
      expect(named.filter((key) => !keys.has(key)), field).toEqual([]);
      expect(new Set(named).size, field).toBe(named.length);
    }
    expect(Object.keys(levelOverrides).filter((key) => !keys.has(key))).toEqual([]);
  });

  test("federal district labels follow their key", () => {
    const divisions: Record<string, string> = { d: "", ed: "Eastern ", wd: "Western ", nd: "Northern ", sd: "Southern ", md: "Middle ", cd: "Central " };
    const named: Record<string, string> = {
      "d-dc": "U.S. District Court, District of Columbia",
      "d-nmi": "U.S. District Court, District of the Northern Mariana Islands",
      "d-vi": "U.S. District Court, District of the Virgin Islands",
    };
    const districts = courtFormats.filter((format) => format.system === "federal" && format.level === "trial");
    expect(districts).toHaveLength(94);
    for (const format of districts) {
      const division = divisions[format.key.split("-")[0] ?? ""];
      const expected = named[format.key] ?? `U.S. District Court, ${division}District of ${stateNames[format.state ?? ""]}`;
      expect(format.label).toBe(expected);
    }
  });

  test.each<[string, Record<string, unknown>]>([
    ["ak-trial", { font: { family: "Times New Roman", sizePt: 13 }, footnoteSizePt: 13, status: "unverified", system: "state", state: "AK", level: "trial" }],
    ["ca-trial", { pleadingPaper: { linesPerPage: 28 }, filerBlock: true, margins: { topIn: 1, rightIn: 0.5, bottomIn: 1, leftIn: 1 }, status: "verified" }],
    ["ed-wash", { lineNumbers: true, font: { family: "Times New Roman", sizePt: 14 }, status: "unverified", system: "federal", state: "WA" }],
    ["tx-trial", { caption: "stacked", caseNumberLabel: "Cause No.", status: "unverified", source: expect.objectContaining({ rule: "Tex. R. Civ. P. 45" }) }],
    ["ca1", { font: { family: "Times New Roman", sizePt: 14 }, caption: "stacked", caseNumberLabel: "No.", state: "MA", level: "appellate", system: "federal" }],
    ["federal", { system: "general", level: "general", state: null, match: [], status: "unverified" }],
    ["la-trial", { page: { widthIn: 8.5, heightIn: 14 }, margins: { topIn: 2, rightIn: 1, bottomIn: 1, leftIn: 1 } }],
    ["ca5", { footnoteSizePt: 12, font: { family: "Times New Roman", sizePt: 14 } }],
    ["ne-supreme", { bodySpacing: 1, font: { family: "Century Schoolbook", sizePt: 12 } }],
    ["md-district", { level: "trial", state: "MD", system: "state" }],
    ["ok-criminal-appeals", { level: "supreme" }],
    ["pa-commonwealth", { level: "appellate" }],
    ["d-nmi", { state: "MP", lineNumbers: true }],
    ["cadc", { state: "DC", system: "federal" }],
  ])("%s carries its layout", (key, fields) => {
    expect(byKey(key)).toMatchObject(fields);
  });

  test("the Utah business and chancery court has its heading and its own reading date", () => {
    expect(byKey("ut-business-chancery")).toMatchObject({
      filerBlock: true,
      courtHeading: ["IN THE BUSINESS AND CHANCERY COURT", "FOR THE STATE OF UTAH"],
      source: expect.objectContaining({ checked: "2026-10-05", rule: "Utah R. Bus. & Chanc. P. 1(c), 10(a), (d)" }),
    });
    expect(courtFormats.filter((format) => format.source.checked !== "2026-09-18").map((format) => format.key)).toEqual([
      "ut-business-chancery",
    ]);
    expect(courtFormats.filter((format) => format.courtHeading !== null)).toHaveLength(1);
  });

  test("formats do not share nested objects", () => {
    const [first, second] = [byKey("ak-appellate"), byKey("ak-supreme")];
    expect(first.margins).toEqual(second.margins);
    expect(first.margins).not.toBe(second.margins);
  });
});

describe("courtFormatByKey and sourceNote", () => {
  test("finds catalogue records and falls back for unknown keys", () => {
    expect(courtFormatByKey("federal").source.rule).toBe(
      "Fed. R. Civ. P. 10 (caption contents); common district practice for layout",
    );
    expect(courtFormatByKey("no-such-court")).toBe(fallbackCourtFormat);
    expect(fallbackCourtFormat.sourceNote).toBe(
      "Common federal practice. Each court's local rules govern — confirm before filing.",
    );
    expect(courtFormatSchema.safeParse(fallbackCourtFormat).success).toBe(true);
  });

  test.each<[string, Parameters<typeof sourceNote>[0], string]>([
    [
      "unverified, read",
      byKey("ak-trial"),
      "From Alaska R. Civ. P. 76(a), (d); Alaska R. App. P. 513.5(c), read 2026-09-18. Not yet checked line by line against the rule — confirm before filing.",
    ],
    [
      "verified",
      byKey("ca1"),
      "From Fed. R. App. P. 27(d)(1), 32(a); 1st Cir. R. 32.0, read 2026-09-18. Local rules are amended from time to time — confirm against the current version before filing.",
    ],
    [
      "no rule and no date",
      { status: "verified", source: { rule: "", url: "", checked: "", notes: "" } },
      "From Common practice. Local rules are amended from time to time — confirm against the current version before filing.",
    ],
    [
      "custom",
      { status: "custom", source: { rule: "Firm rule", url: "", checked: "2026-01-01", notes: "" } },
      "Set up by your firm. Confirm against the court's current rules before filing.",
    ],
  ])("%s", (_, format, expected) => {
    expect(sourceNote(format)).toBe(expected);
  });
});

describe("matchCourtFormat", () => {
  test.each<[string, string]>([
    ["United States District Court for the District of Alaska", "d-alaska"],
    ["Superior Court of California, County of Alameda", "ca-trial"],
    ["The Court of Public Opinion", "federal"],
    ["", "federal"],
    ["Circuit Court of Kanawha County, West Virginia", "wv-trial"],
    ["Supreme Court of Appeals of West Virginia", "wv-supreme"],
    ["Circuit Court of Pulaski County, Arkansas", "ar-trial"],
    ["Circuit Court for the City of Richmond, Virginia", "va-trial"],
    ["United States District Court for the Western District of Virginia", "wd-va"],
    ["United States District Court for the District of Kansas", "d-kan"],
    ["United States Court of Appeals for the First Circuit", "ca1"],
    ["Circuit Court of the First Circuit, State of Hawaiʻi", "hi-trial"],
    ["Court of Appeal, First Circuit, State of Louisiana", "la-appellate"],
    ["Supreme Court of the State of New York, County of Kings", "ny-trial"],
    ["Supreme Court of the State of New York, Appellate Division, Second Department", "ny-appellate"],
    ["Superior Court of New Jersey, Appellate Division", "nj-appellate"],
    ["District Court, City and County of Denver, Colorado", "co-trial"],
    ["United States District Court for the District of Colorado", "d-colo"],
    ["157th District Court of Harris County, Texas", "tx-trial"],
    ["Third Judicial District Court, Salt Lake County, Business and Chancery Court, Utah", "ut-business-chancery"],
    ["Circuit Court of the State of Oregon for the County of Washington", "or-trial"],
    ["Circuit Court of Washington County, Arkansas", "ar-trial"],
  ])("%s -> %s", (court, key) => {
    expect(matchCourtFormat(court, courtFormats)).toBe(key);
  });

  test("every court's own label proposes its own format, alone and with its state's name", () => {
    for (const format of courtFormats) {
      expect(matchCourtFormat(format.label), format.label).toBe(format.key);
      if (format.state) {
        const court = `${format.label}, ${stateNames[format.state]}`;
        expect(matchCourtFormat(court), court).toBe(format.key);
      }
    }
  });

  test("a firm format competes with its own phrases", () => {
    const firm = { ...byKey("co-trial"), key: "firm-denver", match: ["Denver District Court"], status: "custom" as const, firmId: "f1" };
    expect(matchCourtFormat("Denver District Court, Colorado", [...courtFormats, firm])).toBe("firm-denver");
  });
});

describe("stateFromCourt", () => {
  test.each<[string, string | null]>([
    ["Circuit Court of Kanawha County, West Virginia", "WV"],
    ["Circuit Court of Pulaski County, Arkansas", "AR"],
    ["Superior Court of the District of Columbia, Washington", "DC"],
    ["Circuit Court of the First Circuit, State of Hawaiʻi", "HI"],
    ["District Court of the Virgin Islands, U.S. Virgin Islands", "VI"],
    ["Circuit Court of the State of Oregon for the County of Washington", "OR"],
    ["District Court, Washington County, Minnesota", "MN"],
    ["Court of Common Pleas of Delaware County, Ohio", "OH"],
    ["", null],
    ["Court of Public Opinion", null],
  ])("%s -> %s", (court, state) => {
    expect(stateFromCourt(court)).toBe(state);
  });
});
