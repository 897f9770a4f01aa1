import { FileText, User } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import { documentText, type DocumentEntry, type EvidenceIds, type PersonEntry } from "./entries";
import { disclosureTexts as t } from "./texts";

// The inspectors of a disclosed person and a disclosed document.

const disclosedIn = (ctx: Pick<ViewContext, "openItem">, entry: PersonEntry | DocumentEntry) => (
  <InspectorSection title={t.disclosedIn}>
    <LinkRow icon={FileText} label={entry.disclosure.title} click={() => ctx.openItem("disclosure", entry.disclosure.id, entry.disclosure.title)} />
  </InspectorSection>
);

export function PersonInspector({ ctx, person }: { ctx: Pick<ViewContext, "openItem">; person: PersonEntry }) {
  return (
    <Inspector>
      <InspectorHead icon={User} title={person.name} sub={person.role || undefined} />
      <KeyValueList rows={[[t.contact, person.contact]]} />
      <InspectorSection title={t.subjects}>
        <Prose>{person.subjects}</Prose>
      </InspectorSection>
      {disclosedIn(ctx, person)}
      {person.witnessId && (
        <InspectorSection title={t.witness}>
          <LinkRow icon={User} label={person.name} click={() => ctx.openItem("witness", person.witnessId!, person.name)} />
        </InspectorSection>
      )}
    </Inspector>
  );
}

export function DocumentInspector({ ctx, document: d, ids }: { ctx: Pick<ViewContext, "openItem">; document: DocumentEntry; ids: EvidenceIds }) {
  return (
    <Inspector>
      <InspectorHead icon={FileText} title={documentText(d)} sub={d.category || undefined} />
      <KeyValueList
        rows={[
          [t.custodian, d.custodian],
          [t.range, d.range],
        ]}
      />
      {disclosedIn(ctx, d)}
      <InspectorSection title={t.evidence}>
        {d.evidence.map((code) => {
          const id = ids.get(code);
          return id ? <LinkRow key={code} icon={FileText} label={code} click={() => ctx.openItem("evidence", id, code)} /> : <LinkRow key={code} icon={FileText} label={code} detail={t.notInVault} />;
        })}
        {d.evidence.length === 0 && <div className="prose muted">{t.notInVault}</div>}
      </InspectorSection>
    </Inspector>
  );
}
