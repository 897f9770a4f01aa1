import type { ViewContext } from "../../../shell/frame/viewContext";
import { contradictionStatusLabels } from "../../claims/data/vocabulary";
import { EvidenceChip } from "../../claims/pieces/EvidenceChip";
import { LabelPill } from "../../claims/pieces/pills";
import type { SideView, WitnessView } from "../data/model";
import { witnessTexts } from "../texts";

// The contradictions in a witness's accounts, side by side.

function Side({ ctx, label, side }: { ctx: ViewContext; label: string; side: SideView }) {
  return (
    <div className="people-side">
      <div className="people-side-label">{label}</div>
      <div>{side.statement}</div>
      <div className="people-side-source">
        {side.evidenceId ? <EvidenceChip ctx={ctx} code={side.evidenceCode} id={side.evidenceId} /> : <span className="muted">{side.source}</span>}
      </div>
    </div>
  );
}

export function ContradictionsTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  if (w.contradictionRecords.length === 0) return <div className="empty people-state">{witnessTexts.noContradictions}</div>;
  // service records name the sides by letter; sample records set testimony against the record
  const [a, b] = w.live ? ["Statement A", "Statement B"] : ["Testimony", "Record"];
  return (
    <>
      {w.contradictionRecords.map((c) => (
        <section key={c.id} className="panel">
          <div className="ph people-ph">
            <button type="button" className="claims-link-btn" onClick={() => ctx.openItem("contradiction", c.id, c.code)}>
              {c.code}
            </button>
            <LabelPill of={contradictionStatusLabels[c.status]} />
          </div>
          <div className="pr people-sides">
            <Side ctx={ctx} label={a} side={c.a} />
            <Side ctx={ctx} label={b} side={c.b} />
          </div>
          <div className="pr muted">{c.whyConflict}</div>
        </section>
      ))}
    </>
  );
}
