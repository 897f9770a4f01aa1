import { keepPreviousData, queryOptions, type QueryClient } from "@tanstack/react-query";
import type { ItemList } from "../../api/common";
import type { Affidavit, AffidavitDetail } from "../../api/people";
import { notFoundError } from "../../shell/errors";
import { partyOnlyPerson, partyPrefix, peopleRows, personDetail, witnessDetail, witnessRow } from "./data/adapt";
import { peopleReads } from "./data/calls";
import type { ListOf, PersonRowView, PersonView, WitnessRow, WitnessView } from "./data/model";

// The queries of the witnesses, people and affidavits sections. Every write
// of these sections refreshes all three families, so each view follows.

const families = ["witnesses", "people", "affidavits"] as const;

/** The witness ids of the matter; a failed read gives none, so people simply show no witness links. */
async function witnessIds(m: string): Promise<Set<string>> {
  try {
    return new Set((await peopleReads.witnesses(m)).items.map((w) => w.id));
  } catch {
    return new Set();
  }
}

/** A single record: the previous one stays on screen while the next loads. */
const single = { placeholderData: keepPreviousData } as const;

export const witnessQueries = {
  all: (m: string) => ["matter", m, "witnesses"] as const,
  list: (m: string) =>
    queryOptions({
      queryKey: [...witnessQueries.all(m), "list"],
      queryFn: async (): Promise<ListOf<WitnessRow>> => {
        const list = await peopleReads.witnesses(m);
        return { items: list.items.map(witnessRow), total: list.total };
      },
    }),
  item: (m: string, id: string) =>
    queryOptions({ queryKey: [...witnessQueries.all(m), "item", id], queryFn: async (): Promise<WitnessView> => witnessDetail(await peopleReads.witness(m, id)), ...single }),
};

export const personQueries = {
  all: (m: string) => ["matter", m, "people"] as const,
  list: (m: string) =>
    queryOptions({
      queryKey: [...personQueries.all(m), "list"],
      queryFn: async (): Promise<ListOf<PersonRowView>> => {
        const [list, ids] = await Promise.all([peopleReads.people(m), witnessIds(m)]);
        const items = peopleRows(list, ids);
        return { items, total: items.length };
      },
    }),
  item: (m: string, id: string) =>
    queryOptions({
      queryKey: [...personQueries.all(m), "item", id],
      queryFn: async (): Promise<PersonView> => {
        if (id.startsWith(partyPrefix)) {
          const party = (await peopleReads.people(m)).parties.find((p) => `${partyPrefix}${p.id}` === id && !p.personId);
          if (!party) throw notFoundError;
          return partyOnlyPerson(party);
        }
        const [answer, parties, ids] = await Promise.all([
          peopleReads.person(m, id),
          peopleReads.people(m).then(
            (l) => l.parties,
            () => [],
          ),
          witnessIds(m),
        ]);
        return personDetail(answer, parties, ids);
      },
      ...single,
    }),
};

export const affidavitQueries = {
  all: (m: string) => ["matter", m, "affidavits"] as const,
  list: (m: string) => queryOptions({ queryKey: [...affidavitQueries.all(m), "list"], queryFn: (): Promise<ItemList<Affidavit>> => peopleReads.affidavits(m) }),
  item: (m: string, id: string) =>
    queryOptions({ queryKey: [...affidavitQueries.all(m), "item", id], queryFn: (): Promise<AffidavitDetail> => peopleReads.affidavit(m, id), ...single }),
};

/** Refreshes every witness, people and affidavit query of the matter. */
export function refreshPeople(queries: QueryClient, m: string): void {
  for (const family of families) void queries.invalidateQueries({ queryKey: ["matter", m, family] });
}
