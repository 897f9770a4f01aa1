import { keepPreviousData, queryOptions, skipToken } from "@tanstack/react-query";
import { matterFamily } from "../../shell/queryKeys";
import { discoveryReads } from "./calls";
import { pleadingReads } from "./pleadings/calls";
import { productionReads } from "./productions/calls";
import { disclosureReads } from "./disclosures/calls";

// The discovery queries, all in the matter's "discovery" family: a list by
// what it lists, a record by its kind and id. Every discovery edit
// refreshes the whole family.

const keys = matterFamily("discovery");

/** A single record: read only with an id; the previous record stays on screen while the next loads. */
function single<T>(matterId: string, kind: string, id: string | null, read: (matterId: string, id: string) => Promise<T>) {
  return queryOptions({
    queryKey: keys.item(matterId, kind, id),
    queryFn: id === null ? skipToken : () => read(matterId, id),
    placeholderData: keepPreviousData,
  });
}

const list = <T>(matterId: string, what: string, read: (matterId: string) => Promise<T>) => queryOptions({ queryKey: keys.list(matterId, what), queryFn: () => read(matterId) });

export const discoveryQueries = {
  /** The prefix of every discovery query of the matter. */
  all: keys.all,
  gaps: (matterId: string) => list(matterId, "gaps", discoveryReads.gaps),
  requests: (matterId: string) => list(matterId, "requests", discoveryReads.requests),
  request: (matterId: string, id: string | null) => single(matterId, "request", id, discoveryReads.request),
  counts: (matterId: string) => list(matterId, "counts", discoveryReads.counts),
  disclosures: (matterId: string) => list(matterId, "disclosures", disclosureReads.disclosures),
  disclosure: (matterId: string, id: string | null) => single(matterId, "disclosure", id, disclosureReads.disclosure),
  defaultCustodian: (matterId: string) => list(matterId, "default-custodian", disclosureReads.defaultCustodian),
  vault: (matterId: string) => list(matterId, "vault", productionReads.vault),
  productions: (matterId: string) => list(matterId, "productions", productionReads.productions),
  production: (matterId: string, id: string | null) => single(matterId, "production", id, productionReads.production),
  productionDefaults: (matterId: string) => list(matterId, "production-defaults", productionReads.defaults),
  pleadings: (matterId: string) => list(matterId, "pleadings", pleadingReads.pleadings),
  pleading: (matterId: string, id: string | null) => single(matterId, "pleading", id, pleadingReads.pleading),
  matrix: (matterId: string) => list(matterId, "pleading-matrix", pleadingReads.matrix),
  responses: (matterId: string) => list(matterId, "pleading-responses", pleadingReads.responses),
};
