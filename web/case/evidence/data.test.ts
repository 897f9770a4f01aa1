// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { contractBridge, takeViolations } from "../../../tests/web/evidenceContract";
import { withBridge } from "../../../tests/web/fakeBridge";
import { sampleEvidenceItem, sampleEvidenceList } from "../../api/sample/evidence";

// The live reads of the section, held to the contract, and the display
// records made from them.

beforeEach(() => localStorage.clear());
afterEach(() => expect(takeViolations()).toEqual([]));

describe("live reads", () => {
  test("the list is read page by page with queries the service takes, then made into display records", async () => {
    const rows = sampleEvidenceList("meridian").items;
    const bridge = contractBridge((call) => {
      const path = String(call.args?.path);
      const cursor = new URLSearchParams(path.slice(path.indexOf("?") + 1)).get("cursor");
      return cursor === null ? { items: rows.slice(0, 30), nextCursor: "c30", total: 48 } : { items: rows.slice(30), nextCursor: null, total: 48 };
    });
    const { backend } = await withBridge(bridge, () => import("../../shell/backend"));
    const { toEvidenceItem } = await import("./records");
    localStorage.setItem("hv.backend", "live");
    const page = await backend().evidence("meridian", {});
    expect(bridge.calls).toHaveLength(2);
    expect(page.items.map(toEvidenceItem)[0]).toEqual({
      id: "msc-000101",
      code: "MSC-000101",
      title: "Supply Agreement, executed",
      custodian: "Renata Okafor",
      evidenceType: "CONTRACT",
      privilege: "NON_PRIVILEGED",
      productionStatus: "ATTORNEY_APPROVED",
      dateCreated: "2021-03-02T00:00:00Z",
      location: "FIRM_DRIVE",
      path: "Evidence/MSC-000101 Supply Agreement, executed.pdf",
      mimeType: "application/pdf",
      version: null,
    });
  });

  test("an item's detail keeps its version, links, family and notes", async () => {
    const bridge = contractBridge(() => ({ ...sampleEvidenceItem("meridian", "msc-000101")!, version: "12", integrityOk: null }));
    const { backend } = await withBridge(bridge, () => import("../../shell/backend"));
    const { toEvidenceRecord } = await import("./records");
    localStorage.setItem("hv.backend", "live");
    const record = toEvidenceRecord(await backend().evidenceItem("meridian", "msc 1"));
    expect(bridge.calls[0]!.args).toEqual({ method: "GET", path: "/api/v1/matters/meridian/evidence/msc%201", body: null });
    expect(record).toMatchObject({ version: "12", integrityOk: null, familyMembers: [] });
    expect(record.links.people.map((p) => p.fullName)).toEqual(["Renata Okafor", "Paul Iverson"]);
    expect(record.annotations).toHaveLength(2);
  });
});
