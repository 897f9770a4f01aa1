import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Plus } from "lucide-react";
import { useEffect, useId, useRef, useState, type KeyboardEvent } from "react";
import { onStorageChange } from "../../api/local-storage";
import type { MatterSummary } from "../../api/matters";
import { storageKeys } from "../../api/storage-keys";
import { backend } from "../backend";
import { listenShell, openCase, openNewCase } from "../commands";
import { isDesktop } from "../desktop";
import { isMac } from "../environment";
import { canOpenCasesIn } from "../firms";
import { keyBelongsToControl } from "../keys";
import { missing } from "../kit/format";
import { useItemIds } from "../kit/itemIds";
import { Pill } from "../kit/bars";
import { roleLabels } from "../kit/labels";
import { StateRow } from "../kit/StateRow";
import { userQueries } from "../queries";
import { firmNames, listedMatters, selectedIn, stepSelection } from "./caseList";
import { caseListTexts as t } from "./texts";

/** The launch window's list of the user's matters. */
export function CaseList({ signOut }: { signOut: () => void }) {
  const client = useQueryClient();
  const source = backend();
  const matters = useQuery(userQueries.matters());
  const firms = useQuery(userQueries.firms());
  const [filter, setFilter] = useState("");
  const [chosen, setChosen] = useState<string | null>(null);
  const filterField = useRef<HTMLInputElement>(null);
  const cellId = useItemIds();
  const listId = useId();

  useEffect(() => {
    const reload = () => void client.invalidateQueries({ queryKey: userQueries.matters().queryKey });
    const stopStorage = onStorageChange(storageKeys.sampleOpened, reload);
    const stopEvent = listenShell("matters-changed", reload);
    return () => {
      stopStorage();
      stopEvent();
    };
  }, [client]);

  const all = matters.data ?? [];
  const rows = listedMatters(all, filter);
  const selected = selectedIn(rows, chosen);
  const mayOpen = canOpenCasesIn(firms.data);
  const firmsListed = firmNames(all);
  const byFirm = firmsListed.length > 1;
  const open = (matter: MatterSummary | undefined) => {
    if (matter) void openCase(matter);
  };

  // The list's keys work from the filter field and the list; the header's buttons keep theirs. Both
  // name the selected row (its first cell, as the kit's grids do), so a screen reader follows Up and
  // Down from either: the field as a combobox whose list is the grid.
  const onKey = (event: KeyboardEvent) => {
    if (keyBelongsToControl(event, [filterField.current])) return;
    if (event.key === "ArrowDown" || event.key === "ArrowUp") setChosen(stepSelection(rows, selected?.id ?? null, event.key === "ArrowDown" ? 1 : -1));
    else if (event.key === "Enter") open(selected);
    else return;
    event.preventDefault();
  };

  return (
    <div className="cases" onKeyDown={onKey}>
      <div className={isMac ? "head" : "head plain"} data-drag-region>
        <span className="title">{t.title}</span>
        <span className="muted ellipsis">{source.kind === "sample" ? t.sample : firmsListed.join(", ")}</span>
        <span className="grow" />
        <label className="field" style={{ width: 220 }}>
          <input
            ref={filterField}
            autoFocus
            role="combobox"
            aria-label={t.filter}
            aria-haspopup="grid"
            aria-expanded
            aria-controls={listId}
            aria-activedescendant={selected ? cellId(selected.id) : undefined}
            value={filter}
            placeholder={t.filter}
            spellCheck={false}
            onChange={(e) => setFilter(e.target.value)}
          />
        </label>
        {mayOpen && (
          <button type="button" className="btn secondary" onClick={() => void openNewCase()}>
            <Plus className="i" aria-hidden />
            {t.newCase}
          </button>
        )}
        <button type="button" className="btn" disabled={!selected} onClick={() => open(selected)}>
          {t.open}
        </button>
        {isDesktop && (
          <button type="button" className="btn secondary" onClick={signOut}>
            {source.kind === "sample" ? t.signIn : t.signOut}
          </button>
        )}
      </div>
      <div id={listId} className="list" role="grid" aria-label={t.grid} aria-activedescendant={selected ? cellId(selected.id) : undefined} tabIndex={0}>
        {rows.length > 0 && (
          <div className="case-row hd" role="row">
            <span role="columnheader">{t.columns.case}</span>
            <span role="columnheader">{t.columns.number}</span>
            <span role="columnheader">{t.columns.role}</span>
            <span role="columnheader">{byFirm ? t.columns.firm : t.columns.court}</span>
          </div>
        )}
        {rows.map((m) => (
          <div
            key={m.id}
            role="row"
            aria-selected={m.id === selected?.id}
            className={m.id === selected?.id ? "case-row sel" : "case-row"}
            onMouseDown={() => setChosen(m.id)}
            onDoubleClick={() => open(m)}
          >
            <span id={cellId(m.id)} role="gridcell" className="case-name">
              <span className="name">
                <span className="ellipsis">{m.name}</span>
                {m.closedAt !== null && <Pill tone="amber">{t.closed}</Pill>}
              </span>
              <span className="caption ellipsis">{m.caption}</span>
            </span>
            <span role="gridcell" className={m.caseNumber ? "mono" : "muted"}>
              {m.caseNumber ?? missing}
            </span>
            <span role="gridcell">{roleLabels[m.role]}</span>
            <span role="gridcell" className="muted ellipsis">
              {(byFirm ? m.firm.name : m.court) ?? missing}
            </span>
          </div>
        ))}
        {matters.isError && (
          <StateRow className="empty" height={200}>
            {t.failed}
          </StateRow>
        )}
        {matters.isSuccess && all.length === 0 && (
          <StateRow className="empty" height={200}>
            <div className="t">{t.none}</div>
            {mayOpen && (
              <button type="button" className="btn lg" onClick={() => void openNewCase()}>
                {t.first}
              </button>
            )}
          </StateRow>
        )}
        {all.length > 0 && rows.length === 0 && (
          <StateRow className="empty" height={200}>
            {t.noMatches}
          </StateRow>
        )}
      </div>
    </div>
  );
}
