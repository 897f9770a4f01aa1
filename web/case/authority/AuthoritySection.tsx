import { Plus, Sparkles } from "lucide-react";
import { useCallback, useEffect, useMemo, useState } from "react";
import { useQuery } from "@tanstack/react-query";
import type { ListViewProps } from "../../shell/frame/viewContext";
import { ListToolbar, SubTabs } from "../../shell/kit/bars";
import { EmptyInspector } from "../../shell/kit/inspector";
import { useSelectionKeptToRows } from "../../shell/kit/keptSelection";
import { researchQueries } from "../../shell/research/queries";
import { AuthorityCard } from "./AuthorityCard";
import { CitationMap } from "./CitationMap";
import { filterFolders, FolderInspector, FoldersTab } from "./FoldersTab";
import { PropositionsTab, filterPropositions } from "./PropositionsTab";
import { ResearchTab, SearchField, useDebounced, type ResearchRow } from "./ResearchTab";
import { researchRights } from "./rights";
import { FolderSheet, LinkSheet, PropositionSheet, ResearchQuestionSheet, SaveSheet } from "./sheets";
import { researchTexts } from "./texts";
import "./authority.css";

// The authority section: research, folders, propositions and the citation
// map, sharing one filter, selection and inspector. Switching tabs clears the
// filter and the selections.

type Tab = "research" | "folders" | "propositions" | "map";
type Sheet = { kind: "save" | "link"; row: ResearchRow } | { kind: "question" | "folder" | "proposition" };

const nouns: Readonly<Record<Tab, string>> = { research: "authorities", folders: "folders", propositions: "propositions", map: "cases" };

export function AuthoritySection({ ctx }: ListViewProps) {
  const m = ctx.matterId;
  const rights = researchRights(ctx);
  const [tab, setTab] = useState<Tab>("research");
  const [query, setQuery] = useState("");
  const [filter, setFilter] = useState("");
  const [selection, setSelection] = useState<string[]>([]);
  const [selectedAuthority, setSelectedAuthority] = useState<string | null>(null);
  const [researchRows, setResearchRows] = useState<readonly ResearchRow[]>([]);
  const [sheet, setSheet] = useState<Sheet | null>(null);
  const folders = useQuery(researchQueries.folders(m));
  const propositions = useQuery(researchQueries.propositions(m));
  const map = useQuery({ ...researchQueries.map(m), enabled: tab === "map" });
  const searching = useDebounced(query) !== "";

  const switchTab = (next: string) => {
    setTab(next as Tab);
    setFilter("");
    setSelection([]);
    setSelectedAuthority(null);
  };
  const onRows = useCallback((rows: readonly ResearchRow[]) => setResearchRows(rows), []);

  const folderRows = useMemo(() => filterFolders(folders.data?.items ?? [], filter), [folders.data, filter]);
  // a row the search no longer finds, or a folder deleted elsewhere or filtered out, leaves the selection the status line counts
  useSelectionKeptToRows(tab === "research" ? researchRows : tab === "folders" && folders.data ? folderRows : undefined, setSelection);
  const count =
    tab === "research" ? researchRows.length : tab === "folders" ? folderRows.length : tab === "propositions" ? filterPropositions(propositions.data?.items ?? [], filter).length : (map.data?.nodes.length ?? 0);
  const picked = tab === "research" || tab === "folders" ? selection.length : selectedAuthority ? 1 : 0;
  const status = picked > 0 ? researchTexts.selected(picked) : researchTexts.count(count, tab === "research" && searching ? "results" : nouns[tab]);
  const { setStatus } = ctx;
  useEffect(() => setStatus(status), [setStatus, status]);

  const single = selection.length === 1 ? selection[0]! : null;
  const inspector = (() => {
    if (tab === "research" && single) return <AuthorityCard ctx={ctx} id={single} excerpt={researchRows.find((r) => r.id === single)?.excerpt} />;
    if (tab === "folders" && single) {
      const folder = folders.data?.items.find((f) => f.id === single);
      return folder ? <FolderInspector ctx={ctx} folder={folder} canEdit={rights.folders} onSelection={setSelection} /> : null;
    }
    if ((tab === "propositions" || tab === "map") && selectedAuthority) return <AuthorityCard ctx={ctx} id={selectedAuthority} />;
    return null;
  })();

  const extra = (
    <>
      {tab === "research" && <SearchField value={query} change={setQuery} />}
      {tab === "research" && rights.assistant && (
        <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "question" })}>
          <Sparkles className="i" aria-hidden /> {researchTexts.askQuestion}
        </button>
      )}
      {tab === "folders" && rights.folders && (
        <button type="button" className="btn" onClick={() => setSheet({ kind: "folder" })}>
          <Plus className="i" aria-hidden /> New folder
        </button>
      )}
      {tab === "propositions" && rights.propositions && (
        <button type="button" className="btn" onClick={() => setSheet({ kind: "proposition" })}>
          <Plus className="i" aria-hidden /> Add proposition
        </button>
      )}
    </>
  );

  return (
    <div className="authority-section">
      <ListToolbar
        title={researchTexts.section}
        count={count}
        extra={extra}
        filter={tab === "research" ? undefined : filter}
        filterChange={tab === "research" ? undefined : setFilter}
        inspector={ctx.inspector}
        inspectorToggle={ctx.toggleInspector}
      />
      <SubTabs
        tabs={[
          { key: "research", label: researchTexts.tabs.research },
          { key: "folders", label: researchTexts.tabs.folders, count: folders.data?.total },
          { key: "propositions", label: researchTexts.tabs.propositions, count: propositions.data?.total },
          { key: "map", label: researchTexts.tabs.map },
        ]}
        active={tab}
        change={switchTab}
      />
      <div className="split">
        {tab === "research" && (
          <ResearchTab ctx={ctx} query={query} selection={selection} onSelection={setSelection} onRows={onRows} onSave={(row) => setSheet({ kind: "save", row })} onLink={(row) => setSheet({ kind: "link", row })} />
        )}
        {tab === "folders" && (
          <FoldersTab ctx={ctx} folders={folders.data?.items ?? []} loading={folders.isPending} filter={filter} selection={selection} onSelection={setSelection} canEdit={rights.folders} />
        )}
        {tab === "propositions" && (
          <PropositionsTab ctx={ctx} items={propositions.data?.items ?? []} loading={propositions.isPending} filter={filter} selected={selectedAuthority} onSelect={setSelectedAuthority} />
        )}
        {tab === "map" && <CitationMap ctx={ctx} map={map.data} loading={map.isPending} filter={filter} selected={selectedAuthority} onSelect={setSelectedAuthority} />}
        {ctx.inspector && (inspector ?? <EmptyInspector />)}
      </div>
      {sheet?.kind === "save" && <SaveSheet ctx={ctx} authority={sheet.row} passage={null} close={() => setSheet(null)} />}
      {sheet?.kind === "link" && <LinkSheet ctx={ctx} fixedAuthority={sheet.row} close={() => setSheet(null)} />}
      {sheet?.kind === "question" && <ResearchQuestionSheet ctx={ctx} close={() => setSheet(null)} />}
      {sheet?.kind === "folder" && <FolderSheet ctx={ctx} folder={null} close={() => setSheet(null)} />}
      {sheet?.kind === "proposition" && <PropositionSheet ctx={ctx} proposition={null} close={() => setSheet(null)} />}
    </div>
  );
}
