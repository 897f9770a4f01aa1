import { describe, expect, test } from "vitest";
import { practiceAreas } from "../../api/enums";
import { courtFormats, matchCourtFormat } from "../../composer/catalogue/formats";
import { templateGroups, templatesForPractice } from "../../composer/templates/catalogue";
import type { CourtFormat } from "../../composer/model/tree";
import { chosenLocation, formatChoices, locationPlan, proposalText, templateChoices } from "./choices";

const summary = (groups: ReturnType<typeof formatChoices>) => groups.map((group) => [group.label, group.formats.length]);
const keysOf = (groups: ReturnType<typeof formatChoices>) => groups.flatMap((group) => group.formats.map((format) => format.key));
const firmFormat: CourtFormat = { ...courtFormats[0]!, key: "firm-house", label: "House style", firmId: "firm-1", state: null, system: "general" };

describe("templates offered for a new document", () => {
  test.each(practiceAreas)("%s: the groups in catalogue order, none empty, each template in its own group", (area) => {
    const choices = templateChoices(area);
    const order = choices.map((group) => templateGroups.indexOf(group.group));
    expect(order).toEqual([...order].sort((a, b) => a - b));
    for (const group of choices) {
      expect(group.templates.length).toBeGreaterThan(0);
      expect(group.templates.every((template) => template.group === group.group)).toBe(true);
    }
    expect(choices.flatMap((group) => group.templates)).toHaveLength(templatesForPractice(area).length);
  });

  test("a matter without a practice area is offered the litigation set", () => {
    expect(templateChoices(null)).toEqual(templateChoices("LITIGATION"));
  });

  test("family matters get the general templates and the family ones", () => {
    const family = templateChoices("FAMILY").flatMap((group) => group.templates);
    const general = family.filter((template) => !template.practices);
    const own = family.filter((template) => template.practices?.includes("FAMILY"));
    expect([general.length, own.length]).toEqual([11, 3]);
  });
});

describe("court formats offered", () => {
  const formats = [...courtFormats, firmFormat];

  test("a West Virginia matter: its formats under its name, the general ones, the firm's; “All courts” adds the other states", () => {
    const court = "Circuit Court of Kanawha County, West Virginia";
    const proposed = matchCourtFormat(proposalText(court, "WV"), formats);
    const narrow = formatChoices(formats, "WV", false, proposed);
    expect(narrow.map((group) => group.label)).toEqual(["Your firm", "West Virginia", "General"]);
    expect(narrow[1]!.formats.every((format) => format.state === "WV")).toBe(true);
    expect(narrow[2]!.formats.every((format) => !format.state && format.system !== "state")).toBe(true);
    expect(keysOf(narrow)).toContain(proposed);

    const wide = formatChoices(formats, "WV", true, proposed);
    expect(wide.map((group) => group.label)).toEqual(["Your firm", "West Virginia", "General", "Other states"]);
    expect(wide[3]!.formats.some((format) => format.state === "VA")).toBe(true);
    expect(wide[3]!.formats.some((format) => format.state === "WV")).toBe(false);
    expect(keysOf(wide).sort()).toEqual(formats.map((format) => format.key).sort());
  });

  test("without a known state nothing is filtered and no state group is drawn", () => {
    const groups = formatChoices(formats, null, false, "federal");
    expect(groups.map((group) => group.label)).toEqual(["Your firm", "General", "Other states"]);
    expect(keysOf(groups)).toHaveLength(formats.length);
  });

  test("a state code without a name in the catalogue is “This state”", () => {
    const guam = { ...courtFormats.find((format) => format.state)!, key: "xx-trial", state: "XX" };
    expect(summary(formatChoices([guam], "XX", false, null))).toEqual([["This state", 1]]);
  });

  test("the proposed format is offered even where the state filter would hide it", () => {
    const elsewhere = courtFormats.find((format) => format.state && format.state !== "WV")!;
    const narrow = formatChoices(formats, "WV", false, elsewhere.key);
    expect(keysOf(narrow)).toContain(elsewhere.key);
    expect(narrow.at(-1)).toEqual({ label: "Other states", formats: [elsewhere] });
    expect(keysOf(formatChoices(formats, "WV", false, null))).not.toContain(elsewhere.key);
  });

  test.each([
    ["Superior Court of Alder County", null, "Superior Court of Alder County"],
    ["Superior Court of Alder County", "CO", "Superior Court of Alder County, Colorado"],
    ["District Court", "ZZ", "District Court"],
  ])("proposal text of %s in %s", (court, state, text) => {
    expect(proposalText(court, state)).toBe(text);
  });
});

describe("where a new document is kept", () => {
  const settings = (allowFirmDrive: boolean, composerDraftLocation: string) => ({ allowFirmDrive, composerDraftLocation });
  test.each([
    ["drive not allowed", settings(false, "FIRM_DRIVE"), true, "none"],
    ["ask each time", settings(true, "ASK"), true, "ask"],
    ["ask each time, sample", settings(true, "ASK"), false, "ask"],
    ["firm drive, live", settings(true, "FIRM_DRIVE"), true, "drive"],
    ["firm drive, sample: the sample service decides", settings(true, "FIRM_DRIVE"), false, "none"],
    ["service", settings(true, "HALVANTO"), true, "none"],
    ["settings not loaded", null, true, "none"],
  ] as const)("%s", (_, given, live, plan) => {
    expect(locationPlan(given, live)).toBe(plan);
  });

  test.each([
    ["ask", "FIRM_DRIVE", "FIRM_DRIVE"],
    ["ask", "HALVANTO", "HALVANTO"],
    ["drive", "HALVANTO", "FIRM_DRIVE"],
    ["none", "FIRM_DRIVE", undefined],
  ] as const)("plan %s with %s asked for sends %s", (plan, asked, sent) => {
    expect(chosenLocation(plan, asked)).toBe(sent);
  });
});
