import type { ItemList } from "../../../api/common";
import type { BatesAssign, ProductionDetail, ProductionList, ProductionProduce } from "../../../api/discovery";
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

export const productionReads = { productions, production };

/** A sample production and the whole matter's, as the rules read them. */
async function sampleMatter(matterId: string, id: string) {
  const s = await sample();
  const record = s.sampleProductionDetail(matterId, id);
  if (!record) throw { status: 404, code: "not_found", message: "Not found." };
  return { s, record, all: s.sampleProductionsOf(matterId).map(productionSet) };
}

export const productionWrites = {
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
