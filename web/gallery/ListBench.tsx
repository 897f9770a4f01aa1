import { QueryClient, QueryClientProvider, type FetchQueryOptions, type QueryKey } from "@tanstack/react-query";
import { useEffect, useState, type ReactNode } from "react";
import type { ItemList } from "../api/common";
import { damagesQueries, graphQueries, transactionQueries } from "../case/chronology/shared/queries";
import { claimsQueries } from "../case/claims/data/reads";
import { discoveryQueries } from "../case/discovery/queries";
import { affidavitQueries, witnessQueries } from "../case/people/queries";
import { composerQueries } from "../composer/data/queries";
import "../case/chronology/chronology.css";
import "../case/claims/claims.css";
import "../case/discovery/discovery.css";
import "../case/people/people.css";
import { FolderView } from "../case/authority/FolderView";
import { DamagesSection } from "../case/chronology/damages/DamagesSection";
import { GraphSection } from "../case/chronology/graph/GraphSection";
import { TransactionsSection } from "../case/chronology/transactions/TransactionsSection";
import { ContradictionsSection } from "../case/claims/contradictions/ContradictionsSection";
import { CountsSection } from "../case/claims/counts/CountsSection";
import { IssuesSection } from "../case/claims/issues/IssuesSection";
import { ComposerList } from "../case/composer/ComposerList";
import { GapsSection } from "../case/discovery/gaps/GapsSection";
import { PleadingsSection } from "../case/discovery/pleadings/PleadingsSection";
import { ProductionsSection } from "../case/discovery/productions/ProductionsSection";
import { RequestsSection } from "../case/discovery/requests/RequestsSection";
import { AffidavitsSection } from "../case/people/affidavits/AffidavitsSection";
import { WitnessesSection } from "../case/people/witnesses/WitnessesSection";
import type { ListView } from "../shell/frame/viewContext";
import { researchQueries } from "../shell/research/queries";
import { benchContext, drawn, filterField, frame, timedOpening, type, typed, type Opening } from "./benchPage";
import { generatedGraph } from "./GraphBench";

// One case section whose list comes whole, over the sample case's answer
// made `count` items long, for the lists' benchmark and browser tests
// ("?bench=list&list=issues&rows=n"). Every other read the section makes is
// the sample backend's. The long answer arrives once the section is drawn
// waiting for it; the page records how long its first items took to show, and
// offers keystrokes in the filter and presses on an item that answer how
// long each took until it was drawn.

declare global {
  interface Window {
    listBench?: ListBenchPage;
  }
}

interface ListBenchPage {
  opened: Opening;
  /** The item elements in the page. */
  drawn(): number;
  /** One keystroke: the filter gains a key that matches no item, or loses it again by "Backspace"; milliseconds until the list was drawn anew. */
  key(key: string | "Backspace"): Promise<number>;
  /** A press on the nth item drawn; milliseconds until it was drawn selected. */
  select(nth: number): Promise<number>;
}

// the sample case
const matterId = "meridian";
const ctx = benchContext(matterId);

/** The items, then copies of them (or of those given) up to n items, each made another item by `copy`. */
function grown<T>(items: readonly T[], n: number, copy: (item: T, i: number) => T, from: readonly T[] = items): T[] {
  return Array.from({ length: n }, (_, i) => (i < items.length ? items[i]! : copy(from[i % from.length]!, i)));
}
const copied = <T extends { id: string }>(item: T, i: number): T => ({ ...item, id: `${item.id}~${i}` });
const longerList = <T extends { id: string }>(list: ItemList<T>, n: number): ItemList<T> => ({ ...list, items: grown(list.items, n, copied), total: n });

/** How a section's items are drawn: a grid's rows, or the graph's boxes. */
interface Drawing {
  items: string;
  /** What the section draws once its items are in, when it draws more after them: the graph's curves. */
  after?: string;
  /** Whether the section shows all its items (filtered: none) as the filter leaves them. */
  shows(filtered: boolean, count: number): boolean;
  selected(item: Element): boolean;
  press(item: Element): void;
}

const grid: Drawing = {
  items: '.grid-rows [role="row"]',
  shows: (filtered, count) => Number(document.querySelector('[role="grid"]')?.getAttribute("aria-rowcount")) === (filtered ? 1 : count + 1),
  selected: (row) => row.getAttribute("aria-selected") === "true",
  press: (row) => row.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 })),
};

const graph: Drawing = {
  items: "[data-node]",
  after: ".chronology-edge",
  // the filter dims the nodes it does not match, and keeps them all
  shows: (filtered) => {
    const nodes = [...document.querySelectorAll("[data-node]")];
    return nodes.length > 0 && nodes.every((node) => node.getAttribute("opacity") === (filtered ? "0.2" : "1"));
  },
  selected: (node) => node.classList.contains("sel"),
  press: (node) => {
    for (const type of ["pointerdown", "pointerup"]) node.dispatchEvent(new PointerEvent(type, { bubbles: true, button: 0, pointerId: 1 }));
  },
};

interface BenchList {
  view: ReactNode;
  drawing: Drawing;
  /** The list's query and its answer of n items. */
  answer(client: QueryClient, n: number): Promise<[QueryKey, unknown]>;
}

/** A section over its list's query: the sample's answer, made n items long by `longer`. */
function bench<A, K extends QueryKey>(view: ReactNode, options: FetchQueryOptions<A, Error, A, K>, longer: (answer: A, n: number) => A, drawing = grid): BenchList {
  return { view, drawing, answer: async (client, n) => [options.queryKey, longer(await client.fetchQuery(options), n)] };
}

const section = <T extends { id: string }, K extends QueryKey>(List: ListView, options: FetchQueryOptions<ItemList<T>, Error, ItemList<T>, K>) =>
  bench(<List ctx={ctx} />, options, longerList);

const folderId = "fld-tolerance";

const lists: Readonly<Record<string, () => BenchList>> = {
  counts: () => bench(<CountsSection ctx={ctx} />, claimsQueries.counts(matterId), (counts, n) => ({ items: grown(counts.items, n, (c, i) => ({ ...c, number: i + 1 })), total: n })),
  issues: () => section(IssuesSection, claimsQueries.issues(matterId)),
  contradictions: () => section(ContradictionsSection, claimsQueries.contradictions(matterId)),
  witnesses: () => section(WitnessesSection, witnessQueries.list(matterId)),
  affidavits: () => section(AffidavitsSection, affidavitQueries.list(matterId)),
  transactions: () => section(TransactionsSection, transactionQueries.list(matterId)),
  // the copies are lines of their own figures: a case has a few computed lines, each listed with the totals
  damages: () =>
    bench(<DamagesSection ctx={ctx} />, damagesQueries.list(matterId), (damages, n) => ({
      items: grown(damages.items, n, copied, damages.items.filter((d) => !d.computed)),
      total: n,
    })),
  gaps: () => section(GapsSection, discoveryQueries.gaps(matterId)),
  requests: () => section(RequestsSection, discoveryQueries.requests(matterId)),
  productions: () => section(ProductionsSection, discoveryQueries.productions(matterId)),
  pleadings: () => section(PleadingsSection, discoveryQueries.pleadings(matterId)),
  documents: () => section(ComposerList, composerQueries.documents(matterId)),
  folder: () => bench(<FolderView ctx={ctx} id={folderId} mode="tab" />, researchQueries.folder(matterId, folderId), (folder, n) => ({ ...folder, items: grown(folder.items, n, copied) })),
  graph: () => bench(<GraphSection ctx={ctx} />, graphQueries.list(matterId), (_, n) => generatedGraph(n), graph),
};

export function ListBench({ list, count }: { list: string; count: number }) {
  const [shown] = useState(() => lists[list]!());
  // the other reads answer from the sample backend at once; the list's own waits for its long answer
  const [client] = useState(() => new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } }));
  const [ready, setReady] = useState(false);

  useEffect(() => {
    let gone = false;
    void shown.answer(client, count).then(async ([key, answer]) => {
      client.removeQueries({ queryKey: key, exact: true });
      client.setQueryDefaults(key, { enabled: false });
      setReady(true);
      // the section waiting for its list first, then the answer
      await drawn(() => document.querySelector(".tab-body > *") !== null);
      await frame();
      if (gone) return;
      const { drawing } = shown;
      const opened = await timedOpening(
        () => client.setQueryData(key, answer),
        () => document.querySelector(drawing.items) !== null,
        () => document.querySelector(drawing.after ?? drawing.items) !== null,
      );
      const field = filterField();
      window.listBench = {
        opened,
        drawn: () => document.querySelectorAll(drawing.items).length,
        key: async (key) => {
          const text = typed(field, key);
          const at = performance.now();
          type(field, text);
          await drawn(() => drawing.shows(text !== "", count));
          return performance.now() - at;
        },
        select: async (nth) => {
          const item = document.querySelectorAll(drawing.items)[nth]!;
          const at = performance.now();
          drawing.press(item);
          await drawn(() => drawing.selected(item));
          return performance.now() - at;
        },
      };
    });
    return () => {
      gone = true;
    };
  }, [shown, client, count]);

  return (
    <QueryClientProvider client={client}>
      <div className="bench">
        <div className="tab-body">{ready && shown.view}</div>
      </div>
    </QueryClientProvider>
  );
}
