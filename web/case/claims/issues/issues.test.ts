import { describe, expect, test, vi } from "vitest";
import type { IssueView } from "../data/model";
import { concerningTarget, issueWindowTitle, newIssueFields } from "./issueDisplay";
import { issueMenu } from "./IssuesSection";
import { resolveTitle } from "./ResolveIssuesSheet";

const issue = (id: string, status: IssueView["status"], rest: Partial<IssueView> = {}): IssueView => ({
  id,
  code: `ISS-${id}`,
  kind: "OTHER",
  entityType: "MATTER",
  entityId: null,
  entityLabel: null,
  title: `Title ${id}`,
  severity: "LOW",
  status,
  raisedBy: "A",
  createdAt: "2024-09-01T00:00:00Z",
  ...rest,
});

describe("issue menu", () => {
  test("two open issues and a resolved one offer Resolve 2… and Reopen; the sheet is titled Resolve 2 issues", () => {
    const resolve = vi.fn();
    const reopen = vi.fn();
    const picked = [issue("01", "OPEN"), issue("02", "IN_PROGRESS"), issue("03", "RESOLVED")];
    const entries = issueMenu(picked, true, resolve, reopen);
    expect(entries.map((e) => (e === "sep" ? "sep" : e.label))).toEqual(["Resolve 2…", "Reopen", "sep", "Copy 3 Issues"]);
    (entries[0] as { onSelect: () => void }).onSelect();
    expect(resolve.mock.calls[0]![0].map((i: IssueView) => i.id)).toEqual(["01", "02"]);
    expect(resolveTitle(resolve.mock.calls[0]![0])).toBe("Resolve 2 issues");
    expect(resolveTitle([issue("01", "OPEN")])).toBe("Resolve ISS-01");
    expect(resolveTitle([issue("01", "OPEN", { code: "" })])).toBe("Resolve Title 01");
  });

  test("without the permission only copying is offered; copies are window titles", () => {
    const entries = issueMenu([issue("01", "OPEN", { code: "" })], false, vi.fn(), vi.fn());
    expect(entries.map((e) => (e === "sep" ? "sep" : e.label))).toEqual(["Copy Issue"]);
    expect(issueWindowTitle(issue("01", "OPEN"))).toBe("ISS-01 · Title 01");
  });
});

describe("new issues", () => {
  test("a title of 400 characters is saved with its first 300, never half a character", () => {
    const title = `${"x".repeat(299)}😀${"y".repeat(100)}`;
    const fields = newIssueFields({ title: `  ${title}  `, note: "  why  ", kind: "OTHER", severity: "MEDIUM" });
    expect([...fields.title]).toHaveLength(300);
    expect(fields.title.endsWith("😀")).toBe(true);
    expect(fields.note).toBe("why");
  });
});

describe("what an issue concerns", () => {
  const ctx = () => ({ openItem: vi.fn(), openArea: vi.fn() });

  test.each([
    ["EVIDENCE", "msc-000300", "MSC-000300", ["item", "evidence", "msc-000300", "MSC-000300"]],
    ["FACT", "f4", "Fact 4", ["item", "fact", "f4", "Fact 4"]],
    ["PERSON", "w-haddad", "Karim Haddad", ["item", "witness", "w-haddad", "Karim Haddad"]],
    ["COUNT", "1", "Count I", ["item", "count", "1", "Count I"]],
    ["PRODUCTION", "prod-2", "Production set", ["area", "productions"]],
    ["REQUEST", null, "Request", ["area", "requests"]],
    ["PLEADING", "complaint-41", "Complaint ¶ 41", ["area", "pleadings"]],
    ["DAMAGE", null, "Damage", ["area", "damages"]],
  ] as const)("%s opens %j", (entityType, entityId, entityLabel, expected) => {
    const c = ctx();
    concerningTarget({ entityType, entityId, entityLabel }, c)!();
    if (expected[0] === "item") expect(c.openItem).toHaveBeenCalledWith(...expected.slice(1));
    else expect(c.openArea).toHaveBeenCalledWith(expected[1]);
  });

  test("the matter, or an item without an id, opens nothing", () => {
    expect(concerningTarget({ entityType: "MATTER", entityId: null, entityLabel: null }, ctx())).toBeNull();
    expect(concerningTarget({ entityType: "FACT", entityId: null, entityLabel: "Fact" }, ctx())).toBeNull();
  });
});
