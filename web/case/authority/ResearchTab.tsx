import { Search, X } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import type { Authority, AuthoritySearchHit } from "../../api/authority";
import type { ViewContext } from "../../shell/frame/viewContext";
import type { MenuEntry } from "../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../shell/kit/DataGrid";
import { formatDate, missing } from "../../shell/kit/format";
import { useAuthorities, useAuthoritySearch } from "../../shell/research/queries";
import { shortCitation } from "./format";
import { copyText, SourceCell } from "./pieces";
import { researchRights } from "./rights";
import { researchTexts } from "./texts";

// The Research tab: the matter's authorities, or the search's results while a
// query is entered (sent 250 ms after the last keystroke).

export type ResearchRow = Authority & Partial<Pick<AuthoritySearchHit, "relevance" | "excerpt">>;

const debounceMs = 250;

/** The query as typed, trimmed, once it has stood still for 250 ms. */
export function useDebounced(value: string, ms = debounceMs): string {
  const [settled, setSettled] = useState(value.trim());
  useEffect(() => {
    const timer = setTimeout(() => setSettled(value.trim()), ms);
    return () => clearTimeout(timer);
  }, [value, ms]);
  return settled;
}

export const authorityTabTitle = (a: Pick<Authority, "shortTitle" | "title">): string => a.shortTitle || a.title;

const columns: readonly Column<ResearchRow>[] = [
  { key: "case", label: "Case", width: "minmax(220px,1fr)", render: (a) => <i>{a.title}</i>, sort: (a) => a.title },
  { key: "court", label: "Court", width: "128px", render: (a) => a.court ?? missing, sort: (a) => a.court },
  { key: "decided", label: "Decided", width: "106px", render: (a) => (a.decidedAt ? formatDate(a.decidedAt) : missing), sort: (a) => a.decidedAt },
  { key: "citation", label: "Citation", width: "150px", render: (a) => <span title={a.fullCitation}>{shortCitation(a.citation)}</span>, sort: (a) => a.citation },
  { key: "state", label: "State", width: "48px", render: (a) => a.state ?? missing, sort: (a) => a.state },
  {
    key: "relevance",
    label: "Relevance",
    width: "92px",
    render: (a) =>
      a.relevance === undefined ? (
        missing
      ) : (
        <span className="authority-relevance">
          <span className="bar" style={{ width: `${a.relevance}%` }} />
          {a.relevance}
        </span>
      ),
    // The most relevant first when sorted ascending.
    sort: (a) => (a.relevance === undefined ? null : -a.relevance),
  },
  { key: "source", label: "Source", width: "124px", render: (a) => <SourceCell sample={a.sample} />, sort: (a) => (a.sample ? 0 : 1) },
];

export const citationLines = (rows: readonly Pick<Authority, "title" | "citation">[]): string => rows.map((a) => `${a.title}, ${a.citation ?? ""}`.replace(/, $/, "")).join("\n");

export function ResearchTab({ ctx, query, selection, onSelection, onRows, onSave, onLink }: {
  ctx: ViewContext;
  query: string;
  selection: string[];
  onSelection: (ids: string[]) => void;
  onRows: (rows: readonly ResearchRow[]) => void;
  onSave: (row: ResearchRow) => void;
  onLink: (row: ResearchRow) => void;
}) {
  const settled = useDebounced(query);
  const list = useAuthorities(ctx.matterId);
  const search = useAuthoritySearch(ctx.matterId, settled);
  const rights = researchRights(ctx);
  const searching = settled !== "";
  const rows: readonly ResearchRow[] = useMemo(() => (searching ? (search.data?.items ?? []) : (list.data?.items ?? [])), [searching, search.data, list.data]);
  useEffect(() => onRows(rows), [rows, onRows]);

  const menu = (picked: ResearchRow[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    return [
      ...(rights.folders ? [{ label: "Save to Folder…", disabled: !one, onSelect: () => one && onSave(one) }] : []),
      ...(rights.propositions ? [{ label: "Link to Proposition…", disabled: !one, onSelect: () => one && onLink(one) }] : []),
      ...(rights.assistant ? [{ label: "Ask AI About This", disabled: !one, onSelect: () => one && ctx.askAi(`What did the court decide, and why? (${one.title})`, { label: one.title }) }] : []),
      "sep" as const,
      { label: picked.length === 1 ? "Copy Citation" : `Copy ${picked.length} Citations`, onSelect: () => copyText(citationLines(picked)) },
    ];
  };

  return (
    <DataGrid
      key={searching ? "search" : "list"}
      rows={rows}
      getId={(a) => a.id}
      selection={selection}
      onSelection={onSelection}
      columns={columns}
      defaultSort={searching ? { key: "relevance", dir: "asc" } : { key: "decided", dir: "desc" }}
      label="Authorities"
      minWidth={900}
      loading={searching ? search.isPending : list.isPending}
      empty={searching ? researchTexts.noMatches : researchTexts.noAuthority}
      onOpen={(a) => ctx.openItem("authority", a.id, authorityTabTitle(a))}
      onOpenWindow={(a) => ctx.openWindow("authority", a.id, a.title)}
      onQuickLook={(a) => ctx.quickLook("authority", a.id, a.title)}
      menu={menu}
    />
  );
}

export function SearchField({ value, change }: { value: string; change: (value: string) => void }) {
  return (
    <label className="field authority-search">
      <Search className="i" aria-hidden />
      <input value={value} placeholder={researchTexts.searchPlaceholder} aria-label={researchTexts.searchPlaceholder} spellCheck={false} onChange={(e) => change(e.target.value)} />
      {value && (
        <button type="button" className="icon-btn" aria-label={researchTexts.clearSearch} title={researchTexts.clearSearch} onClick={() => change("")}>
          <X className="i" aria-hidden />
        </button>
      )}
    </label>
  );
}
