import { useQuery } from "@tanstack/react-query";
import { BookOpen, FileText, GitCompare, ListChecks, Scale, ScrollText, Sparkles, User } from "lucide-react";
import { countHeading } from "../../../api/count-numerals";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { formatDate } from "../../../shell/kit/format";
import { EmptyInspector, Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import { stanceLabels } from "../../claims/data/vocabulary";
import { allowed } from "../../claims/pieces/permissions";
import { LabelPill } from "../../claims/pieces/pills";
import type { WitnessView } from "../data/model";
import { affidavitStatusLabels, disclosureLabels } from "../data/vocabulary";
import { witnessQueries } from "../queries";
import { commonTexts, countLabel, witnessTexts } from "../texts";
import type { WitnessSheetState } from "./WitnessSheets";
import { askAboutWitness, roleLine } from "./witnessDisplay";

// The inspector of one witness in the witness list.

const first = <T,>(list: readonly T[], n: number) => list.slice(0, n);

export function WitnessInspector({ ctx, id, openSheet }: { ctx: ViewContext; id: string; openSheet: (sheet: WitnessSheetState) => void }) {
  const witness = useQuery(witnessQueries.item(ctx.matterId, id));
  // while the next witness loads, the one shown stays, busy (kit Inspector)
  const w = witness.data;
  if (!w) return <EmptyInspector />;
  return <WitnessDetails ctx={ctx} w={w} busy={witness.isPlaceholderData} openSheet={openSheet} />;
}

function WitnessDetails({ ctx, w, busy, openSheet }: { ctx: ViewContext; w: WitnessView; busy: boolean; openSheet: (sheet: WitnessSheetState) => void }) {
  const ask = ctx.can("assistant.panel");
  const designate = allowed(ctx, "witness.designate");
  const edit = allowed(ctx, "person.edit");
  const noneLinked = (
    <Prose>
      <span className="muted">{commonTexts.noneLinked}</span>
    </Prose>
  );
  return (
    <Inspector busy={busy}>
      <InspectorHead icon={User} title={w.fullName} sub={roleLine(w)} />
      {(ask || designate || edit) && (
        <div className="claims-actions inset">
          {ask && (
            <button type="button" className="icon-btn" aria-label={commonTexts.askAi} title={commonTexts.askAi} onClick={() => askAboutWitness(ctx, w)}>
              <Sparkles className="i" />
            </button>
          )}
          {designate && (
            <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "designate", id: w.id })}>
              {witnessTexts.designate}
            </button>
          )}
          {edit && (
            <button type="button" className="btn secondary" onClick={() => openSheet({ kind: "edit", id: w.id })}>
              {commonTexts.edit}
            </button>
          )}
        </div>
      )}
      <KeyValueList
        rows={[
          ["Stance", <LabelPill of={stanceLabels[w.stance]} />],
          ["Disclosure", <LabelPill of={disclosureLabels[w.disclosureStatus]} />],
          ["Deposed", w.live ? null : w.deposedOn ? formatDate(w.deposedOn) : witnessTexts.notDeposed],
          ["Relationship", w.relationship],
          ["Email", w.email],
          ["Telephone", w.phone],
          ["Designations", w.designations.join(", ")],
        ]}
      />
      <InspectorSection title="Counts" count={w.counts.length}>
        {w.counts.length === 0
          ? noneLinked
          : w.counts.map((c) => (
              <LinkRow key={c.id} icon={Scale} label={countLabel(c.number, c.title)} click={() => ctx.openItem("count", c.id, countHeading(c.number, c.title))} />
            ))}
      </InspectorSection>
      <InspectorSection title="Facts" count={w.factLinks.length}>
        {w.factLinks.length === 0
          ? noneLinked
          : first(w.factLinks, 6).map((f) => (
              <LinkRow
                key={f.id}
                icon={ListChecks}
                label={f.code}
                detail={f.relation === "CONTRADICTS" ? "Contradicts" : undefined}
                click={() => ctx.openItem("fact", f.id, `Fact ${f.code.replace(/\D/g, "")}`)}
              />
            ))}
      </InspectorSection>
      <InspectorSection title="Evidence" count={w.documents.length}>
        {w.documents.length === 0
          ? noneLinked
          : first(w.documents, 6).map((d) => <LinkRow key={d.id} icon={FileText} label={`${d.code} · ${d.title}`} click={() => ctx.openItem("evidence", d.id, d.code)} />)}
      </InspectorSection>
      {w.contradictionRecords.length > 0 && (
        <InspectorSection title="Contradictions" count={w.contradictionRecords.length}>
          {w.contradictionRecords.map((c) => (
            <LinkRow key={c.id} icon={GitCompare} label={c.code} detail={c.a.source} click={() => ctx.openArea("contradictions")} />
          ))}
        </InspectorSection>
      )}
      {w.affidavits.length > 0 && (
        <InspectorSection title="Statements" count={w.affidavits.length}>
          {w.affidavits.map((a) => (
            <LinkRow key={a.id} icon={ScrollText} label={a.title} detail={affidavitStatusLabels[a.status].label} click={() => ctx.openItem("affidavit", a.id, a.title)} />
          ))}
        </InspectorSection>
      )}
      {w.knowledge.length > 0 && (
        <InspectorSection title="Knowledge" count={w.knowledge.length}>
          {first(w.knowledge, 4).map((k) => (
            <LinkRow key={k.id} icon={BookOpen} label={k.subject} />
          ))}
        </InspectorSection>
      )}
    </Inspector>
  );
}
