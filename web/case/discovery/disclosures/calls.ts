import type { OkAnswer } from "../../../api/common";
import type { Disclosure } from "../../../api/discovery";
import type { DisclosureEntries } from "../../../api/sample/discovery-disclosures";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";
import { disclosureDraft, type DisclosureView } from "./adapt";

// The disclosures reads: live, the service's answer is the one draft; the
// sample holds four, whose people and documents can be added and removed.

const sample = () => import("../../../api/sample/discovery-disclosures");
const at = encodeURIComponent;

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

/** The custodian a new document starts from: the sample client's short name. */
const defaultCustodian = async (): Promise<string> => (await sample()).sampleClientShortName;

export const disclosureReads = { disclosures, disclosure, defaultCustodian };

/** A disclosure's people or documents. */
export type EntryKind = keyof DisclosureEntries;
export type EntryOf<K extends EntryKind> = DisclosureEntries[K];

export const disclosureWrites = {
  /** Adds an entry: the body is the entry without its id, which the sample keeps. */
  add: <K extends EntryKind>(matterId: string, id: string, what: K, entry: EntryOf<K>): Promise<OkAnswer> => {
    const body: Partial<EntryOf<K>> = { ...entry };
    delete body.id;
    return apiWrite("POST", matterPath(matterId, `/disclosures/${at(id)}/${what}`), body, async () => (await sample()).sampleAddDisclosureEntry(matterId, id, what, entry));
  },
  remove: (matterId: string, id: string, what: EntryKind, entryId: string): Promise<OkAnswer> =>
    apiWrite("DELETE", matterPath(matterId, `/disclosures/${at(id)}/${what}/${at(entryId)}`), {}, async () => (await sample()).sampleRemoveDisclosureEntry(matterId, id, what, entryId)),
};
