import { BookOpen, Sparkles } from "lucide-react";
import { useState } from "react";
import type { ViewContext } from "../../shell/frame/viewContext";
import { Pill } from "../../shell/kit/bars";
import { formatDate } from "../../shell/kit/format";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow } from "../../shell/kit/inspector";
import { useAuthority } from "../../shell/research/queries";
import { itemKindLabels, relations, savedKind, stateName, weightTones } from "./format";
import { Excerpt, SamplePill } from "./pieces";
import { researchRights } from "./rights";
import { AskCaseSheet, LinkSheet, SaveSheet } from "./sheets";
import { researchTexts } from "./texts";

// One authority as the inspector, the reader and a folder item show it: its
// standing, where it is cited and saved, and how this matter uses it.

const countFormat = new Intl.NumberFormat("en-US");
const yearOf = (date: string | null) => (date ? date.slice(0, 4) : null);

export function AuthorityCard({ ctx, id, excerpt, framed = true }: { ctx: ViewContext; id: string; excerpt?: string | null; framed?: boolean }) {
  const { data: a, isError, isPlaceholderData } = useAuthority(ctx.matterId, id);
  const rights = researchRights(ctx);
  const [sheet, setSheet] = useState<"save" | "link" | "ask" | null>(null);
  if (!a) return framed ? <Inspector>{isError ? researchTexts.cantOpenDecision : researchTexts.loading}</Inspector> : null;

  const body = (
    <>
      <InspectorHead icon={BookOpen} title={a.title} sub={[a.court, yearOf(a.decidedAt)].filter(Boolean).join(" · ")} />
      <div className="authority-pills">
        {a.sample && <SamplePill />}
        <Pill tone={weightTones[a.standing.weight]}>{a.standing.label}</Pill>
        {a.precedential && a.precedential !== "Published" && <Pill tone="amber">{a.precedential}</Pill>}
      </div>
      <div className="authority-actions">
        {rights.folders && (
          <button type="button" className="btn secondary" onClick={() => setSheet("save")}>
            Save
          </button>
        )}
        {rights.propositions && (
          <button type="button" className="btn secondary" onClick={() => setSheet("link")}>
            Link
          </button>
        )}
        {rights.assistant && (
          <button type="button" className="icon-btn" aria-label={researchTexts.askAboutCase} title={researchTexts.askAboutCase} onClick={() => setSheet("ask")}>
            <Sparkles className="i" aria-hidden />
          </button>
        )}
      </div>
      <KeyValueList
        rows={[
          ["Citation", <span className="mono">{a.citation ?? "None recorded"}</span>],
          ["Court", a.court],
          ["Decided", a.decidedAt ? formatDate(a.decidedAt) : null],
          ["Docket", a.docketNumber],
          ["Judges", a.judges],
          ["State", stateName(a.state)],
          ["Disposition", a.disposition],
          ["Cited by", `${countFormat.format(a.citingTotal)} decisions`],
          ["Citator", <Pill tone="amber">Not checked</Pill>],
        ]}
      />
      {excerpt && (
        <InspectorSection title="Match">
          <div className="authority-line">
            <Excerpt text={excerpt} />
          </div>
        </InspectorSection>
      )}
      <InspectorSection title="Treatment in this matter" count={a.treatment.length}>
        {a.treatment.length === 0 ? (
          <div className="muted authority-line">Not linked to a proposition</div>
        ) : (
          a.treatment.map((t) => (
            <div key={t.propositionId} className="authority-line">
              <Pill tone={relations[t.relation].tone}>{relations[t.relation].label}</Pill>
              {t.pinCite && <span className="muted"> at {t.pinCite}</span>} <span>{t.proposition}</span>
            </div>
          ))
        )}
      </InspectorSection>
      {(["citing", "cites"] as const).map((key) => (
        <InspectorSection key={key} title={key === "citing" ? "Cited by" : "Cites"} count={a[key].length}>
          {a[key].length === 0 ? (
            <div className="muted authority-line">None in the courts loaded</div>
          ) : (
            a[key].map((ref) => <LinkRow key={ref.id} icon={BookOpen} label={ref.title} detail={ref.line.split(" · ").at(-1)} click={() => ctx.openItem("authority", ref.id, ref.title)} />)
          )}
        </InspectorSection>
      ))}
      <InspectorSection title="Folders" count={a.saved.length}>
        {a.saved.length === 0 ? (
          <div className="muted authority-line">Not saved</div>
        ) : (
          a.saved.map((s) => {
            const kind = savedKind(s.kind);
            const detail = kind === "PASSAGE" ? `Passage${s.page ? ` · ${s.page}` : ""}` : itemKindLabels[kind];
            return <LinkRow key={s.itemId} icon={BookOpen} label={s.folderName} detail={detail} click={() => ctx.openItem("folder", s.folderId, s.folderName)} />;
          })
        )}
      </InspectorSection>
      <div className="muted authority-asof">Data as of {formatDate(a.dataAsOf)}</div>
      {sheet === "save" && <SaveSheet ctx={ctx} authority={a} passage={null} close={() => setSheet(null)} />}
      {sheet === "link" && <LinkSheet ctx={ctx} fixedAuthority={a} close={() => setSheet(null)} />}
      {sheet === "ask" && <AskCaseSheet ctx={ctx} title={a.title} close={() => setSheet(null)} />}
    </>
  );
  return framed ? (
    <Inspector label="Authority" busy={isPlaceholderData}>
      {body}
    </Inspector>
  ) : (
    <div className="inspector-body">{body}</div>
  );
}
