import { QueryClient, type QueryKey } from "@tanstack/react-query";
import { describe, expect, test } from "vitest";
import { claimsQueries } from "../../web/case/claims/data/reads";
import { evidenceQueries } from "../../web/case/evidence/data";
import { viewerQueries } from "../../web/case/evidence/viewer/queries";
import { driveQueries } from "../../web/shell/drive/queries";
import { matterQueries, userQueries } from "../../web/shell/queries";
import { matterKey } from "../../web/shell/queryKeys";

// The query modules' keys as a refresh meets them: a family's prefix reaches
// its own queries only (an evidence edit fetches no file again), the matter's
// prefix every family of that matter and nothing of another.

const m = "m1";
const file = { id: "e1", path: "Evidence/a.docx", sha256: "0".repeat(64) };
const cached: Record<string, QueryKey> = {
  detail: matterQueries.detail(m).queryKey,
  filesSettings: driveQueries.filesSettings(m).queryKey,
  evidenceList: evidenceQueries.list(m).queryKey,
  evidenceItem: evidenceQueries.item(m, "e1").queryKey,
  serviceFile: viewerQueries.serviceFile(m, "e1", "pdf").queryKey,
  driveOpen: viewerQueries.driveOpen(m, file, "/cases/m1").queryKey,
  driveText: viewerQueries.driveText(m, file, "/cases/m1").queryKey,
  counts: claimsQueries.counts(m).queryKey,
  fact: claimsQueries.fact(m, "f1").queryKey,
  otherMatter: evidenceQueries.list("m2").queryKey,
  caseList: userQueries.matters().queryKey,
};

async function invalidatedBy(prefix: QueryKey): Promise<string[]> {
  const client = new QueryClient();
  for (const key of Object.values(cached)) client.setQueryData(key, {});
  await client.invalidateQueries({ queryKey: prefix });
  return Object.keys(cached).filter((name) => client.getQueryState(cached[name]!)!.isInvalidated);
}

describe("query families", () => {
  test.each([
    ["an evidence write", evidenceQueries.all(m), ["evidenceList", "evidenceItem"]],
    ["a claims write", claimsQueries.all(m), ["counts", "fact"]],
    [
      "the whole matter",
      matterKey(m),
      ["detail", "filesSettings", "evidenceList", "evidenceItem", "serviceFile", "driveOpen", "driveText", "counts", "fact"],
    ],
  ])("%s refreshes what it should and nothing else", async (_, prefix, expected) => {
    expect(await invalidatedBy(prefix)).toEqual(expected);
  });
});
