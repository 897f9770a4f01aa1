import type { QueryClient } from "@tanstack/react-query";
import type { AffidavitDecision, PartyKind } from "../../../api/enums";
import type { PersonCategory, PersonUpdate, SamplePersonUpdate } from "../../../api/people";
import { backendKind } from "../../../shell/backendChoice";
import { changeSet } from "../../../shell/changeSet";
import { clientId } from "../../../shell/clientId";
import { performOperation, runWithToast } from "../../../shell/stores/undo";
import { recordVersion } from "../../../shell/stores/versions";
import { refreshPeople } from "../queries";
import { affidavitTexts, personTexts } from "../texts";
import { affidavitWrites, personWrites } from "./calls";
import type { PersonView } from "./model";
import { created, guarded, sameByValue } from "./operations";

// The people and affidavit operations. Adding, editing and resolving a
// person are undoable; merging and review decisions are not.

export interface NewPerson {
  fullName: string;
  role: string | null;
  organization: string | null;
  email: string | null;
  phone: string | null;
  /** Sample mode only. */
  kind?: PartyKind;
  category?: PersonCategory;
}

export type PersonChanges = Omit<PersonUpdate, "ifVersion" | "identityVerified" | "verificationSource"> & { kind?: PartyKind; category?: PersonCategory };

const liveKeys = ["fullName", "role", "organization", "aliases", "email", "phone", "address", "notes"] as const;
const sampleKeys = [...liveKeys, "kind", "category"] as const;

type Person = Pick<PersonView, "id" | "fullName" | "version"> & Partial<PersonView>;

export function personActions(m: string, queries: QueryClient) {
  const refresh = () => refreshPeople(queries, m);
  const live = () => backendKind() === "live";

  return {
    /** Resolves to the new person's id, or null when it failed. */
    create: (fields: NewPerson): Promise<string | null> => {
      const { kind, category, ...common } = fields;
      const body = live() ? common : { ...common, kind, category, id: clientId("p") };
      return created(
        () => personWrites.create(m, body),
        (id) => personWrites.remove(m, id),
        personTexts.added(fields.fullName),
        refresh,
      );
    },

    /** Sends only the fields whose value changed, with the record's version; nothing changed succeeds without a call. */
    update: async (p: Person, changes: PersonChanges): Promise<boolean> => {
      const set = changeSet(p, changes, live() ? liveKeys : sampleKeys, sameByValue);
      if (!set) return true;
      const box = recordVersion(p.version, "person", m, p.id);
      const change = async (fields: PersonChanges) => {
        const answer = await guarded(p.fullName, refresh, () => personWrites.update(m, p.id, { ...fields, ...(box.version ? { ifVersion: box.version } : {}) }));
        box.version = answer.version;
      };
      return performOperation({ label: personTexts.updated(p.fullName), run: () => change(set.next), undo: () => change(set.back), refresh });
    },

    resolve: (p: Person, fields: { fullName: string; verificationSource: string }): Promise<boolean> => {
      const box = recordVersion(p.version, "person", m, p.id);
      const back = (): PersonUpdate | SamplePersonUpdate =>
        live()
          ? {
              fullName: p.fullName,
              identityVerified: p.identity === "RESOLVED",
              verificationSource: p.verificationSource ?? null,
              ...(box.version ? { ifVersion: box.version } : {}),
            }
          : { fullName: p.fullName, identity: p.identity ?? null, verificationSource: p.verificationSource ?? null, possibleDuplicateOf: p.possibleDuplicateOf?.id ?? null };
      return performOperation({
        label: personTexts.resolved(p.fullName),
        run: async () => {
          box.version = (await personWrites.resolve(m, p.id, { fullName: fields.fullName, verificationSource: fields.verificationSource })).version;
        },
        undo: async () => {
          box.version = (await guarded(p.fullName, refresh, () => personWrites.update(m, p.id, back()))).version;
        },
        refresh,
      });
    },

    /** Not undoable. */
    merge: (p: Pick<PersonView, "id" | "fullName">, into: Pick<PersonView, "id" | "fullName">): Promise<boolean> =>
      runWithToast(personTexts.merged(p.fullName, into.fullName), () => personWrites.merge(m, p.id, { intoId: into.id }), refresh),
  };
}

const decisionToast: Readonly<Record<AffidavitDecision, (title: string) => string>> = {
  ACCEPT: affidavitTexts.accepted,
  RETURN: affidavitTexts.returned,
  REVIEWING: affidavitTexts.underReview,
};

export function affidavitActions(m: string, queries: QueryClient) {
  const refresh = () => refreshPeople(queries, m);
  return {
    /** Not undoable. */
    review: (a: { id: string; title: string }, decision: AffidavitDecision, reviewNote: string | null): Promise<boolean> =>
      runWithToast(decisionToast[decision](a.title), () => affidavitWrites.review(m, a.id, { decision, reviewNote }), refresh),
  };
}
