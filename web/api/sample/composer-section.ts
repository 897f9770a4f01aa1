import { courtFormatByKey } from "../../composer/catalogue/formats";
import { sampleFormatKey } from "./composer-documents";
import { sampleCaseMatterId } from "./matters";

// What the Composer section asks of the sample case beyond its documents.

/**
 * The state the full sample case is tried in: its court text names none,
 * so it counts as being in the state of its documents' court format.
 */
export function sampleComposerState(matterId: string): string | null {
  return matterId === sampleCaseMatterId ? courtFormatByKey(sampleFormatKey).state : null;
}
