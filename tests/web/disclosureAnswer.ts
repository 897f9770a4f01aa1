import type { Disclosure } from "../../web/api/discovery";

// The service's disclosure answer for tests: readiness figures of nothing,
// and the draft's lists the test gives (empty otherwise).

export const disclosureAnswer = (draft: Partial<Disclosure["draft"]> = {}): Disclosure => ({
  rule: "Rule 26(a)(1)",
  readiness: {
    a: { peopleTotal: 0, peopleWithContact: 0, peopleWithSubjects: 0, peopleApproved: 0, trialWitnesses: 0, trialWitnessesWithTestimony: 0 },
    b: { evidenceTotal: 0, evidenceProductionReady: 0 },
    c: { damagesTotal: 0, damagesDisclosureReady: 0 },
    d: { indemnityTotal: 0, indemnityResolved: 0 },
    e: { referencedTotal: 0, referencedResolved: 0 },
  },
  draft: { people: [], peopleAwaiting: 0, documents: [], damages: [], damagesAwaiting: 0, insurance: [], ...draft },
});
