import { describe, expect, test } from "vitest";
import { composerTreeSchema } from "../../api/composer-content";
import { checksBeforeFiling } from "../checks/findings";
import { findPrompts } from "../model/outline";
import { plainText } from "../model/text";
import type { ComposerTree } from "../model/tree";
import { bareFacts, caseData, richFacts } from "../test-support";
import { buildFromTemplate, composerTemplates, templateByKey, templateGroups, templatesForPractice } from "./catalogue";
import { initialDisclosuresBody } from "./disclosures";
import type { TemplateFacts } from "./facts";
import { countNumeral, discoveryRequestBody, partyNames } from "./shared";

const texts = (tree: ComposerTree) => tree.content.map(plainText);
const build = (key: string, facts: TemplateFacts = richFacts) => {
  const template = templateByKey(key);
  if (!template) throw new Error(`no template ${key}`);
  return buildFromTemplate(template, facts);
};

describe("the template catalogue", () => {
  test("holds 42 templates in known groups, one key twice", () => {
    expect(composerTemplates).toHaveLength(42);
    expect(composerTemplates.every((template) => templateGroups.includes(template.group))).toBe(true);
    const keys = composerTemplates.map((template) => template.key);
    expect(keys.filter((key, index) => keys.indexOf(key) !== index)).toEqual(["separation-agreement"]);
  });

  test("templatesForPractice lists the general templates and the area's own, in order", () => {
    const family = templatesForPractice("FAMILY");
    expect(family).toHaveLength(14);
    expect(family.filter((template) => template.practices).map((template) => template.key)).toEqual([
      "separation-agreement",
      "parenting-plan",
      "family-disclosure-request",
    ]);
    expect(family.map((template) => composerTemplates.indexOf(template))).toEqual(
      [...family.map((template) => composerTemplates.indexOf(template))].sort((a, b) => a - b),
    );
    expect(templatesForPractice(null)).toEqual(templatesForPractice("LITIGATION"));
    expect(templatesForPractice("LITIGATION")).toHaveLength(19);
    expect(templatesForPractice("CORPORATE").map((template) => template.key)).toContain("board-consent");
  });

  test("the two separation agreements: the family one by key, each only in its area", () => {
    expect(templateByKey("separation-agreement")?.practices).toEqual(["FAMILY"]);
    const employment = templatesForPractice("EMPLOYMENT").filter((template) => template.key === "separation-agreement");
    expect(employment.map((template) => template.defaultTitle(bareFacts))).toEqual(["SEPARATION AGREEMENT AND GENERAL RELEASE"]);
    expect(templateByKey("no-such-template")).toBeNull();
  });

  test.each<[string, TemplateFacts, string]>([
    ["motion", richFacts, "PLAINTIFF'S MOTION FOR [RELIEF]"],
    ["motion", bareFacts, "[PARTY]'S MOTION FOR [RELIEF]"],
    ["initial-disclosures", richFacts, "PLAINTIFF'S INITIAL DISCLOSURES"],
    ["criminal-discovery-request", richFacts, "Request for discovery: Harbor Freight Lines v. Westline Logistics"],
    ["proposed-order", bareFacts, "[PROPOSED] ORDER GRANTING [MOTION]"],
  ])("the default title of %s", (key, facts, title) => {
    expect(templateByKey(key)?.defaultTitle(facts)).toBe(title);
  });
});

describe("every template's output", () => {
  const cases = composerTemplates.flatMap((template) => [
    [template.key, "rich facts", template, richFacts] as const,
    [template.key, "bare facts", template, bareFacts] as const,
  ]);

  test.each(cases)("%s from %s is a valid tree whose brackets are all prompts", (_, __, template, facts) => {
    const tree = buildFromTemplate(template, facts);
    expect(composerTreeSchema.safeParse(tree).success).toBe(true);
    expect(tree.content[0]?.type === "caption").toBe(template.captioned);
    expect(tree.content.filter((block) => block.type === "caption")).toHaveLength(template.captioned ? 1 : 0);
    const prompts = findPrompts(tree);
    for (const block of tree.content) {
      const inBlock = prompts.filter((found) => found.blockId === block.attrs?.blockId);
      const brackets = plainText(block).match(/\[/g)?.length ?? 0;
      expect(inBlock.length, plainText(block)).toBe(brackets);
    }
    const ids = tree.content.map((block) => block.attrs?.blockId);
    expect(new Set(ids).size).toBe(ids.length);
    expect(ids.every((id) => typeof id === "string" && /^b[0-9a-z]{14}$/.test(id))).toBe(true);
  });

  test.each(composerTemplates.map((template) => [template.key, template] as const))(
    "%s raises no caption, signature or certificate finding",
    (_, template) => {
      const tree = buildFromTemplate(template, richFacts);
      const findings = checksBeforeFiling(tree, {
        template: template.key,
        title: template.defaultTitle(richFacts),
        caseData,
        evidenceNow: {},
        exhibits: [],
        openComments: 0,
      });
      const formal = findings.map((finding) => finding.key).filter((key) => ["caption", "signature", "signature-details", "certificate"].includes(key));
      expect(formal).toEqual([]);
    },
  );
});

describe("the complaint", () => {
  test("pleads the parties, one count per claim with its elements, and the jury demand", () => {
    const lines = texts(build("complaint"));
    expect(lines[1]).toBe("Harbor Freight Lines, LLC, through its undersigned counsel, alleges as follows:");
    expect(lines).toContain(
      "Plaintiff Harbor Freight Lines, LLC is [form of entity and state of organization] with its principal place of business in [city, state].",
    );
    expect(lines).toContain("Defendant Dana Moore is an individual residing in [state].");
    expect(lines.some((line) => line.includes("Pacific Insurance"))).toBe(false);
    expect(lines).toContain("COUNT I — BREACH OF CONTRACT");
    expect(lines).toContain("(Against Westline Logistics, Inc., Dana Moore)");
    expect(lines).toContain("[Contract: A valid contract existed between the parties.]");
    expect(lines.find((line) => line.startsWith("[Misrepresentation"))).toHaveLength(162);
    expect(lines).toContain("COUNT III — UNJUST ENRICHMENT");
    expect(lines).toContain("Plaintiff demands a trial by jury on all issues so triable.");
    expect(lines.some((line) => line.includes("CERTIFICATE OF SERVICE"))).toBe(false);
  });

  test("without counts a prompt count, without a plaintiff side a prompt pleader, without a jury demand none", () => {
    const lines = texts(build("complaint", bareFacts));
    expect(lines).toContain("COUNT I — [CLAIM]");
    expect(lines).toContain("[Allege each element.]");
    expect(lines[1]).toBe("[Plaintiff], through its undersigned counsel, alleges as follows:");
    expect(lines).not.toContain("JURY DEMAND");
  });

  test("counts are headed by their own numbers", () => {
    const counts = [1, 2, 3, 4, 5, 16].map((number) => ({ number, title: `claim ${number}`, claimText: "", against: [], elements: [] }));
    const headings = texts(build("complaint", { ...bareFacts, counts })).filter((line) => line.startsWith("COUNT"));
    expect(headings).toEqual([
      "COUNT I — CLAIM 1",
      "COUNT II — CLAIM 2",
      "COUNT III — CLAIM 3",
      "COUNT IV — CLAIM 4",
      "COUNT V — CLAIM 5",
      "COUNT 16 — CLAIM 16",
    ]);
  });
});

test.each<[number, string]>([
  [1, "I"],
  [4, "IV"],
  [9, "IX"],
  [14, "XIV"],
  [15, "XV"],
  [16, "16"],
  [0, "0"],
])("countNumeral(%i) is %s", (number, numeral) => {
  expect(countNumeral(number)).toBe(numeral);
});

test("partyNames: the default word, one name, or the first and et al.", () => {
  expect(partyNames(bareFacts, "PLAINTIFF")).toBe("Plaintiff");
  expect(partyNames(bareFacts, "DEFENDANT")).toBe("Defendant");
  expect(partyNames(richFacts, "PLAINTIFF")).toBe("Harbor Freight Lines, LLC");
  expect(partyNames(richFacts, "DEFENDANT")).toBe("Westline Logistics, Inc., et al.");
});

describe("the answer and discovery requests", () => {
  test("the answer responds to each paragraph of the filed complaint and closes with a certificate", () => {
    const lines = texts(build("answer"));
    expect(lines.filter((line) => line.startsWith("Answering paragraph"))).toEqual([
      "Answering paragraph 1: [admit / deny / lacks knowledge or information sufficient to form a belief].",
      "Answering paragraph 2: [admit / deny / lacks knowledge or information sufficient to form a belief].",
      "Answering paragraph 3a: [admit / deny / lacks knowledge or information sufficient to form a belief].",
    ]);
    expect(lines.slice(-3, -1)).toEqual([
      "CERTIFICATE OF SERVICE",
      "I hereby certify that on [date], I electronically filed the foregoing with the Clerk of Court using the CM/ECF system, which will send notification of such filing to all counsel of record.",
    ]);
  });

  test("a request names the serving and the served party, and numbers its items", () => {
    const blocks = discoveryRequestBody(richFacts, { rule: "Rule 33", item: "INTERROGATORY", intro: "Interrogatory.", count: 3 });
    const lines = blocks.map(plainText);
    expect(lines[0]).toBe(
      "Plaintiff, under Rule 33, serves the following on Westline Logistics, Inc., et al., to be answered within thirty days of service.",
    );
    expect(lines).toContain("INTERROGATORIES");
    expect(lines.filter((line) => line.startsWith("INTERROGATORY NO."))).toEqual([
      "INTERROGATORY NO. 1:",
      "INTERROGATORY NO. 2:",
      "INTERROGATORY NO. 3:",
    ]);
    const defence = discoveryRequestBody({ ...richFacts, representingSide: "Defendant" }, { rule: "R", item: "REQUEST", intro: "Request.", count: 1 });
    expect(plainText(defence[0]!)).toContain("serves the following on Harbor Freight Lines, LLC,");
    expect(defence.map(plainText)).toContain("REQUESTS FOR PRODUCTION");
    expect(texts(build("requests-for-admission"))).toContain("REQUESTS FOR ADMISSION");
  });
});

describe("initial disclosures", () => {
  test("list the approved people, documents, damages and insurance", () => {
    const lines = initialDisclosuresBody(richFacts).map(plainText);
    expect(lines[0]).toContain("Plaintiff makes the following initial disclosures under Fed. R. Civ. P. 26(a)(1).");
    expect(lines).toContain("Dana Moore, c/o counsel for Defendants. Subjects: The fleet and the delivery schedule.");
    expect(lines).toContain("Lee Park, [contact information]. Subjects: [subjects to be stated].");
    expect(lines).toContain("[1 more person is awaiting attorney approval in Brivan QOR and not listed here.]");
    expect(lines).toContain("Supply agreement and amendments: 1 document, produced at HFL000001–HFL000014.");
    expect(lines).toContain("Delivery records: 212 documents, to be produced.");
    expect(lines).toContain(
      "Lost profits: $412,000.00. Profits lost on the missed deliveries. Computation: Contract margin times missed loads. Supporting documents: HFL000200–HFL000260.",
    );
    expect(lines).toContain("Cover costs: $58,500.00. Cost of substitute carriers.");
    expect(lines).toContain("[2 damages items await attorney approval in Brivan QOR and are not included.]");
    expect(lines).toContain(
      "Commercial general liability policy no. CGL-5521 (Westline Logistics, Inc.), which will be made available for inspection and copying.",
    );
    expect(lines.at(-2)).toBe(
      "I hereby certify that on [date], I served the foregoing on the following counsel of record by [email / U.S. mail]: [names and addresses].",
    );
  });

  test("without disclosures every list is a prompt and the rule is one too", () => {
    const lines = initialDisclosuresBody(bareFacts).map(plainText);
    expect(lines[0]).toContain("[Party] makes the following initial disclosures under [the applicable rule of civil procedure].");
    expect(lines).toContain("[Each insurance agreement under which an insurer may be liable to satisfy all or part of a judgment.]");
    expect(lines.some((line) => line.includes("awaiting"))).toBe(false);
  });

  test.each<[string, number, number, string[]]>([
    ["one awaiting of each", 1, 1, ["[1 more person is awaiting attorney approval in Brivan QOR and not listed here.]", "[1 damages item awaits attorney approval in Brivan QOR and is not included.]"]],
    ["several awaiting", 3, 2, ["[3 more people are awaiting attorney approval in Brivan QOR and not listed here.]", "[2 damages items await attorney approval in Brivan QOR and are not included.]"]],
  ])("%s", (_, people, damages, expected) => {
    const disclosures = { ...richFacts.disclosures!, peopleAwaiting: people, damagesAwaiting: damages };
    const lines = initialDisclosuresBody({ ...richFacts, disclosures }).map(plainText);
    for (const line of expected) expect(lines).toContain(line);
  });

  test("insurance that does not exist is said so", () => {
    const insurance = [{ description: "Any policy", party: null, status: "DOES_NOT_EXIST" }];
    const lines = initialDisclosuresBody({ ...richFacts, disclosures: { ...richFacts.disclosures!, insurance } }).map(plainText);
    expect(lines).toContain(
      "Plaintiff knows of no insurance agreement under which an insurance business may be liable to satisfy all or part of a possible judgment in this action.",
    );
  });
});
