// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test, vi } from "vitest";
import { disclosureAnswer } from "../../../../tests/web/disclosureAnswer";
import { fakeBridge, withBridge } from "../../../../tests/web/fakeBridge";
import { DisclosureSchema } from "../../../api/discovery";
import {
  resetSampleDisclosures,
  sampleAddDisclosureEntry,
  sampleDisclosureDetail,
  sampleDisclosureList,
  sampleRemoveDisclosureEntry,
} from "../../../api/sample/discovery-disclosures";
import { toasts } from "../../../shell/stores/toasts";
import { undo, undoStack } from "../../../shell/stores/undo";
import { discoveryOperations } from "../operations";
import { discoveryQueries } from "../queries";
import { documentsOf, peopleOf, removableTogether } from "./entries";
import { disclosureOperations } from "./operations";

// The disclosures' people and documents across disclosures, and adding and removing them on the sample backend.

const m = "meridian";
const ops = () => disclosureOperations(m, discoveryOperations(m, new QueryClient()));
const labels = () => undoStack.get().map((o) => o.label);

beforeEach(() => {
  localStorage.clear();
  resetSampleDisclosures();
  undoStack.set([]);
  toasts.set([]);
});

describe("the cross lists", () => {
  test("people of every disclosure by name, each with the disclosure it came from; documents in disclosure order", () => {
    const all = sampleDisclosureList(m);
    const people = peopleOf(all);
    expect(people.map((p) => p.name)).toEqual(["Dr. Miriam Feld", "Karim Haddad", "Lena Marsh", "Paul Iverson", "Renata Okafor", "Simone Delacroix"]);
    expect(people.find((p) => p.name === "Paul Iverson")!.disclosure).toEqual({ id: "disc-2", title: "Defendants’ Initial Disclosures", direction: "RECEIVED" });
    expect(documentsOf(all).map((d) => d.key)).toEqual(["disc-1/dd-1", "disc-1/dd-2", "disc-2/dd-3", "disc-3/dd-4", "disc-4/dd-5"]);
  });

  const served = { id: "disc-1", title: "A", direction: "SERVED" } as const;
  const other = { id: "disc-3", title: "B", direction: "SERVED" } as const;
  const received = { id: "disc-2", title: "C", direction: "RECEIVED" } as const;
  test.each([
    ["nothing picked", [], false],
    ["entries of one served disclosure", [served, served], true],
    ["entries of two disclosures", [served, other], false],
    ["an entry of a received disclosure", [received], false],
  ] as const)("removable together: %s", (_, disclosures, expected) => {
    expect(removableTogether(disclosures.map((disclosure) => ({ disclosure }))) !== null).toBe(expected);
  });
});

describe("disclosure entries", () => {
  const disclosure = { id: "disc-3", title: "Plaintiff’s First Supplemental Disclosures" };

  test("an added person is counted; undo removes it", async () => {
    await ops().add(disclosure, "people", { id: "dp-x", name: "Tomas Reyes", role: "Warehouse lead", contact: null, subjects: "Receipt of the returned pallets", witnessId: null });
    expect(labels()).toEqual(["Added Tomas Reyes to Plaintiff’s First Supplemental Disclosures"]);
    expect(sampleDisclosureDetail(m, "disc-3")!.people).toBe(2);
    await undo();
    expect(sampleDisclosureDetail(m, "disc-3")!.peopleList.map((p) => p.id)).toEqual(["dp-6"]);
  });

  test("removing several names their number; undo adds each back and recounts", async () => {
    const d = sampleDisclosureDetail(m, "disc-1")!;
    await ops().remove(d, "documents", d.documentList);
    expect(labels()).toEqual(["Removed 2 documents from Plaintiff’s Initial Disclosures"]);
    expect(sampleDisclosureDetail(m, "disc-1")!.documents).toBe(0);
    await undo();
    expect(sampleDisclosureDetail(m, "disc-1")!.documentList.map((x) => x.id)).toEqual(["dd-1", "dd-2"]);
    await ops().remove(d, "people", [d.peopleList[0]!]);
    expect(labels().at(-1)).toBe("Removed Renata Okafor from Plaintiff’s Initial Disclosures");
  });

  // Each entry is removed on its own: one removed elsewhere meanwhile is refused, the other goes all the same.
  test("removing entries of which one is refused reads the disclosures again and fails", async () => {
    const d = sampleDisclosureDetail(m, "disc-1")!;
    expect(d.documentList.map((x) => x.id)).toEqual(["dd-1", "dd-2"]);
    sampleRemoveDisclosureEntry(m, "disc-1", "documents", "dd-2");
    const client = new QueryClient();
    const invalidate = vi.spyOn(client, "invalidateQueries");
    expect(await disclosureOperations(m, discoveryOperations(m, client)).remove(d, "documents", d.documentList)).toBe(false);
    expect(undoStack.get()).toEqual([]);
    expect(toasts.get().at(-1)!.tone).toBe("error");
    expect(sampleDisclosureDetail(m, "disc-1")!.documentList).toEqual([]);
    expect(invalidate.mock.calls.map(([filters]) => filters?.queryKey)).toEqual([discoveryQueries.all(m)]);
  });

  test("the sample refuses to change the other side's disclosure", () => {
    expect(() => sampleAddDisclosureEntry(m, "disc-2", "people", { id: "dp-y", name: "X", role: "", contact: null, subjects: "Y", witnessId: null })).toThrow(expect.objectContaining({ status: 409 }));
  });
});

describe("the export, live", () => {
  const answer = disclosureAnswer({
    people: [{ name: "A. Witness", contact: "", subjects: "=Deliveries" }],
    damages: [{ category: "Unpaid", theory: "Contract", amount: "about $5,000", computation: "-5 per day", support: "" }],
    insurance: [{ description: "General liability", party: null, status: "DOES_NOT_EXIST" }],
  });

  test("reads the disclosure afresh and saves it where the dialog says, its formula-like cells made text", async () => {
    localStorage.setItem("hv.backend", "live");
    expect(DisclosureSchema.safeParse(answer).success).toBe(true);
    const bridge = fakeBridge((call) => (call.name === "api_request" ? answer : call.name === "dialog.save" ? "/tmp/Initial disclosures.csv" : null));
    const [run, mod] = await withBridge(bridge, () => Promise.all([import("../operations"), import("./operations")]));
    const stale = { ...sampleDisclosureList(m)[0]!, id: "draft", title: "Stale" };
    expect(await mod.disclosureOperations("m 1", run.discoveryOperations("m 1", new QueryClient())).export(stale)).toBe(true);
    expect(bridge.calls.map((c) => c.name)).toEqual(["api_request", "dialog.save", "save_text_file"]);
    expect(bridge.calls[0]!.args).toMatchObject({ method: "GET", path: "/api/v1/matters/m%201/disclosures" });
    expect(bridge.calls[1]!.args).toEqual({ defaultPath: "Initial disclosures.csv", filters: [{ name: "CSV", extensions: ["csv"] }] });
    expect((bridge.calls[2]!.args as { text: string }).text.split("\n")).toEqual([
      "Initial disclosures",
      "Rule 26(a)(1) · draft",
      "",
      "A. Individuals likely to have discoverable information",
      "Name,Role,Contact,Subjects of information",
      "A. Witness,,,'=Deliveries",
      "",
      "B. Documents",
      "Description,Category,Custodian,Range,Evidence",
      "",
      "C. Damages computation",
      "Category,Amount,Computation,Evidence",
      "Unpaid,,'-5 per day,",
      "",
      "D. Insurance agreements",
      "Agreement,Party,Status",
      "General liability,,None",
      "",
    ]);
  });
});
