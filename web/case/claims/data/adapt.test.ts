import { describe, expect, test } from "vitest";
import type { Issue } from "../../../api/claims-issues";
import { issue, mergeById, normaliseEntityType, readableEntityType } from "./adapt";

const raw = (entityType: string, rest: Partial<Issue> = {}): Issue => ({
  id: "i1",
  code: "ISS-01",
  kind: "OTHER",
  entityType,
  entityId: "x1",
  entityLabel: null,
  countNumber: null,
  title: "T",
  severity: "LOW",
  status: "OPEN",
  raisedBy: "A",
  createdAt: "2024-09-01T00:00:00Z",
  ...rest,
});

describe("issue entities", () => {
  test.each([
    ["matter", "MATTER"],
    ["FACT", "FACT"],
    ["evidence", "EVIDENCE"],
    ["person", "PERSON"],
    ["pleading", "PLEADING"],
    ["PLEADING_PARAGRAPH", "PLEADING"],
    ["count", "COUNT"],
    ["damageItem", "DAMAGE"],
    ["damage", "DAMAGE"],
    ["productionset", "PRODUCTION"],
    ["production_set", "PRODUCTION"],
    ["Production Set", "PRODUCTION"],
    ["request", "REQUEST"],
    ["discoverySet", "REQUEST"],
    ["DISCOVERY_ITEM", "REQUEST"],
    ["transaction", "MATTER"],
  ])("%s is %s", (type, normal) => {
    expect(normaliseEntityType(type)).toBe(normal);
  });

  test("without a label the raw type is made readable; a matter has none", () => {
    expect(readableEntityType("productionSet")).toBe("Production set");
    expect(readableEntityType("DISCOVERY_ITEM")).toBe("Discovery item");
    expect(issue(raw("productionSet")).entityLabel).toBe("Production set");
    expect(issue(raw("Matter")).entityLabel).toBeNull();
    expect(issue(raw("fact", { entityLabel: "Fact 4" })).entityLabel).toBe("Fact 4");
  });

  test("a count's entity id is its number as text", () => {
    expect(issue(raw("count", { entityId: "c-1", countNumber: 3 })).entityId).toBe("3");
    expect(issue(raw("count", { entityId: "c-1", countNumber: null })).entityId).toBeNull();
    expect(issue(raw("fact", { entityId: "f4", countNumber: 3 })).entityId).toBe("f4");
  });
});

describe("merging lists", () => {
  test("an issue listed as open and again, through a stale page, as resolved keeps the open list's position", () => {
    const open = [{ id: "a" }, { id: "b" }, { id: "c" }];
    const resolved = [{ id: "d" }, { id: "b" }];
    const closed = [{ id: "e" }, { id: "d" }];
    expect(mergeById([open, resolved, closed]).map((i) => i.id)).toEqual(["a", "b", "c", "d", "e"]);
  });
});
