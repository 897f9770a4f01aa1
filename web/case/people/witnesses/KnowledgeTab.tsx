import { Check, Scale } from "lucide-react";
import { countHeading } from "../../../api/count-numerals";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { LinkRow } from "../../../shell/kit/inspector";
import { Chips, EvidenceChip } from "../../claims/pieces/EvidenceChip";
import { LabelPill } from "../../claims/pieces/pills";
import type { KnowledgeView, WitnessView } from "../data/model";
import { knowledgeBasisLabels } from "../data/vocabulary";
import { countLabel, witnessTexts } from "../texts";

// What the witness knows about, and the counts the witness bears on.

function Mark({ on, label }: { on: boolean; label: string }) {
  return (
    <span className={on ? "people-mark on" : "people-mark"} aria-label={`${label}${on ? " confirmed" : ""}`}>
      {on && <Check className="i" aria-hidden />}
      {label}
    </span>
  );
}

function BasisPill({ k }: { k: KnowledgeView }) {
  if (k.basis) return <LabelPill of={knowledgeBasisLabels[k.basis]} />;
  return k.basisText ? <Pill>{k.basisText}</Pill> : null;
}

export function KnowledgeTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  return (
    <section className="panel">
      <div className="ph">
        {witnessTexts.subjectsPanel} <span className="muted">{w.knowledge.length}</span>
      </div>
      {w.knowledge.length === 0 && <div className="pr muted">{witnessTexts.noSubjects}</div>}
      {w.knowledge.map((k) => (
        <div key={k.id} className="pr people-subject">
          <div className="grow">
            <div>{k.subject}</div>
            <div className="people-subject-meta">
              {k.aiDrafted && <Pill tone="violet">AI draft</Pill>}
              <BasisPill k={k} />
              <Chips>
                {k.evidence.map((e) => (
                  <EvidenceChip key={e.id} ctx={ctx} code={e.code} id={e.id} />
                ))}
              </Chips>
            </div>
          </div>
          <Mark on={k.confirmedByWitness} label="Witness" />
          <Mark on={k.confirmedByAttorney} label="Attorney" />
        </div>
      ))}
    </section>
  );
}

export function CountsTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  return (
    <section className="panel">
      <div className="ph">{witnessTexts.countsPanel}</div>
      {w.counts.length === 0 && <div className="pr muted">{witnessTexts.noCounts}</div>}
      {w.counts.map((c) => (
        <LinkRow key={c.id} icon={Scale} label={countLabel(c.number, c.title)} click={() => ctx.openItem("count", c.id, countHeading(c.number, c.title))} />
      ))}
    </section>
  );
}
