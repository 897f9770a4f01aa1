import type { AuthorityWeight } from "../../../api/authority";
import type { Tone } from "../../../shell/kit/labels";

/** The tone of an authority's standing pill beside a document. */
export const standingTones: Readonly<Record<AuthorityWeight, Tone>> = {
  controlling: "green",
  potentially: "amber",
  persuasive: "brand",
  outside: "slate",
  unknown: "slate",
};
