import { sampleCaseMatterId } from "./matter-list";

// The sample case's client, whose side of a transaction decides which way it
// runs, and who claims its damages.
export const sampleClientName = "Meridian Industrial Supply, Inc.";

/** The client of a sample matter: known for the full sample case only. */
export const sampleClientOf = (matterId: string): string | null => (matterId === sampleCaseMatterId ? sampleClientName : null);
