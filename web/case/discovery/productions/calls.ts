import type { ItemList } from "../../../api/common";
import type { OkAnswer } from "../../../api/common";
import type { BatesAssign, ProductionAdd, ProductionDetail, ProductionList, ProductionProduce } from "../../../api/discovery";
import type { EvidenceRow } from "../../../api/evidence";
import { backend } from "../../../shell/backend";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";
import { conflict, stampProduction } from "./bates";
import { productionRow, productionSet, type ProductionRow } from "./adapt";
import { productionProblem } from "./readiness";

// The productions reads and the stamp and produce writes. In sample mode the
// stamping and readiness rules of this client answer, as the service would.

const sample = () => import("../../../api/sample/discovery-productions");
const at = encodeURIComponent;

async function productions(matterId: string): Promise<ItemList<ProductionRow>> {
  const list = await apiGet<ProductionList>(matterPath(matterId, "/productions"), async () => (await sample()).sampleProductionList(matterId));
  return { items: list.items.map(productionRow), total: list.total };
}

async function production(matterId: string, id: string) {
  return productionSet(await apiGet<ProductionDetail>(matterPath(matterId, `/productions/${at(id)}`), async () => (await sample()).sampleProductionDetail(matterId, id)));
}

/** The matter's evidence, which documents are added from. */
const vault = async (matterId: string): Promise<EvidenceRow[]> => (await backend().evidence(matterId, {})).items;

export const productionReads = { productions, production, vault };

/** A sample production and the whole matter's, as the rules read them. */
async function sampleMatter(matterId: string, id: string) {
  const s = await sample();
  const record = s.sampleProductionDetail(matterId, id);
  if (!record) throw { status: 404, code: "not_found", message: "Not found." };
  return { s, record, all: s.sampleProductionsOf(matterId).map(productionSet) };
}

export const productionWrites = {
  /** Adds evidence; the answer's items are what was added (evidence already in the set is not). */
  addDocuments: async (matterId: string, id: string, rows: readonly EvidenceRow[]): Promise<{ items: { id: string }[] }> => {
    const body: ProductionAdd = { evidenceIds: rows.map((r) => r.id) };
    return apiWrite("POST", matterPath(matterId, `/productions/${at(id)}/items`), body, async () => (await sample()).sampleAddProductionItems(matterId, id, rows));
  },
  removeDocument: (matterId: string, id: string, itemId: string): Promise<OkAnswer> =>
    apiWrite("DELETE", matterPath(matterId, `/productions/${at(id)}/items/${at(itemId)}`), {}, async () => (await sample()).sampleRemoveProductionItem(matterId, id, itemId)),
  stamp: (matterId: string, id: string, body: Required<BatesAssign>): Promise<unknown> =>
    apiWrite("POST", matterPath(matterId, `/productions/${at(id)}/stamp`), body, async () => {
      const { s, record, all } = await sampleMatter(matterId, id);
      const stamped = stampProduction(productionSet(record), all, body.prefix, body.width, body.start);
      const items = record.items.map((i) => {
        const n = stamped.items.find((x) => x.id === i.id)!;
        return { ...i, batesBegin: n.batesBegin, batesEnd: n.batesEnd };
      });
      return s.sampleStoreProduction(matterId, { ...record, items, batesBegin: stamped.batesBegin, batesEnd: stamped.batesEnd });
    }),
  produce: (matterId: string, id: string, body: ProductionProduce): Promise<unknown> =>
    apiWrite("POST", matterPath(matterId, `/productions/${at(id)}/produce`), body, async () => {
      const { s, record } = await sampleMatter(matterId, id);
      if (record.producedAt) throw conflict("This set has been produced already.");
      const problem = productionProblem(productionSet(record));
      if (problem) throw conflict(problem);
      return s.sampleStoreProduction(matterId, { ...record, producedAt: `${body.producedAt}T12:00:00Z` });
    }),
};
