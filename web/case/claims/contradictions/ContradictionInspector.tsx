import { useQuery } from "@tanstack/react-query";
import { GitCompare, ListChecks, User } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { formatDate } from "../../../shell/kit/format";
import { EmptyInspector, Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import type { ContradictionDetailView } from "../data/model";
import { claimsQueries } from "../data/reads";
import { contradictionStatusLabels, severityLabels } from "../data/vocabulary";
import { LabelPill } from "../pieces/pills";
import { allowed } from "../pieces/permissions";
import { contradictionTexts, factTexts } from "../texts";
import { peopleNames } from "./contradictionDisplay";
import { DecideButtons } from "./DecideButtons";
import { SourceChips } from "./SourceChips";

// The inspector of one contradiction.

export const foundText = (c: ContradictionDetailView): string =>
  `${c.foundByAgent ? contradictionTexts.contradictionAgent : "Counsel"} · ${formatDate(c.createdAt)}`;

export const decidedText = (c: ContradictionDetailView): string | null => (c.resolvedBy ? `${c.resolvedBy} · ${formatDate(c.resolvedAt)}` : null);

export function ContradictionInspector({ ctx, id, onDecide }: { ctx: ViewContext; id: string; onDecide: (c: ContradictionDetailView) => void }) {
  const contradiction = useQuery(claimsQueries.contradiction(ctx.matterId, id));
  // while the next contradiction loads, the one shown stays, busy (kit Inspector)
  const c = contradiction.data;
  if (!c) return <EmptyInspector />;
  return (
    <Inspector busy={contradiction.isPlaceholderData}>
      <InspectorHead icon={GitCompare} title={c.code} sub={peopleNames(c) || undefined} />
      {allowed(ctx, "flag.resolve") && (
        <div className="claims-actions inset">
          <DecideButtons matterId={ctx.matterId} contradiction={c} decide={() => onDecide(c)} />
        </div>
      )}
      <KeyValueList
        rows={[
          ["Status", <LabelPill of={contradictionStatusLabels[c.status]} />],
          ["Severity", <LabelPill of={severityLabels[c.severity]} />],
          ["Found", foundText(c)],
          ["Decided", decidedText(c)],
          ["Note", c.attorneyNote && <span className="claims-wrap">{c.attorneyNote}</span>],
        ]}
      />
      <InspectorSection title="Statement A">
        <Prose>{c.statementA}</Prose>
        <div className="claims-inset">
          <SourceChips ctx={ctx} sources={c.sourcesA} />
        </div>
      </InspectorSection>
      <InspectorSection title="Statement B">
        <Prose>{c.statementB}</Prose>
        <div className="claims-inset">
          <SourceChips ctx={ctx} sources={c.sourcesB} />
        </div>
      </InspectorSection>
      <InspectorSection title="Facts" count={c.facts.length}>
        {c.facts.map((f) => (
          <LinkRow key={f.id} icon={ListChecks} label={factTexts.fact(f.number)} click={() => ctx.openItem("fact", f.id, factTexts.fact(f.number))} />
        ))}
      </InspectorSection>
      <InspectorSection title="People" count={c.people.length}>
        {c.people.map((p) => (
          <LinkRow key={p.id} icon={User} label={p.name} click={() => ctx.openItem("witness", p.id, p.name)} />
        ))}
      </InspectorSection>
    </Inspector>
  );
}
