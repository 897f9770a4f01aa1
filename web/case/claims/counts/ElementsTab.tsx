import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { formatDate } from "../../../shell/kit/format";
import type { CountDetailView, ElementDetailView } from "../data/model";
import { elementRef } from "../data/numbering";
import { basisLabels, factStatusLabels } from "../data/vocabulary";
import { Chips, EvidenceChip } from "../pieces/EvidenceChip";
import { LabelPill } from "../pieces/pills";
import { claimsTexts, countTexts, factTexts } from "../texts";
import { elementMenu, matrixColumns } from "./columns";

// The count's element matrix, and for the selected element what pleads it
// and what proves it.

interface Props {
  ctx: ViewContext;
  count: CountDetailView;
  compact: boolean;
  selected: ElementDetailView | null;
  select: (id: string | null) => void;
  /** Assessing, when allowed. */
  assess: ((element: ElementDetailView) => void) | null;
}

/** Tall enough for every row up to a point, so that short matrices leave room for the panels. */
const matrixHeight = (rows: number) => Math.min(34 + 31 * Math.max(rows, 3) + 4, 320);

export function ElementsTab({ ctx, count, compact, selected, select, assess }: Props) {
  const byId = new Map(count.elements.map((e) => [e.id, e]));
  return (
    <div className="claims-scroll">
      <div className="claims-matrix" style={{ height: matrixHeight(count.elements.length) }}>
        <DataGrid
          rows={count.elements}
          getId={(e) => e.id}
          selection={selected ? [selected.id] : []}
          onSelection={(ids) => select(ids.at(-1) ?? null)}
          columns={matrixColumns}
          defaultSort={{ key: "ref", dir: "asc" }}
          label={countTexts.allElements}
          minWidth={760}
          empty={countTexts.noElements}
          onOpen={assess ? (e) => assess(byId.get(e.id)!) : undefined}
          menu={(picked) => elementMenu(picked, assess ? (e) => assess(byId.get(e.id)!) : null)}
        />
      </div>
      {selected && <ElementProof ctx={ctx} count={count} element={selected} compact={compact} />}
    </div>
  );
}

function ElementProof({ ctx, count, element, compact }: { ctx: ViewContext; count: CountDetailView; element: ElementDetailView; compact: boolean }) {
  const allegations = count.allegations.filter((a) => a.elementIds.includes(element.id));
  const facts = count.facts.filter((f) => f.elementIds.includes(element.id));
  return (
    <>
      <div className="claims-el-head">
        <div className="claims-el-ref">
          {elementRef(element.countNumber, element.ordinal)} · {element.title}
        </div>
        <div className="claims-stmt">{element.statement}</div>
      </div>
      <div className="claims-split2">
        <section className="panel">
          <div className="ph">Pleaded</div>
          {allegations.length === 0 ? (
            <div className="pr muted">{countTexts.nothingPleaded}</div>
          ) : (
            allegations.map((a) => (
              <div key={a.id} className="pr claims-row">
                <span className="mono">¶ {a.paragraph}</span>
                <div>
                  <div>{a.text}</div>
                  <div className="claims-meta">
                    <Pill>{claimsTexts.allegation}</Pill> {a.pleading} · {formatDate(a.filedAt)}
                  </div>
                </div>
              </div>
            ))
          )}
        </section>
        <section className="panel">
          <div className="ph">Proof</div>
          {facts.length === 0 ? (
            <div className="pr muted">{countTexts.noFactsLinked}</div>
          ) : (
            facts.map((f) => (
              <div
                key={f.id}
                className="pr claims-row"
                title={claimsTexts.doubleClickToOpen}
                onDoubleClick={() => ctx.openItem("fact", f.id, factTexts.fact(f.number))}
              >
                <span className="mono">F{f.number}</span>
                <div>
                  <div>{f.statement}</div>
                  <div className="claims-meta">
                    <LabelPill of={factStatusLabels[f.status]} />
                    {f.evidence.length === 0 ? (
                      <Pill tone="red">{claimsTexts.noEvidence}</Pill>
                    ) : (
                      <Chips>
                        {f.evidence.map((e) => (
                          <EvidenceChip key={e.linkId} ctx={ctx} code={e.code} id={e.id} relation={e.relation} />
                        ))}
                      </Chips>
                    )}
                  </div>
                  {!compact && f.witnesses.length > 0 && (
                    <div className="claims-meta">{f.witnesses.map((w) => `${w.name} (${basisLabels[w.basis].toLowerCase()})`).join(", ")}</div>
                  )}
                </div>
              </div>
            ))
          )}
        </section>
      </div>
    </>
  );
}
