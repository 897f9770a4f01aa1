import { useQuery } from "@tanstack/react-query";
import { ListChecks } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { formatDate } from "../../../shell/kit/format";
import { EmptyInspector, Inspector, InspectorHead, InspectorSection, KeyValueList, Prose } from "../../../shell/kit/inspector";
import { useClaimsActions } from "../data/actions";
import { elementRef } from "../data/numbering";
import { claimsQueries } from "../data/reads";
import { factStatusLabels } from "../data/vocabulary";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { claimsTexts, factTexts } from "../texts";
import { askAboutFact } from "./askAboutFact";
import { countNumerals, factAmount, type FactSheetState } from "./factDisplay";
import { ContradictionLinkRow, EvidenceLinkRow, WitnessLinkRow } from "./factLinks";

// The inspector of one fact in the facts list.

export function FactInspector({ ctx, id, openSheet }: { ctx: ViewContext; id: string; openSheet: (sheet: FactSheetState) => void }) {
  const fact = useQuery(claimsQueries.fact(ctx.matterId, id));
  const actions = useClaimsActions(ctx.matterId);
  // while the next fact loads, the one shown stays, busy (kit Inspector)
  const detail = fact.data;
  if (!detail) return <EmptyInspector />;
  const edit = allowed(ctx, "fact.edit");
  const ask = ctx.can("assistant.panel");
  return (
    <Inspector busy={fact.isPlaceholderData}>
      <InspectorHead icon={ListChecks} title={factTexts.fact(detail.number)} sub={factStatusLabels[detail.status].label} />
      {(ask || edit) && (
        <div className="claims-actions inset">
          {ask && (
            <button type="button" className="btn secondary" onClick={() => askAboutFact(ctx, detail)}>
              {claimsTexts.askAi}
            </button>
          )}
          {edit && (
            <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "edit", id })}>
              {claimsTexts.edit}
            </button>
          )}
        </div>
      )}
      <Prose>{detail.statement}</Prose>
      <KeyValueList
        rows={[
          ["Status", <LabelPill of={factStatusLabels[detail.status]} />],
          ["Date", detail.occurredAt ? formatDate(detail.occurredAt) : null],
          ["Amount", factAmount(detail.amount)],
          ["Counts", countNumerals(detail.counts)],
          ["Elements", detail.elements.map((e) => elementRef(e.countNumber, e.ordinal)).join(", ")],
          ["Note", detail.attorneyNotes && <span className="claims-wrap">{detail.attorneyNotes}</span>],
        ]}
      />
      <InspectorSection title="Pleaded" count={detail.allegations.length}>
        {detail.allegations.length === 0 ? (
          <Prose>
            <span className="muted">{claimsTexts.notPleaded}</span>
          </Prose>
        ) : (
          detail.allegations.map((a) => (
            <Prose key={a.id}>
              ¶ {a.paragraph} {a.text} <Pill>{claimsTexts.allegation}</Pill>
            </Prose>
          ))
        )}
      </InspectorSection>
      <InspectorSection title="Evidence" count={detail.evidenceLinks.length}>
        {detail.evidenceLinks.length === 0 && (
          <Prose>
            <span className="muted">{claimsTexts.noneLinked}</span>
          </Prose>
        )}
        {detail.evidenceLinks.map((l) => (
          <EvidenceLinkRow key={l.id} ctx={ctx} link={l} unlink={edit ? () => void actions.unlinkEvidence(detail, l) : undefined} />
        ))}
        {edit && (
          <div className="claims-actions inset">
            <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "evidence", id })}>
              Link evidence
            </button>
          </div>
        )}
      </InspectorSection>
      <InspectorSection title="Witnesses">
        {detail.witnesses.length === 0 && (
          <Prose>
            <span className="muted">{claimsTexts.noneLinked}</span>
          </Prose>
        )}
        {detail.witnesses.map((w) => (
          <WitnessLinkRow key={w.linkId} ctx={ctx} witness={w} unlink={edit ? () => void actions.unlinkWitness(detail, w) : undefined} />
        ))}
        {edit && (
          <div className="claims-actions inset">
            <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "witness", id })}>
              Link witness
            </button>
          </div>
        )}
      </InspectorSection>
      {detail.contradictions.length > 0 && (
        <InspectorSection title="Contradictions">
          {detail.contradictions.map((c) => (
            <ContradictionLinkRow key={c.id} ctx={ctx} contradiction={c} />
          ))}
        </InspectorSection>
      )}
    </Inspector>
  );
}
