import { useQuery } from "@tanstack/react-query";
import { Sparkles } from "lucide-react";
import { useState } from "react";
import type { ItemViewProps } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import type { ContradictionDetailView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { contradictionStatusLabels, severityLabels } from "../data/vocabulary";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { OpenWindowButton } from "../pieces/OpenWindowButton";
import { ItemState } from "../pieces/states";
import { contradictionTexts, factTexts } from "../texts";
import { contradictionWindowTitle, peopleNames } from "./contradictionDisplay";
import { decidedText } from "./ContradictionInspector";
import { DecideButtons } from "./DecideButtons";
import { DecideSheet } from "./DecideSheet";
import { SourceChips } from "./SourceChips";
import { shownItem } from "../../../shell/frame/shownItem";

// One contradiction: the two statements with their sources, why they
// conflict, another reading, and counsel's decision.

export function ContradictionView({ ctx, id, mode }: ItemViewProps) {
  const contradiction = useQuery(claimsQueries.contradiction(ctx.matterId, id));
  const c = shownItem(contradiction, (found) => found.id === id);
  if (!c) return <ItemState error={contradiction.isError ? contradiction.error : undefined} what="contradiction" />;
  return <LoadedContradiction ctx={ctx} c={c} mode={mode} />;
}

function LoadedContradiction({ ctx, c, mode }: { ctx: ItemViewProps["ctx"]; c: ContradictionDetailView; mode: ItemViewProps["mode"] }) {
  const [deciding, setDeciding] = useState(false);
  const canDecide = mode !== "compact" && allowed(ctx, "flag.resolve");
  const names = peopleNames(c);
  return (
    <div className="claims-item">
      <div className="item-head">
        <div className="claims-ph-title">
          <h1>{names ? `${c.code} · ${names}` : c.code}</h1>
          {mode === "tab" && (
            <div className="claims-ph-actions">
              <OpenWindowButton open={() => ctx.openWindow("contradiction", c.id, contradictionWindowTitle(c))} />
            </div>
          )}
        </div>
        <div className="meta">
          <LabelPill of={contradictionStatusLabels[c.status]} />
          <LabelPill of={severityLabels[c.severity]} />
          {c.foundByAgent && (
            <Pill tone="violet">
              <Sparkles className="i pill-icon" aria-hidden />
              {contradictionTexts.foundByAgent}
            </Pill>
          )}
          {c.facts.map((f) => (
            <button key={f.id} type="button" className="pill brand clickable" onClick={() => ctx.openItem("fact", f.id, factTexts.fact(f.number))}>
              {factTexts.fact(f.number)}
            </button>
          ))}
        </div>
      </div>
      <div className="item-body">
        <div className="claims-split2">
          {(["A", "B"] as const).map((side) => (
            <section key={side} className="panel">
              <div className="ph">Statement {side}</div>
              <div className="pr claims-quote">{side === "A" ? c.statementA : c.statementB}</div>
              <div className="pr">
                <SourceChips ctx={ctx} sources={side === "A" ? c.sourcesA : c.sourcesB} />
              </div>
            </section>
          ))}
        </div>
        <section className="panel">
          <div className="ph">Why they conflict</div>
          <div className="pr claims-stmt">{c.whyConflict}</div>
        </section>
        <div className="claims-split2">
          <section className="panel">
            <div className="ph">Another reading</div>
            <div className={c.innocentExplanation ? "pr claims-stmt" : "pr muted"}>{c.innocentExplanation ?? contradictionTexts.noneOffered}</div>
          </section>
          <section className="panel">
            <div className="ph claims-ph">
              <span>Counsel</span>
              {canDecide && (
                <span className="claims-actions">
                  <DecideButtons matterId={ctx.matterId} contradiction={c} decide={() => setDeciding(true)} />
                </span>
              )}
            </div>
            {c.status === "OPEN" ? (
              <div className="pr muted">{contradictionTexts.notDecided}</div>
            ) : (
              <div className="pr">
                <div className="claims-meta">
                  <LabelPill of={contradictionStatusLabels[c.status]} />
                  {decidedText(c) && <span className="muted">{decidedText(c)}</span>}
                </div>
                {c.attorneyNote && <div className="claims-stmt">{c.attorneyNote}</div>}
              </div>
            )}
          </section>
        </div>
      </div>
      {deciding && <DecideSheet matterId={ctx.matterId} contradiction={c} initial={null} close={() => setDeciding(false)} />}
    </div>
  );
}
