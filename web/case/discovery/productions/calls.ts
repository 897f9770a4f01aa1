import { conflict, stampProduction } from "../../../api/bates";
import type { ItemList, OkAnswer } from "../../../api/common";
import type { BatesAssign, ProductionAdd, ProductionCreate, ProductionDetail, ProductionList, ProductionProduce, ProductionWithhold } from "../../../api/discovery";
import type { EvidenceRow } from "../../../api/evidence";
import type { LogEdit, WithholdPrivilege } from "../../../api/production-sets";
import { backend } from "../../../shell/backend";
import { backendKind } from "../../../shell/backendChoice";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";
import { discoveryId } from "../shared";
import { productionRow, productionSet, type ProductionRow, type ProductionView } from "./adapt";
import { productionProblem } from "./readiness";

// The productions reads and writes. In sample mode the stamping and
// readiness rules of this client answer, as the service would.

const sample = () => import("../../../api/sample/discovery-productions");
const at = encodeURIComponent;
const setPath = (matterId: string, id: string, rest = "") => matterPath(matterId, `/productions/${at(id)}${rest}`);

async function productions(matterId: string): Promise<ItemList<ProductionRow>> {
  const list = await apiGet<ProductionList>(matterPath(matterId, "/productions"), async () => (await sample()).sampleProductionList(matterId));
  return { items: list.items.map(productionRow), total: list.total };
}

async function production(matterId: string, id: string) {
  return productionSet(await apiGet<ProductionDetail>(setPath(matterId, id), async () => (await sample()).sampleProductionDetail(matterId, id)));
}

/** The matter's evidence, which documents are added from. */
const vault = async (matterId: string): Promise<EvidenceRow[]> => (await backend().evidence(matterId, {})).items;

/** What a new set starts from: nothing live; the sample's next volume, its recipient and its Bates prefix. */
const defaults = async (matterId: string): Promise<{ name: string; recipient: string; batesPrefix: string }> =>
  backendKind() === "live" ? { name: "", recipient: "", batesPrefix: "" } : (await sample()).sampleProductionDefaults(matterId);

export const productionReads = { productions, production, vault, defaults };

/** A sample production and the whole matter's, as the rules read them. */
async function sampleMatter(matterId: string, id: string) {
  const s = await sample();
  const record = s.sampleProductionDetail(matterId, id);
  if (!record) throw { status: 404, code: "not_found", message: "Not found." };
  return { s, record, all: s.sampleProductionsOf(matterId).map(productionSet) };
}

export const productionWrites = {
  /** Opens a set; the answer is the new set. */
  create: async (matterId: string, body: ProductionCreate): Promise<ProductionView> =>
    productionSet(await apiWrite<ProductionDetail>("POST", matterPath(matterId, "/productions"), body, async () => (await sample()).sampleCreateProduction(matterId, discoveryId("prod"), body))),
  remove: (matterId: string, id: string): Promise<OkAnswer> => apiWrite("DELETE", setPath(matterId, id), {}, async () => (await sample()).sampleDeleteProduction(matterId, id)),
  /** Adds evidence by id; the answer's items are what was added (evidence already in the set is not). */
  addDocuments: async (matterId: string, id: string, evidenceIds: readonly string[]): Promise<{ items: { id: string; evidenceId: string }[] }> => {
    const body: ProductionAdd = { evidenceIds: [...evidenceIds] };
    return apiWrite("POST", setPath(matterId, id, "/items"), body, async () => {
      const rows = (await vault(matterId)).filter((r) => evidenceIds.includes(r.id));
      return (await sample()).sampleAddProductionItems(matterId, id, rows);
    });
  },
  removeDocument: (matterId: string, id: string, itemId: string): Promise<OkAnswer> =>
    apiWrite("DELETE", setPath(matterId, id, `/items/${at(itemId)}`), {}, async () => (await sample()).sampleRemoveProductionItem(matterId, id, itemId)),
  /** Withholds with the reason that goes on the log; the privilege is chosen in the sample only. */
  withhold: (matterId: string, id: string, itemId: string, reason: string, privilege: WithholdPrivilege): Promise<OkAnswer> => {
    const body: ProductionWithhold = { withheld: true, logReason: reason };
    return apiWrite("PATCH", setPath(matterId, id, `/items/${at(itemId)}`), body, async () => (await sample()).sampleWithholdItem(matterId, id, itemId, { reason, privilege }));
  },
  release: (matterId: string, id: string, itemId: string): Promise<OkAnswer> => {
    const body: ProductionWithhold = { withheld: false };
    return apiWrite("PATCH", setPath(matterId, id, `/items/${at(itemId)}`), body, async () => (await sample()).sampleWithholdItem(matterId, id, itemId, null));
  },
  /** Changes the given fields of a log entry (the sample keeps the log's own fields). */
  editLog: (matterId: string, id: string, entryId: string, fields: LogEdit): Promise<OkAnswer> =>
    apiWrite("PATCH", setPath(matterId, id, `/privilege-log/${at(entryId)}`), fields, async () => (await sample()).sampleEditLogEntry(matterId, id, entryId, fields)),
  stamp: (matterId: string, id: string, body: Required<BatesAssign>): Promise<unknown> =>
    apiWrite("POST", setPath(matterId, id, "/stamp"), body, async () => {
      const { s, record, all } = await sampleMatter(matterId, id);
      const stamped = stampProduction(productionSet(record), all, body.prefix, body.width, body.start);
      const items = record.items.map((i) => {
        const n = stamped.items.find((x) => x.id === i.id)!;
        return { ...i, batesBegin: n.batesBegin, batesEnd: n.batesEnd };
      });
      return s.sampleStoreProduction(matterId, { ...record, items, batesBegin: stamped.batesBegin, batesEnd: stamped.batesEnd });
    }),
  produce: (matterId: string, id: string, body: ProductionProduce): Promise<unknown> =>
    apiWrite("POST", setPath(matterId, id, "/produce"), body, async () => {
      const { s, record } = await sampleMatter(matterId, id);
      if (record.producedAt) throw conflict("This set has been produced already.");
      const problem = productionProblem(productionSet(record));
      if (problem) throw conflict(problem);
      return s.sampleStoreProduction(matterId, { ...record, producedAt: `${body.producedAt}T12:00:00Z` });
    }),
};
