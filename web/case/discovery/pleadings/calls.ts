import type { ItemList, LinkRef, OkAnswer } from "../../../api/common";
import type { FactMatrix, PleadingDetail, PleadingList, ResponseClear, ResponseMatrix, ResponseSet } from "../../../api/pleadings";
import type { ResponseKind } from "../../../api/enums";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";
import { matrixPair, matrixRows, pleadingDetail, pleadingRow, responseRows } from "./adapt";
import type { PleadingDetailView, PleadingRow, ResponseMatrixView, ResponseRow } from "./model";

// Every pleadings read and write with its sample builder.

const sample = () => import("../../../api/sample/pleadings");
const at = encodeURIComponent;

async function pleadings(matterId: string): Promise<ItemList<PleadingRow>> {
  const list = await apiGet<PleadingList>(matterPath(matterId, "/pleadings"), async () => (await sample()).samplePleadingList(matterId));
  return { items: list.items.map(pleadingRow), total: list.total };
}

async function pleading(matterId: string, id: string): Promise<PleadingDetailView> {
  return pleadingDetail(await apiGet<PleadingDetail>(matterPath(matterId, `/pleadings/${at(id)}`), async () => (await sample()).samplePleadingDetail(matterId, id)));
}

const responseMatrix = (matterId: string) => apiGet<ResponseMatrix>(matterPath(matterId, "/pleadings/responses"), async () => (await sample()).sampleResponseMatrix(matterId));

async function matrix(matterId: string): Promise<ResponseMatrixView> {
  const pair = matrixPair((await pleadings(matterId)).items);
  if (!pair) return { complaint: null, answer: null, items: [], total: 0 };
  const [responses, complaint, facts] = await Promise.all([
    responseMatrix(matterId),
    pleading(matterId, pair.complaint.id),
    apiGet<FactMatrix>(matterPath(matterId, "/pleadings/matrix"), async () => (await sample()).sampleFactMatrix(matterId)),
  ]);
  const items = matrixRows(complaint, pair.answer.id, responses, facts);
  return { complaint: { id: pair.complaint.id, label: pair.complaint.title }, answer: { id: pair.answer.id, label: pair.answer.title }, items, total: items.length };
}

async function responses(matterId: string): Promise<ItemList<ResponseRow>> {
  const items = responseRows(await responseMatrix(matterId));
  return { items, total: items.length };
}

export const pleadingReads = { pleadings, pleading, matrix, responses };

const paragraphPath = (matterId: string, pleadingId: string, paragraphId: string, rest: string) =>
  matterPath(matterId, `/pleadings/${at(pleadingId)}/paragraphs/${at(paragraphId)}${rest}`);

export const pleadingWrites = {
  setResponse: (matterId: string, pleadingId: string, paragraphId: string, answerId: string, kind: ResponseKind, note: string | null): Promise<OkAnswer> => {
    const body: ResponseSet = { answerId, kind, note };
    return apiWrite("PUT", paragraphPath(matterId, pleadingId, paragraphId, "/response"), body, async () => (await sample()).sampleSetResponse(matterId, pleadingId, paragraphId, body));
  },
  /** The service takes the answer whose response goes from the body; the query names it too. */
  clearResponse: (matterId: string, pleadingId: string, paragraphId: string, answerId: string): Promise<OkAnswer> => {
    const body: ResponseClear = { answerId };
    return apiWrite("DELETE", paragraphPath(matterId, pleadingId, paragraphId, `/response?answerId=${at(answerId)}`), body, async () =>
      (await sample()).sampleClearResponse(matterId, pleadingId, paragraphId),
    );
  },
  /** Links a count (its number) or a fact (its id); `on` false unlinks. */
  link: (matterId: string, pleadingId: string, paragraphId: string, what: "counts" | "facts", ref: LinkRef, on: boolean): Promise<OkAnswer> => {
    const sampleLink = async () => (await sample()).sampleLink(matterId, pleadingId, paragraphId, what, ref.id, on);
    if (!on) return apiWrite("DELETE", paragraphPath(matterId, pleadingId, paragraphId, `/${what}/${at(ref.id)}`), {}, sampleLink);
    const body = what === "counts" ? { countNumber: Number(ref.id) } : { factId: ref.id };
    return apiWrite("POST", paragraphPath(matterId, pleadingId, paragraphId, `/${what}`), body, sampleLink);
  },
};
