import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { KnowledgeBasis, LinkRelation } from "../../../api/enums";
import { FormField, FormGrid, SelectInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../pieces/useSheetSave";
import { useClaimsActions } from "../data/actions";
import type { FactDetailView, PersonPickRow } from "../data/model";
import { claimsQueries } from "../data/reads";
import { basisLabels, optionsOf, relationLabels } from "../data/vocabulary";

// Linking a person of the matter to a fact as a witness.

const relationOptions = optionsOf(relationLabels);
const basisOptions = optionsOf(basisLabels);

/** The people not yet linked to the fact with the relation. */
export const linkablePeople = (people: readonly PersonPickRow[], fact: Pick<FactDetailView, "witnesses">, relation: LinkRelation) =>
  people.filter((p) => !fact.witnesses.some((w) => w.id === p.id && w.relation === relation));

export function LinkWitnessSheet({ matterId, fact, close }: { matterId: string; fact: FactDetailView; close: () => void }) {
  const actions = useClaimsActions(matterId);
  const people = useQuery(claimsQueries.peoplePick(matterId));
  const [personId, setPersonId] = useState("");
  const [relation, setRelation] = useState<LinkRelation>("SUPPORTS");
  const [basis, setBasis] = useState<KnowledgeBasis>("DIRECT");
  const { busy, save } = useSheetSave(close);

  const offered = linkablePeople(people.data ?? [], fact, relation);
  const person = offered.find((p) => p.id === personId);
  const options = [{ value: "", label: "Choose…" }, ...offered.map((p) => ({ value: p.id, label: p.role ? `${p.fullName} · ${p.role}` : p.fullName }))];

  const link = (chosen: PersonPickRow) => save(() => actions.linkWitness(fact, { personId: chosen.id, name: chosen.fullName, relation, basis }));

  return (
    <Sheet title={`Link witness to Fact ${fact.number}`} submitLabel="Link" cancel={close} submit={() => person && void link(person)} busy={busy} canSubmit={person !== undefined}>
      <FormGrid>
        <FormField label="Person" wide>
          <SelectInput value={person ? personId : ""} change={setPersonId} options={options} />
        </FormField>
        <FormField label="Relation">
          <SelectInput value={relation} change={setRelation} options={relationOptions} />
        </FormField>
        <FormField label="Knowledge" hint="How the witness knows it.">
          <SelectInput value={basis} change={setBasis} options={basisOptions} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
