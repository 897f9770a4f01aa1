import { User } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import type { SourceView } from "../data/model";
import { contradictionTexts } from "../texts";

// The sources of a statement as chips, each opening its item where there is one.

const targets: Readonly<Record<string, string>> = {
  EVIDENCE: "evidence",
  TESTIMONY: "witness",
  PERSON: "witness",
  FACT: "fact",
  CONTRADICTION: "contradiction",
};

const isTestimony = (kind: string) => kind === "TESTIMONY" || kind === "PERSON";

export function SourceChips({ ctx, sources }: { ctx: Pick<ViewContext, "openItem">; sources: readonly SourceView[] }) {
  if (sources.length === 0) return <Pill tone="red">{contradictionTexts.noSource}</Pill>;
  return (
    <span className="claims-chips">
      {sources.map((s) => {
        const kind = targets[s.kind];
        const look = isTestimony(s.kind) ? "claims-chip source context" : "claims-chip source";
        const content = (
          <>
            {isTestimony(s.kind) && <User className="i" aria-hidden />}
            {s.label}
          </>
        );
        return kind ? (
          <button key={`${s.kind}:${s.id}`} type="button" className={`${look} clickable`} title={s.detail ?? undefined} onClick={() => ctx.openItem(kind, s.id, s.label)}>
            {content}
          </button>
        ) : (
          <span key={`${s.kind}:${s.id}`} className={look} title={s.detail ?? undefined}>
            {content}
          </span>
        );
      })}
    </span>
  );
}
