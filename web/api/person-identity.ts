import type { DisplayIdentity } from "./enums";

/** Identity that needs attention: a possible duplicate, or a name known only by initials. */
export const needsResolving = (p: { identity: DisplayIdentity | null }): boolean =>
  p.identity === "POSSIBLE_DUPLICATE" || p.identity === "INITIALS_ONLY";
