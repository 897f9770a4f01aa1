import type { QueryClient } from "@tanstack/react-query";
import type { DisclosureStatus, WitnessDesignation, WitnessStance } from "../../../api/enums";
import type { WitnessDesignationUpdate, WitnessUpdate } from "../../../api/witnesses";
import { backendKind } from "../../../shell/backendChoice";
import { changeSet } from "../../../shell/changeSet";
import { clientId } from "../../../shell/clientId";
import { performOperation } from "../../../shell/stores/undo";
import { recordVersion, unguardedVersion } from "../../../shell/stores/versions";
import { refreshPeople } from "../queries";
import { witnessTexts } from "../texts";
import { witnessWrites } from "./calls";
import type { WitnessView } from "./model";
import { created, guarded, sameByValue } from "./operations";
import { prepActions } from "./prepActions";

// The witness operations: add, edit the profile, designate, and (from
// ./prepActions) the preparation writes. Each is undoable and refreshes every
// people query of the matter.

export interface NewWitness {
  fullName: string;
  role: string | null;
  organization: string | null;
  stance: WitnessStance;
}

export type ProfileChanges = Omit<WitnessUpdate, "ifVersion">;

export interface Designation {
  stance: WitnessStance;
  disclosureStatus: DisclosureStatus;
  designations: WitnessDesignation[];
  attorneyApproved: boolean;
}

const profileKeys = ["fullName", "role", "organization", "relationship", "contactSource", "address", "email", "phone"] as const;

/** The stances the service takes in a designation; others it sets itself. */
export const liveStances: readonly WitnessStance[] = ["NEUTRAL", "ADVERSE", "EXPERT"];

/** A designation body: against the service `stance` is left out unless it is one it takes. */
export function designationBody(d: Designation, live: boolean): WitnessDesignationUpdate {
  const { stance, ...rest } = d;
  return live && !liveStances.includes(stance) ? rest : { stance, ...rest };
}

export function witnessActions(m: string, queries: QueryClient) {
  const refresh = () => refreshPeople(queries, m);
  const live = () => backendKind() === "live";

  return {
    /** Resolves to the new witness's id, or null when it failed. */
    create: (fields: NewWitness): Promise<string | null> => {
      const body = { ...fields, id: clientId("w") };
      return created(
        () => witnessWrites.create(m, body),
        (id) => witnessWrites.remove(m, id),
        witnessTexts.added(fields.fullName),
        refresh,
      );
    },

    /** Sends only the changed fields with the record's version; nothing changed succeeds without a call. */
    update: async (w: Pick<WitnessView, "id" | "fullName" | "version"> & Partial<WitnessView>, changes: ProfileChanges): Promise<boolean> => {
      const set = changeSet(w, changes, profileKeys, sameByValue);
      if (!set) return true;
      const box = recordVersion(w.version, "witness", m, w.id);
      const change = async (fields: ProfileChanges) => {
        const answer = await guarded(w.fullName, refresh, () => witnessWrites.update(m, w.id, { ...fields, ifVersion: box.version }));
        box.version = answer.version;
      };
      return performOperation({ label: witnessTexts.updated(w.fullName), run: () => change(set.next), undo: () => change(set.back), refresh });
    },

    designate: (w: Pick<WitnessView, "id" | "fullName"> & Designation, next: Designation): Promise<boolean> => {
      const before: Designation = {
        // against the service a stance it does not take cannot be set back: the new one stays
        stance: live() && !liveStances.includes(w.stance) ? next.stance : w.stance,
        disclosureStatus: w.disclosureStatus,
        designations: [...w.designations],
        attorneyApproved: w.attorneyApproved,
      };
      // a designation carries no version, yet its answer's is the witness's newest: an earlier edit's undo builds on it
      const box = unguardedVersion("witness", m, w.id);
      const send = (d: Designation) => witnessWrites.designate(m, w.id, designationBody(d, live())).then((answer) => (box.version = answer.version));
      return performOperation({ label: witnessTexts.designated(w.fullName), run: () => send(next), undo: () => send(before), refresh });
    },

    ...prepActions(m, refresh),
  };
}

export type WitnessActions = ReturnType<typeof witnessActions>;
