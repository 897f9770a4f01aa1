import type { Disclosure } from "../../../api/discovery";
import { apiGet, matterPath } from "../../../shell/request";
import { disclosureDraft, type DisclosureView } from "./adapt";

// The disclosures reads: live, the service's answer is the one draft; the sample holds four.

const sample = () => import("../../../api/sample/discovery-disclosures");

async function disclosures(matterId: string): Promise<{ items: DisclosureView[]; total: number }> {
  const answer = await apiGet<Disclosure | DisclosureView[]>(matterPath(matterId, "/disclosures"), async () => (await sample()).sampleDisclosureList(matterId));
  const items = Array.isArray(answer) ? answer : [disclosureDraft(answer)];
  return { items, total: items.length };
}

async function disclosure(matterId: string, id: string): Promise<DisclosureView> {
  const found = (await disclosures(matterId)).items.find((d) => d.id === id);
  if (!found) throw { status: 404, code: "not_found", message: "Not found." };
  return found;
}

export const disclosureReads = { disclosures, disclosure };
