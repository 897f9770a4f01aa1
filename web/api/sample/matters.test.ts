// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { capabilities } from "../enums";
import { MatterDetailSchema, MatterListSchema, type MatterSummary } from "../matters";
import { FirmChoiceListSchema } from "../firm";
import { MeSchema } from "../session";
import {
  builtInMatters,
  rememberSampleMatter,
  sampleBadges,
  sampleCaseMatterId,
  sampleMatterDetail,
  sampleMatterList,
} from "./matters";
import { sampleFirmChoices, sampleMe } from "./user";

const created: MatterSummary = {
  id: "sample-harbor-lease-m0abc",
  name: "Harbor Lease",
  caption: "Harbor Lease",
  court: null,
  caseNumber: null,
  practiceArea: "REAL_ESTATE",
  role: "LEAD_ATTORNEY",
  closedAt: null,
  firm: { id: "firm-sample", name: "Hollis & Brandt LLP" },
};

beforeEach(() => localStorage.clear());

describe("sample answers follow the contract", () => {
  test("the user, the firms, the list and every detail", () => {
    rememberSampleMatter(created);
    MeSchema.parse(sampleMe);
    FirmChoiceListSchema.parse(sampleFirmChoices());
    MatterListSchema.parse({ matters: sampleMatterList() });
    for (const matter of sampleMatterList()) MatterDetailSchema.parse(sampleMatterDetail(matter.id));
  });
});

describe("sample matters", () => {
  test("four built-in matters, the first the full case and the last closed", () => {
    expect(builtInMatters.map((m) => [m.practiceArea, m.role, m.closedAt !== null])).toEqual([
      ["LITIGATION", "LEAD_ATTORNEY", false],
      ["LITIGATION", "ATTORNEY", false],
      ["LITIGATION", "ATTORNEY", false],
      ["COMMERCIAL_CONTRACTS", "LEAD_ATTORNEY", true],
    ]);
    expect(builtInMatters[0]!.id).toBe(sampleCaseMatterId);
    for (const m of builtInMatters) expect(m.id).toMatch(/^[a-z]+$/);
  });

  test("an unknown id yields the first built-in matter's detail", () => {
    const detail = sampleMatterDetail("nothing-like-this");
    expect(detail.id).toBe(sampleCaseMatterId);
    expect(detail.capabilities).toEqual([...capabilities]);
    expect(detail.badges).toEqual({ evidence: 48, unresolved: 2, gaps: 9, affidavits: 1, review: 6, tasks: 4, deadlines: 2 });
    expect(detail.judge).not.toBeNull();
  });

  test("the closed matter grants only its four read capabilities", () => {
    const detail = sampleMatterDetail("kestrel");
    expect(detail.capabilities).toEqual(["matter.read", "evidence.download", "workproduct.read", "authority.read"]);
    expect(detail.standing).toEqual({ firm: "ok", readOnlyUntil: null, suspended: false, closed: true, moduleHeld: true });
    expect(detail.badges.gaps).toBe(1);
    expect(detail.description).toBeNull();
  });

  test("a stored matter follows the built-in ones with zero badges and every capability", () => {
    rememberSampleMatter(created);
    rememberSampleMatter({ ...created, name: "Harbor Lease (renamed)" });
    const list = sampleMatterList();
    expect(list).toHaveLength(5);
    expect(list[4]!.name).toBe("Harbor Lease (renamed)");
    const detail = sampleMatterDetail(created.id);
    expect(detail.capabilities).toHaveLength(42);
    expect(Object.values(detail.badges).every((n) => n === 0)).toBe(true);
  });

  test("the review badge follows the review counter", () => {
    sampleBadges.review = 2;
    expect(sampleMatterDetail(sampleCaseMatterId).badges.review).toBe(2);
    sampleBadges.review = 6;
  });

  test.each(["{not json", '{"id":"x"}', "[1, null, {\"name\": 3}]"])("a stored value %s counts as no matters", (raw) => {
    localStorage.setItem("hv.sample.opened", raw);
    expect(sampleMatterList()).toHaveLength(4);
  });
});
