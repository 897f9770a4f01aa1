import { useQuery } from "@tanstack/react-query";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { EmptyInspector, Inspector, InspectorHead, KeyValueList } from "../../../shell/kit/inspector";
import { LabelPill } from "../../claims/pieces/pills";
import { categoryLabels, identityLabels, kindLabels, partyRoleLabels } from "../data/vocabulary";
import { personQueries } from "../queries";
import { personTexts } from "../texts";
import { PersonActions } from "./PersonActions";
import { MentionedPart, WitnessProfilePart } from "./PersonDetails";
import type { PersonSheetState } from "./PersonSheets";
import { personIcon } from "./personDisplay";

// The inspector of one person in the people list.

export function PersonInspector({ ctx, id, openSheet }: { ctx: ViewContext; id: string; openSheet: (sheet: PersonSheetState) => void }) {
  const person = useQuery(personQueries.item(ctx.matterId, id));
  // while the next person loads, the one shown stays, busy (kit Inspector)
  const p = person.data;
  if (!p) return <EmptyInspector />;
  const twin = p.possibleDuplicateOf;
  return (
    <Inspector busy={person.isPlaceholderData}>
      <InspectorHead icon={personIcon(p)} title={p.fullName} sub={[p.category ? categoryLabels[p.category] : null, p.role].filter((x) => x).join(" · ")} />
      <PersonActions ctx={ctx} p={p} openSheet={openSheet} />
      <KeyValueList
        rows={[
          ["Identity", p.identity && <LabelPill of={identityLabels[p.identity]} />],
          [
            "Same as",
            twin && (
              <button type="button" className="claims-link-btn" onClick={() => ctx.openItem("person", twin.id, twin.fullName)}>
                {personTexts.sameAs(twin.fullName)}
              </button>
            ),
          ],
          ["Kind", kindLabels[p.kind]],
          ["Party", p.partyRole && p.partyRole !== "NON_PARTY" ? partyRoleLabels[p.partyRole] : null],
          ["Organization", p.organization],
          ["Aliases", p.aliases.join(", ")],
          ["Address", p.address],
          ["Email", p.email],
          ["Telephone", p.phone],
          ["Verified by", p.verificationSource],
          ["Notes", p.notes],
        ]}
      />
      <WitnessProfilePart ctx={ctx} p={p} look="inspector" />
      <MentionedPart ctx={ctx} p={p} look="inspector" />
    </Inspector>
  );
}
