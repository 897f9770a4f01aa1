import { FileText, User } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { InspectorSection, LinkRow, Prose } from "../../../shell/kit/inspector";
import type { PersonView } from "../data/model";
import { commonTexts, personTexts } from "../texts";

// The sections a person's inspector and item share: the witness profile and
// the documents the person is mentioned in.

export function WitnessProfileSection({ ctx, p }: { ctx: ViewContext; p: PersonView }) {
  if (!p.witnessId) return null;
  const witnessId = p.witnessId;
  return (
    <InspectorSection title={personTexts.witnessProfile}>
      <LinkRow icon={User} label={personTexts.open} click={() => ctx.openItem("witness", witnessId, p.fullName)} />
    </InspectorSection>
  );
}

export function MentionedSection({ ctx, p }: { ctx: ViewContext; p: PersonView }) {
  if (p.partyOnly) return null;
  const count = p.mentionedIn.length || p.evidence;
  return (
    <InspectorSection title={personTexts.mentionedIn} count={count}>
      {p.mentionedIn.length > 0 ? (
        p.mentionedIn.map((m) => <LinkRow key={m.id} icon={FileText} label={`${m.code} · ${m.title}`} click={() => ctx.openItem("evidence", m.id, m.code)} />)
      ) : (
        <Prose>
          <span className="muted">{p.evidence > 0 ? personTexts.items(p.evidence) : commonTexts.none}</span>
        </Prose>
      )}
    </InspectorSection>
  );
}
