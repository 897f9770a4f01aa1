import { useQuery } from "@tanstack/react-query";
import { useEffect, useMemo, useState, type KeyboardEvent } from "react";
import type { EvidenceRow } from "../../api/evidence";
import { backend } from "../../shell/backend";
import { FormField, TextInput } from "../../shell/kit/fields";
import { matchesFilter } from "../../shell/kit/format";
import { useItemIds } from "../../shell/kit/itemIds";
import { listboxWhile } from "../../shell/kit/listbox";
import { Sheet } from "../../shell/kit/Sheet";
import { evidenceKeys } from "../../shell/queryKeys";
import { insertRowLimit } from "./insertCite";
import { viewTexts } from "./texts";

const texts = viewTexts.insert;

export type InsertMode = "citation" | "exhibit";

interface Props {
  matterId: string;
  mode: InsertMode;
  /** Inserts the row's cite; answers whether it went in. */
  insert: (row: EvidenceRow, page: string, pinCite: string) => Promise<boolean>;
  close: () => void;
}

/** Picks a document of the vault to cite, with its page or pin cite. */
export function InsertEvidenceDialog({ matterId, mode, insert, close }: Props) {
  // The evidence list's own query, read whole: the cite's snapshot needs the Bates numbers.
  const list = useQuery({ queryKey: evidenceKeys.list(matterId), queryFn: () => backend().evidence(matterId, {}) });
  const [filter, setFilter] = useState("");
  const [chosen, setChosen] = useState<string | null>(null);
  const [page, setPage] = useState("");
  const [pinCite, setPinCite] = useState("");
  const [busy, setBusy] = useState(false);
  const rows = useMemo(
    () => (list.data?.items ?? []).filter((row) => matchesFilter(filter, row.code, row.title, row.custodian, row.batesBegin)).slice(0, insertRowLimit),
    [list.data, filter],
  );
  const run = (row: EvidenceRow | undefined) => {
    if (!row || busy) return;
    setBusy(true);
    void insert(row, page, pinCite).then((done) => {
      setBusy(false);
      if (done) close();
    });
  };
  const selected = rows.find((row) => row.id === chosen);
  const optionId = useItemIds();
  const selectedId = selected ? optionId(selected.id) : undefined;
  useEffect(() => {
    if (selectedId) document.getElementById(selectedId)?.scrollIntoView?.({ block: "nearest" });
  }, [selectedId]);
  // The list keeps the focus while its arrows move the choice, and names the chosen row, so that the
  // keyboard chooses what a press does and a screen reader says each move.
  const onListKey = (event: KeyboardEvent) => {
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      const at = selected ? rows.indexOf(selected) : -1;
      const next = at < 0 ? 0 : Math.max(0, Math.min(rows.length - 1, at + (event.key === "ArrowDown" ? 1 : -1)));
      setChosen(rows[next]?.id ?? null);
    } else if (event.key === "Enter") run(selected);
    else return;
    event.preventDefault();
  };
  return (
    <Sheet title={mode === "citation" ? texts.citation : texts.exhibit} cancel={close} submit={() => run(selected)} submitLabel={texts.insert} busy={busy} canSubmit={!!selected} width={620}>
      <FormField label={texts.filter} wide>
        <TextInput value={filter} change={setFilter} />
      </FormField>
      <ul
        className="composer-insert-rows"
        {...listboxWhile(rows.length > 0, texts.filter)}
        tabIndex={rows.length > 0 ? 0 : undefined}
        aria-activedescendant={selectedId}
        onKeyDown={onListKey}
      >
        {list.isPending && <li className="muted">{texts.loading}</li>}
        {list.isSuccess && rows.length === 0 && <li className="muted">{texts.none}</li>}
        {rows.map((row) => (
          <li
            key={row.id}
            id={optionId(row.id)}
            role="option"
            aria-selected={row.id === chosen}
            className={row.id === chosen ? "composer-insert-row on" : "composer-insert-row"}
            onClick={() => setChosen(row.id)}
            onDoubleClick={() => {
              setChosen(row.id);
              run(row);
            }}
          >
            <span className="mono">{row.code}</span>
            <span className="grow">{row.title}</span>
            <span className="muted mono">{row.batesBegin}</span>
          </li>
        ))}
      </ul>
      <div className="composer-insert-fields">
        <FormField label={texts.page}>
          <TextInput value={page} change={setPage} type="number" />
        </FormField>
        <FormField label={texts.pinCite} hint={texts.pinCiteTip}>
          <TextInput value={pinCite} change={setPinCite} />
        </FormField>
      </div>
    </Sheet>
  );
}
