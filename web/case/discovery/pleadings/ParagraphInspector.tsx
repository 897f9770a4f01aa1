import { useQuery } from "@tanstack/react-query";
import { Gavel, Scale, Lightbulb, X } from "lucide-react";
import { useState } from "react";
import type { LinkRef } from "../../../api/common";
import type { ResponseKind } from "../../../api/enums";
import { backendKind } from "../../../shell/backendChoice";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { SelectInput } from "../../../shell/kit/fields";
import { Inspector, InspectorHead, InspectorSection, LinkRow, Prose } from "../../../shell/kit/inspector";
import { LabelPill } from "../../claims/pieces/pills";
import { allowed } from "../../claims/pieces/permissions";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import { shownNumber } from "./format";
import { linkableCounts } from "./links";
import type { ParagraphView, PleadingDetailView } from "./model";
import { FactLinkSheet, ResponseNoteSheet } from "./ParagraphSheets";
import { pleadingTexts as t } from "./texts";
import { paragraphTypes, responseKinds } from "./vocabulary";

// A paragraph of the reader: its text; for an allegation that an answer
// meets, the response with counsel's note; what it answers; and the counts
// and facts it is linked to, with the links that can be made or undone here.

const kinds = Object.keys(responseKinds) as ResponseKind[];

interface Props {
  ctx: ViewContext;
  pleading: PleadingDetailView;
  paragraph: ParagraphView;
  /** The answer that responds to this pleading, if any. */
  answer: LinkRef | null;
}

export function ParagraphInspector({ ctx, pleading, paragraph: p, answer }: Props) {
  const operations = useDiscoveryOperations(ctx.matterId);
  const counts = useQuery(discoveryQueries.counts(ctx.matterId)).data ?? [];
  const [sheet, setSheet] = useState<null | "note" | "fact">(null);
  const allegation = p.type === "ALLEGATION";
  const canCount = allowed(ctx, "count.edit");
  const canFact = allowed(ctx, "fact.edit");
  const recordable = allegation && answer !== null && canCount;
  const record = (kind: ResponseKind, note?: string | null) => operations.pleadings.setResponse([{ pleadingId: pleading.id, paragraph: p }], answer!.id, kind, note);
  const link = (what: "counts" | "facts", ref: LinkRef, on: boolean) => operations.pleadings.link(pleading.id, p, what, ref, on);
  const open = (kind: string, ref: LinkRef) => ctx.openItem(kind, ref.id, ref.label);
  const unlink = (what: "counts" | "facts", ref: LinkRef) => (
    <button
      type="button"
      className="icon-btn"
      aria-label={`${t.unlink} ${ref.label}`}
      title={t.unlink}
      onClick={(event) => {
        event.stopPropagation();
        void link(what, ref, false);
      }}
    >
      <X className="i" aria-hidden />
    </button>
  );
  const choices = linkableCounts(counts, p.counts, backendKind() === "live");
  const sub = [p.heading, p.page === null ? null : t.page(p.page)].filter(Boolean).join(" · ");

  return (
    <Inspector>
      <InspectorHead icon={Gavel} title={t.paragraphTitle(pleading.title, p.number)} sub={sub || undefined} />
      {p.type && (
        <div className="discovery-head-actions">
          <LabelPill of={paragraphTypes[p.type]} />
        </div>
      )}
      <InspectorSection title={t.text}>
        <Prose>{p.text}</Prose>
      </InspectorSection>

      {recordable ? (
        <InspectorSection title={t.responseSelect(answer.label)}>
          <div className="discovery-section-controls">
            <SelectInput<ResponseKind | "">
              value={p.response?.kind ?? ""}
              change={(kind) => kind && void record(kind)}
              options={[...(p.response ? [] : [{ value: "" as const, label: t.notRecorded }]), ...kinds.map((k) => ({ value: k, label: responseKinds[k].label }))]}
            />
            <button type="button" className="btn secondary" onClick={() => setSheet("note")}>
              {t.note}
            </button>
          </div>
          {p.response?.text && <Prose>{p.response.text}</Prose>}
          {p.response?.note && <Prose>{p.response.note}</Prose>}
        </InspectorSection>
      ) : (
        p.response && (
          <InspectorSection title={`${p.response.pleading.label} ¶ ${shownNumber(p.response.number)}`}>
            <div className="discovery-section-controls">
              <LabelPill of={responseKinds[p.response.kind]} />
            </div>
            {p.response.text && <Prose>{p.response.text}</Prose>}
            {p.response.note && <Prose>{p.response.note}</Prose>}
            <LinkRow icon={Gavel} label={p.response.pleading.label} click={() => open("pleading", p.response!.pleading)} />
          </InspectorSection>
        )
      )}

      {p.answers && (
        <InspectorSection title={t.answers}>
          <LinkRow icon={Gavel} label={`${p.answers.pleading.label} ¶ ${shownNumber(p.answers.number)}`} click={() => open("pleading", p.answers!.pleading)} />
        </InspectorSection>
      )}

      {(allegation || p.counts.length > 0) && (
        <InspectorSection title={t.countsSection} count={p.counts.length}>
          {p.counts.map((c) => (
            <LinkRow key={c.id} icon={Scale} label={c.label} detail={canCount ? unlink("counts", c) : undefined} click={() => open("count", c)} />
          ))}
          {canCount && choices.length > 0 && (
            <div className="discovery-section-controls">
              <SelectInput<string>
              value=""
              change={(id) => {
                const ref = choices.find((c) => c.id === id);
                if (ref) void link("counts", ref, true);
              }}
              options={[{ value: "", label: t.linkToCount }, ...choices.map((c) => ({ value: c.id, label: c.label }))]}
              />
            </div>
          )}
        </InspectorSection>
      )}

      {(allegation || p.facts.length > 0) && (
        <InspectorSection title={t.factsAlleged} count={p.facts.length}>
          {p.facts.map((f) => (
            <LinkRow key={f.id} icon={Lightbulb} label={f.label} detail={canFact && allegation ? unlink("facts", f) : undefined} click={() => open("fact", f)} />
          ))}
          {canFact && allegation && (
            <div className="discovery-section-controls">
              <button type="button" className="btn secondary" onClick={() => setSheet("fact")}>
                {t.linkFact}
              </button>
            </div>
          )}
        </InspectorSection>
      )}

      {sheet === "note" && answer && <ResponseNoteSheet title={pleading.title} answer={answer.label} paragraph={p} close={() => setSheet(null)} save={(kind, note) => record(kind, note)} />}
      {sheet === "fact" && <FactLinkSheet matterId={ctx.matterId} paragraph={p} close={() => setSheet(null)} link={(fact) => link("facts", fact, true)} />}
    </Inspector>
  );
}
