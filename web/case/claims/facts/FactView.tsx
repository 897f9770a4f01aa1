import { useQuery } from "@tanstack/react-query";
import { Scale, Sparkles, Trash2, TriangleExclamationPoint, User } from "lucide-react";
import { useState } from "react";
import { countHeading, toRoman } from "../../../api/count-numerals";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { formatDate } from "../../../shell/kit/format";
import { LinkRow } from "../../../shell/kit/inspector";
import { useClaimsActions } from "../data/actions";
import type { FactDetailView } from "../data/model";
import { elementRef } from "../data/numbering";
import { claimsQueries } from "../data/reads";
import { basisLabels, factStatusLabels, relationTone, relationLabels, severityLabels } from "../data/vocabulary";
import { EvidenceChip } from "../pieces/EvidenceChip";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { OpenWindowButton } from "../pieces/OpenWindowButton";
import { ItemState } from "../pieces/states";
import { claimsTexts, factTexts } from "../texts";
import { askAboutFact } from "./askAboutFact";
import { factAmount, type FactSheetState } from "./factDisplay";
import { ContradictionLinkRow, UnlinkButton } from "./factLinks";
import { FactSheets } from "./FactSheets";
import { shownItem } from "../../../shell/frame/shownItem";

// One fact: what pleads it and what proves it.

export function FactView({ ctx, id, mode }: ItemViewProps) {
  const fact = useQuery(claimsQueries.fact(ctx.matterId, id));
  const detail = shownItem(fact, (found) => found.id === id);
  if (!detail) return <ItemState error={fact.isError ? fact.error : undefined} what="fact" />;
  return <LoadedFact ctx={ctx} fact={detail} mode={mode} />;
}

function LoadedFact({ ctx, fact, mode }: { ctx: ItemViewProps["ctx"]; fact: FactDetailView; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const edit = !compact && allowed(ctx, "fact.edit");
  const ask = !compact && ctx.can("assistant.panel");
  const actions = useClaimsActions(ctx.matterId);
  const [sheet, setSheet] = useState<FactSheetState>(null);
  const title = factTexts.fact(fact.number);

  return (
    <div className="claims-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{title}</h1>
          {!compact && (
            <div className="claims-ph-actions">
              {ask && (
                <button type="button" className="btn secondary" onClick={() => askAboutFact(ctx, fact)}>
                  <Sparkles className="i" aria-hidden />
                  {claimsTexts.askAi}
                </button>
              )}
              {edit && (
                <button type="button" className="icon-btn" aria-label={factTexts.deleteFact} title={factTexts.deleteFact} onClick={() => setSheet({ kind: "delete", id: fact.id })}>
                  <Trash2 className="i" />
                </button>
              )}
              {mode === "tab" && (
                <OpenWindowButton open={() => ctx.openWindow("fact", fact.id, title)} />
              )}
              {edit && (
                <button type="button" className="btn" onClick={() => setSheet({ kind: "edit", id: fact.id })}>
                  {claimsTexts.edit}
                </button>
              )}
            </div>
          )}
        </div>
        <div className="meta">
          <LabelPill of={factStatusLabels[fact.status]} />
          {fact.occurredAt && <Pill>{formatDate(fact.occurredAt)}</Pill>}
          {fact.amount && <Pill>{factAmount(fact.amount)}</Pill>}
          {fact.counts.map((n) => (
            <Pill key={n} tone="brand">
              Count {toRoman(n)}
            </Pill>
          ))}
        </div>
      </div>
      <div className="item-body">
        <section className="panel">
          <div className="pr claims-stmt">{fact.statement}</div>
          {fact.attorneyNotes && <div className="pr muted">{fact.attorneyNotes}</div>}
        </section>
        <div className="claims-split2">
          <section className="panel">
            <div className="ph">Pleaded</div>
            {fact.allegations.length === 0 ? (
              <div className="pr muted">{claimsTexts.notPleaded}</div>
            ) : (
              fact.allegations.map((a) => (
                <div key={a.id} className="pr claims-row">
                  <span className="mono">¶ {a.paragraph}</span>
                  <div>
                    <div>{a.text}</div>
                    <div className="claims-meta">
                      <Pill>{claimsTexts.allegation}</Pill> {a.pleading}
                    </div>
                  </div>
                </div>
              ))
            )}
          </section>
          <section className="panel">
            <div className="ph claims-ph">
              <span>
                Evidence <span className="muted">{fact.evidenceLinks.length}</span>
              </span>
              {edit && (
                <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "evidence", id: fact.id })}>
                  {factTexts.linkEvidence}
                </button>
              )}
            </div>
            {fact.evidenceLinks.length === 0 ? (
              <div className="pr">
                <Pill tone="red">{claimsTexts.noEvidence}</Pill>
              </div>
            ) : (
              fact.evidenceLinks.map((l) => (
                <div key={l.id} className="pr claims-link-line">
                  <EvidenceChip ctx={ctx} code={l.code} id={l.evidenceId} relation={l.relation} />
                  <span className="ellipsis grow">{l.title}</span>
                  <Pill tone={relationTone(l.relation)}>{relationLabels[l.relation]}</Pill>
                  {l.pinCite && <span className="muted">{l.pinCite}</span>}
                  {!l.confirmed && <Pill tone="amber">{factTexts.unconfirmedLink}</Pill>}
                  {edit && <UnlinkButton label={`Unlink ${l.code}`} run={() => void actions.unlinkEvidence(fact, l)} />}
                </div>
              ))
            )}
          </section>
        </div>
        <div className="claims-split2">
          <section className="panel">
            <div className="ph claims-ph">
              <span>
                Witnesses <span className="muted">{fact.witnesses.length}</span>
              </span>
              {edit && (
                <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "witness", id: fact.id })}>
                  {factTexts.linkWitness}
                </button>
              )}
            </div>
            {fact.witnesses.length === 0 ? (
              <div className="pr muted">{claimsTexts.noneLinked}</div>
            ) : (
              fact.witnesses.map((w) => (
                <div key={w.linkId} className="pr claims-link-line">
                  <button type="button" className="claims-link-btn grow" onClick={() => ctx.openItem("witness", w.id, w.name)}>
                    <User className="i" aria-hidden />
                    {w.name}
                  </button>
                  <span className="muted">{basisLabels[w.basis]}</span>
                  {w.relation === "CONTRADICTS" && <Pill tone="red">{factTexts.contradicts}</Pill>}
                  {edit && <UnlinkButton label={`Unlink ${w.name}`} run={() => void actions.unlinkWitness(fact, w)} />}
                </div>
              ))
            )}
          </section>
          {!compact && (
            <section className="panel">
              <div className="ph">Elements</div>
              {fact.elements.map((e) => (
                <LinkRow
                  key={e.id}
                  icon={Scale}
                  label={`${elementRef(e.countNumber, e.ordinal)} ${e.title}`}
                  click={() => ctx.openItem("count", String(e.countNumber), countHeading(e.countNumber, e.countTitle))}
                />
              ))}
            </section>
          )}
        </div>
        {!compact && (fact.gaps.length > 0 || fact.contradictions.length > 0) && (
          <div className="claims-split2">
            <section className="panel">
              <div className="ph">Gaps</div>
              {fact.gaps.length === 0 ? (
                <div className="pr muted">{factTexts.none}</div>
              ) : (
                fact.gaps.map((g) => <LinkRow key={g.id} icon={TriangleExclamationPoint} label={g.title} detail={<LabelPill of={severityLabels[g.severity]} />} />)
              )}
            </section>
            <section className="panel">
              <div className="ph">Contradictions</div>
              {fact.contradictions.length === 0 ? (
                <div className="pr muted">{factTexts.none}</div>
              ) : (
                fact.contradictions.map((c) => <ContradictionLinkRow key={c.id} ctx={ctx} contradiction={c} />)
              )}
            </section>
          </div>
        )}
      </div>
      <FactSheets ctx={ctx} sheet={sheet} onClose={() => setSheet(null)} onDeleted={() => undefined} />
    </div>
  );
}
