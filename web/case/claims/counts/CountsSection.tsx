import { useQuery } from "@tanstack/react-query";
import { useMemo, useState } from "react";
import { countHeading, toRoman } from "../../../api/count-numerals";
import type { ElementStatus } from "../../../api/enums";
import type { ListViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { modKey } from "../../../shell/environment";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { listFilter } from "../../../shell/kit/format";
import { EmptyInspector, Inspector } from "../../../shell/kit/inspector";
import { useClaimsActions } from "../data/actions";
import type { CountSummaryView, ElementView } from "../data/model";
import { elementRef } from "../data/numbering";
import { claimsQueries } from "../data/reads";
import { elementStatusLabels } from "../data/vocabulary";
import { copyText } from "../pieces/copy";
import { ListFrame, openers } from "../pieces/ListFrame";
import { allowed } from "../pieces/permissions";
import { claimsTexts, countTexts } from "../texts";
import { CountEditSheet } from "./CountEditSheet";
import { CountSummaryPanel } from "./CountSummaryPanel";
import { ElementAssessSheet } from "./ElementAssessSheet";
import { ElementPanel, openGapsOf } from "./ElementPanel";
import { countColumns, elementColumns, elementMenu } from "./columns";

// The counts section: the matter's counts, or all their elements, with an
// inspector, the count edit sheet and the element assessment sheet.

type Mode = "counts" | "elements";

/** What a count view may do in this window. */
export function countPermissions(ctx: Pick<ViewContext, "can" | "readOnly">) {
  return {
    edit: allowed(ctx, "count.edit"),
    assess: allowed(ctx, "element.edit"),
    gaps: allowed(ctx, "gap.edit"),
    ask: allowed(ctx, "assistant.panel"),
  };
}

export const askAboutCount = (ctx: Pick<ViewContext, "askAi">, count: { number: number; title: string }) =>
  ctx.askAi(countTexts.question(count.number, count.title), countTexts.focus(count.number, count.title));

export function CountsSection({ ctx }: ListViewProps) {
  const may = countPermissions(ctx);
  const counts = useQuery(claimsQueries.counts(ctx.matterId));
  const elements = useQuery(claimsQueries.elements(ctx.matterId));
  const [mode, setMode] = useState<Mode>("counts");
  const [filter, setFilter] = useState("");
  const [countSelection, setCountSelection] = useState<string[]>([]);
  const [elementSelection, setElementSelection] = useState<string[]>([]);
  const [editing, setEditing] = useState<number | null>(null);
  const [assessing, setAssessing] = useState<ElementView | null>(null);

  const countRows = useMemo(() => counts.data?.items ?? [], [counts.data]);
  const elementRows = useMemo(() => elements.data?.items ?? [], [elements.data]);
  const countFilter = useMemo(() => listFilter(countRows, (c) => [toRoman(c.number), c.title, c.assertedAgainst.join(" "), c.claimText]), [countRows]);
  const elementFilter = useMemo(() => listFilter(elementRows, (e) => [e.title, e.statement, e.countTitle, elementRef(e.countNumber, e.ordinal)]), [elementRows]);
  const shownCounts = useMemo(() => countFilter(filter), [countFilter, filter]);
  const shownElements = useMemo(() => elementFilter(filter), [elementFilter, filter]);

  const selection = mode === "counts" ? countSelection : elementSelection;
  const total = mode === "counts" ? (counts.data?.total ?? 0) : (elements.data?.total ?? 0);
  const ask = (c: CountSummaryView) => askAboutCount(ctx, c);

  const countMenu = (picked: CountSummaryView[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    const entries: MenuEntry[] = [];
    if (one && may.edit) entries.push({ label: countTexts.editCount, onSelect: () => setEditing(one.number) });
    if (one && may.ask) entries.push({ label: claimsTexts.askAiAbout, shortcut: `${modKey}J`, onSelect: () => ask(one) });
    if (entries.length > 0) entries.push("sep");
    entries.push({
      label: countTexts.copyClaims(picked.length),
      onSelect: () => copyText(picked.map((c) => `${countHeading(c.number, c.title)}: ${c.claimText}`).join("\n")),
    });
    return entries;
  };

  const empty = filter.trim() ? claimsTexts.noMatches : mode === "counts" ? countTexts.noCounts : countTexts.noElements;
  const single = selection.length === 1 ? selection[0]! : null;
  const selectedCount = mode === "counts" && single ? countRows.find((c) => String(c.number) === single) : undefined;
  const selectedElement = mode === "elements" && single ? elementRows.find((e) => e.id === single) : undefined;

  const seg = (value: Mode, label: string) => (
    <button type="button" className={mode === value ? "btn" : "btn secondary"} aria-pressed={mode === value} onClick={() => setMode(value)}>
      {label}
    </button>
  );

  return (
    <ListFrame
      ctx={ctx}
      title={mode === "counts" ? countTexts.counts : countTexts.allElements}
      total={total}
      extra={
        <span className="claims-seg" role="group">
          {seg("counts", countTexts.counts)}
          {seg("elements", countTexts.allElements)}
        </span>
      }
      filter={filter}
      onFilter={setFilter}
      totalText={countTexts.total(total, mode)}
      selected={selection.length}
      grid={
        mode === "counts" ? (
          <DataGrid
            key="counts"
            rows={shownCounts}
            getId={(c) => String(c.number)}
            selection={countSelection}
            onSelection={setCountSelection}
            columns={countColumns}
            defaultSort={{ key: "number", dir: "asc" }}
            label={countTexts.counts}
            minWidth={820}
            loading={counts.isPending}
            empty={empty}
            {...openers(ctx, "count", (c: CountSummaryView) => String(c.number), (c) => countHeading(c.number, c.title))}
            menu={countMenu}
          />
        ) : (
          <DataGrid
            key="elements"
            rows={shownElements}
            getId={(e) => e.id}
            selection={elementSelection}
            onSelection={setElementSelection}
            columns={elementColumns}
            defaultSort={{ key: "count", dir: "asc" }}
            label={countTexts.allElements}
            minWidth={900}
            loading={elements.isPending}
            empty={empty}
            {...openers(ctx, "count", (e: ElementView) => String(e.countNumber), (e) => countHeading(e.countNumber, e.countTitle))}
            menu={(picked) => elementMenu(picked, may.assess ? setAssessing : null)}
          />
        )
      }
      inspector={
        selectedCount ? (
          <Inspector>
            <CountSummaryPanel
              count={selectedCount}
              elements={elementRows.filter((e) => e.countNumber === selectedCount.number).sort((a, b) => a.ordinal - b.ordinal)}
              onAsk={may.ask ? () => ask(selectedCount) : undefined}
              onEdit={may.edit ? () => setEditing(selectedCount.number) : undefined}
            />
          </Inspector>
        ) : selectedElement ? (
          <ElementInspector ctx={ctx} element={selectedElement} assess={may.assess} onAssess={() => setAssessing(selectedElement)} />
        ) : null
      }
    >
      {editing !== null && <CountEditLoader matterId={ctx.matterId} number={editing} close={() => setEditing(null)} />}
      {assessing && <ElementAssessLoader matterId={ctx.matterId} element={assessing} close={() => setAssessing(null)} />}
    </ListFrame>
  );
}

/**
 * The inspector of an element: its detail and gaps as its count's detail gives them. Moving to an
 * element of another count keeps the element shown before, busy, until that count's detail comes, as
 * every other inspector keeps its record; the panel is not dropped and made again between counts.
 */
function ElementInspector({ ctx, element, assess, onAssess }: { ctx: ViewContext; element: ElementView; assess: boolean; onAssess: () => void }) {
  const actions = useClaimsActions(ctx.matterId);
  const count = useQuery(claimsQueries.count(ctx.matterId, String(element.countNumber)));
  const detail = count.data?.number === element.countNumber ? count.data : undefined;
  const found = detail?.elements.find((e) => e.id === element.id);
  const current = detail && found ? { detail, full: found } : null;
  const [last, setLast] = useState(current);
  if (current && (current.detail !== last?.detail || current.full !== last.full)) setLast(current);
  const shown = current ?? (count.isPlaceholderData ? last : null);
  if (!shown) return <EmptyInspector />;
  const { full } = shown;
  const ref = elementRef(full.countNumber, full.ordinal);
  const setStatus = (status: ElementStatus) =>
    void actions.updateElement(full, { status }, countTexts.setElementStatus(ref, elementStatusLabels[status].label));
  return (
    <Inspector busy={current === null}>
      <ElementPanel
        ctx={ctx}
        element={full}
        gaps={openGapsOf(shown.detail.gaps, full.id)}
        witnesses={shown.detail.witnesses.filter((w) => w.elementIds.includes(full.id))}
        onAssess={assess ? onAssess : undefined}
        onStatus={assess ? setStatus : undefined}
      />
    </Inspector>
  );
}

/** Opens the edit sheet once the count's detail (with theory and notes) is loaded. */
function CountEditLoader({ matterId, number, close }: { matterId: string; number: number; close: () => void }) {
  const count = useQuery(claimsQueries.count(matterId, String(number)));
  return count.data?.number === number ? <CountEditSheet matterId={matterId} count={count.data} close={close} /> : null;
}

/** Opens the assessment sheet once the element's detail (with its assessment) is loaded. */
function ElementAssessLoader({ matterId, element, close }: { matterId: string; element: ElementView; close: () => void }) {
  const count = useQuery(claimsQueries.count(matterId, String(element.countNumber)));
  const full = count.data?.number === element.countNumber ? count.data.elements.find((e) => e.id === element.id) : undefined;
  return full ? <ElementAssessSheet matterId={matterId} element={full} close={close} /> : null;
}
