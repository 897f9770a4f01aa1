import type { ProductionItem, ProductionSet } from "../../web/api/production-sets";

// A production's items and sets for tests: one email of Renata Okafor's, in
// an open set the firm produces, with the fields the test gives.

export const productionItem = (code: string, pages: number | null, over: Partial<ProductionItem> = {}): ProductionItem => ({
  id: `i-${code}`,
  batesBegin: null,
  batesEnd: null,
  code,
  privilege: "NON_PRIVILEGED",
  pages,
  description: `Document ${code}`,
  custodian: "Renata Okafor",
  date: "2024-03-18",
  type: "Email",
  evidenceId: code.toLowerCase(),
  withheld: false,
  ...over,
});

export const productionSet = (items: ProductionItem[], over: Partial<ProductionSet> = {}): ProductionSet => ({
  id: "p1",
  name: "Meridian Production Vol. 3",
  direction: "PRODUCED",
  producedAt: null,
  batesBegin: null,
  batesEnd: null,
  items,
  privilegeLog: [],
  ...over,
});
