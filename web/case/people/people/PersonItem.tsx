import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { ItemViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { LinkRow } from "../../../shell/kit/inspector";
import { nameInitials } from "../../../api/names";
import { OpenWindowButton } from "../../claims/pieces/OpenWindowButton";
import { LabelPill } from "../../claims/pieces/pills";
import { ItemState } from "../../claims/pieces/states";
import { User } from "lucide-react";
import type { PersonView } from "../data/model";
import { categoryLabels, identityLabels, kindLabels, partyRoleLabels } from "../data/vocabulary";
import { Avatar } from "../pieces/Avatar";
import { personQueries } from "../queries";
import { personTexts } from "../texts";
import { Facts } from "../witnesses/OverviewTab";
import { roleLine } from "../witnesses/witnessDisplay";
import { PersonActions } from "./PersonActions";
import { MentionedPart, WitnessProfilePart } from "./PersonDetails";
import { PersonSheets, type PersonSheetState } from "./PersonSheets";
import { identityTone, personIcon } from "./personDisplay";
import { shownItem } from "../../../shell/frame/shownItem";

// One person: identity, details, and what the person is linked to.

export function PersonItem({ ctx, id, mode }: ItemViewProps) {
  const person = useQuery(personQueries.item(ctx.matterId, id));
  const p = shownItem(person, (found) => found.id === id);
  if (!p) return <ItemState error={person.isError ? person.error : undefined} what="item" />;
  return <LoadedPerson ctx={ctx} p={p} mode={mode} />;
}

function LoadedPerson({ ctx, p, mode }: { ctx: ViewContext; p: PersonView; mode: ItemViewProps["mode"] }) {
  const compact = mode === "compact";
  const [sheet, setSheet] = useState<PersonSheetState>(null);
  const people = useQuery({ ...personQueries.list(ctx.matterId), enabled: sheet?.kind === "merge" });
  const Icon = personIcon(p);
  const individual = p.kind === "INDIVIDUAL" && p.category !== "COURT";
  const twin = p.possibleDuplicateOf;
  return (
    <div className="people-item">
      <div className="item-head people-head">
        <div className="people-head-row">
          {individual ? (
            <Avatar initials={nameInitials(p.fullName)} tone={identityTone(p)} size="large" />
          ) : (
            <span className="people-avatar large slate">
              <Icon className="i" aria-hidden />
            </span>
          )}
          <div className="grow">
            <h1>{p.fullName}</h1>
            <div className="muted">{roleLine(p)}</div>
          </div>
          {!compact && (
            <div className="claims-ph-actions">
              <PersonActions ctx={ctx} p={p} openSheet={setSheet} />
              {mode === "tab" && <OpenWindowButton open={() => ctx.openWindow("person", p.id, p.fullName)} />}
            </div>
          )}
        </div>
        <div className="meta">
          {p.category && <Pill>{categoryLabels[p.category]}</Pill>}
          {p.partyRole && p.partyRole !== "NON_PARTY" && <Pill tone="brand">{partyRoleLabels[p.partyRole]}</Pill>}
          {p.identity && <LabelPill of={identityLabels[p.identity]} />}
        </div>
      </div>
      <div className="item-body">
        <section className="panel">
          <div className="ph">Details</div>
          <Facts
            rows={[
              ["Kind", kindLabels[p.kind]],
              ["Party", p.partyRole ? partyRoleLabels[p.partyRole] : null],
              p.aliases.length > 0 && ["Aliases", p.aliases.join(", ")],
              ["Address", p.address],
              ["Email", p.email],
              ["Telephone", p.phone],
              ["Verified by", p.verificationSource ?? <span className="people-missing">{personTexts.notVerified}</span>],
              p.notes !== null && ["Notes", p.notes],
            ]}
          />
        </section>
        {twin && (
          <section className="panel">
            <div className="ph people-ph">
              {personTexts.possibleDuplicate} <Pill tone="amber">{personTexts.unresolved}</Pill>
            </div>
            <LinkRow icon={User} label={personTexts.sameAs(twin.fullName)} click={() => ctx.openItem("person", twin.id, twin.fullName)} />
          </section>
        )}
        <WitnessProfilePart ctx={ctx} p={p} look="panel" />
        <MentionedPart ctx={ctx} p={p} look="panel" />
      </div>
      <PersonSheets ctx={ctx} sheet={sheet} people={people.data?.items ?? []} onClose={() => setSheet(null)} />
    </div>
  );
}
