import { FileText, User } from "lucide-react";
import type { ReactNode } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { InspectorSection, LinkRow, Prose } from "../../../shell/kit/inspector";
import type { PersonView } from "../data/model";
import { commonTexts, personTexts } from "../texts";

// The parts a person's inspector and item share: the witness profile and the
// documents the person is mentioned in, as inspector sections or as panels.

type Look = "inspector" | "panel";

function Part({ look, title, count, children }: { look: Look; title: string; count?: number; children: ReactNode }) {
  if (look === "inspector") return <InspectorSection title={title} count={count}>{children}</InspectorSection>;
  return (
    <section className="panel">
      <div className="ph people-ph">
        {title}
        {count !== undefined && <Pill>{count}</Pill>}
      </div>
      {children}
    </section>
  );
}

export function WitnessProfilePart({ ctx, p, look }: { ctx: ViewContext; p: PersonView; look: Look }) {
  if (!p.witnessId) return null;
  const witnessId = p.witnessId;
  return (
    <Part look={look} title={personTexts.witnessProfile}>
      <LinkRow icon={User} label={personTexts.open} click={() => ctx.openItem("witness", witnessId, p.fullName)} />
    </Part>
  );
}

export function MentionedPart({ ctx, p, look }: { ctx: ViewContext; p: PersonView; look: Look }) {
  if (p.partyOnly) return null;
  return (
    <Part look={look} title={personTexts.mentionedIn} count={p.mentionedIn.length || p.evidence}>
      {p.mentionedIn.length > 0 ? (
        p.mentionedIn.map((m) => <LinkRow key={m.id} icon={FileText} label={`${m.code} · ${m.title}`} click={() => ctx.openItem("evidence", m.id, m.code)} />)
      ) : (
        <Prose>
          <span className="muted">{p.evidence > 0 ? personTexts.items(p.evidence) : commonTexts.none}</span>
        </Prose>
      )}
    </Part>
  );
}
