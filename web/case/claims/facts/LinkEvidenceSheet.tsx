import { useQuery } from "@tanstack/react-query";
import { FileText } from "lucide-react";
import { useMemo, useState } from "react";
import type { LinkRelation } from "../../../api/enums";
import { FormField, FormGrid, SelectInput, TextInput } from "../../../shell/kit/fields";
import { formatIsoDay, matchesFilter } from "../../../shell/kit/format";
import { listboxWhile } from "../../../shell/kit/listbox";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import type { EvidencePickRow, FactDetailView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { optionsOf, relationLabels } from "../data/vocabulary";
import { claimsTexts } from "../texts";

// Linking a document of the matter to a fact.

/** The picker lists at most this many documents. */
export const pickLimit = 200;
const relationOptions = optionsOf(relationLabels);

/** The documents that match the text, at most 200. */
export function matchingDocuments(rows: readonly EvidencePickRow[], text: string): EvidencePickRow[] {
  const found: EvidencePickRow[] = [];
  for (const row of rows) {
    if (!matchesFilter(text, row.code, row.title, row.custodian)) continue;
    found.push(row);
    if (found.length === pickLimit) break;
  }
  return found;
}

export function LinkEvidenceSheet({ matterId, fact, close }: { matterId: string; fact: FactDetailView; close: () => void }) {
  const actions = useClaimsActions(matterId);
  const documents = useQuery(claimsQueries.evidencePick(matterId));
  const [text, setText] = useState("");
  const [chosenId, setChosenId] = useState<string | null>(null);
  const [relation, setRelation] = useState<LinkRelation>("SUPPORTS");
  const [pinCite, setPinCite] = useState("");
  const { busy, save } = useSheetSave(close);

  const rows = useMemo(() => matchingDocuments(documents.data ?? [], text), [documents.data, text]);
  const linked = (row: EvidencePickRow) => fact.evidenceLinks.some((l) => l.code === row.code && l.relation === relation);
  const chosen = rows.find((r) => r.id === chosenId) ?? (rows.length === 1 ? rows[0] : undefined);
  const canLink = chosen !== undefined && !linked(chosen);

  const link = (document: EvidencePickRow) =>
    save(() =>
      actions.linkEvidence(fact, {
        evidenceId: document.id,
        code: document.code,
        title: document.title,
        date: document.date ? document.date.slice(0, 10) : null,
        relation,
        pinCite: pinCite.trim() || null,
      }),
    );

  return (
    <Sheet title={`Link evidence to Fact ${fact.number}`} submitLabel="Link" width={620} cancel={close} submit={() => chosen && void link(chosen)} busy={busy} canSubmit={canLink}>
      <FormGrid>
        <FormField label="Document" wide>
          <TextInput
            value={text}
            placeholder="Code or title"
            change={(value) => {
              setText(value);
              setChosenId(null);
            }}
          />
        </FormField>
        <div className="claims-pick wide" {...listboxWhile(!documents.isPending && rows.length > 0, "Documents")}>
          {documents.isPending ? (
            <div className="claims-pick-state">Loading…</div>
          ) : rows.length === 0 ? (
            <div className="claims-pick-state">{claimsTexts.noMatches}</div>
          ) : (
            rows.map((row) => {
              const isLinked = linked(row);
              const isChosen = chosen?.id === row.id;
              return (
                <div
                  key={row.id}
                  role="option"
                  aria-selected={isChosen}
                  aria-disabled={isLinked}
                  className={["claims-pick-row", isChosen && "on", isLinked && "off"].filter(Boolean).join(" ")}
                  onMouseDown={(event) => {
                    event.preventDefault();
                    if (!isLinked) setChosenId(row.id);
                  }}
                >
                  <FileText className="i" aria-hidden />
                  <span className="mono">{row.code}</span>
                  <span className="ellipsis grow">{row.title}</span>
                  <span className="muted">{isLinked ? "Linked" : formatIsoDay(row.date)}</span>
                </div>
              );
            })
          )}
        </div>
        <FormField label="Relation">
          <SelectInput value={relation} change={setRelation} options={relationOptions} />
        </FormField>
        <FormField label="Pin cite">
          <TextInput value={pinCite} change={setPinCite} placeholder="p. 3" />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
