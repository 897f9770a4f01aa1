import { describe, expect, test } from "vitest";
import { MatterCreateSchema } from "../../api/new-matter";
import { detailsComplete, emptyCaseFields, formRequest, pleadingRequest, type FormValues } from "./requests";

const blankForm: FormValues = {
  practiceArea: "LITIGATION",
  name: " Harbor v. Calder ",
  client: "Acme, Inc.",
  caption: "",
  court: " ",
  caseNumber: "",
  prefix: "",
  filed: "",
};

describe("the bodies that create a matter", () => {
  test.each([
    ["blank optionals are left out; the prefix comes from the client", blankForm, { from: "form", practiceArea: "LITIGATION", name: "Harbor v. Calder", newClient: "Acme, Inc.", evidencePrefix: "ACME" }],
    [
      "filled optionals are sent trimmed; an entered prefix wins",
      { ...blankForm, caption: " Harbor v. Calder ", court: "Superior Court", caseNumber: "25-CV-1", prefix: "hb-1", filed: "2025-03-04" },
      {
        from: "form",
        practiceArea: "LITIGATION",
        name: "Harbor v. Calder",
        newClient: "Acme, Inc.",
        evidencePrefix: "HB-1",
        caption: "Harbor v. Calder",
        court: "Superior Court",
        caseNumber: "25-CV-1",
        filedAt: "2025-03-04",
      },
    ],
  ])("%s", (_, values, body) => {
    const request = formRequest(values);
    expect(request).toEqual(body);
    expect(() => MatterCreateSchema.parse(request)).not.toThrow();
    for (const never of ["judge", "courtId", "clientId", "description"]) expect(request).not.toHaveProperty(never);
  });

  test("a pleading's body carries the seven case fields and the side", () => {
    const fields = { ...emptyCaseFields, name: "A v. B", plaintiffs: "A; A2", defendants: " B ", juryDemand: true };
    const request = pleadingRequest(fields, "DEFENDANT");
    expect(request).toEqual({ from: "pleading", name: "A v. B", plaintiffs: "A; A2", defendants: "B", side: "DEFENDANT", court: "", caseNumber: "", judge: "", juryDemand: true });
    expect(() => MatterCreateSchema.parse(request)).not.toThrow();
  });

  test.each([
    [{ name: "A v. B", plaintiffs: "A", defendants: "B" }, true],
    [{ name: " ", plaintiffs: "A", defendants: "B" }, false],
    [{ name: "A v. B", plaintiffs: "", defendants: "B" }, false],
    [{ name: "A v. B", plaintiffs: "A", defendants: "  " }, false],
  ])("details %j complete: %s", (patch, complete) => {
    expect(detailsComplete({ ...emptyCaseFields, ...patch })).toBe(complete);
  });
});
