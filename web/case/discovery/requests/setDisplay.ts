import { formatDate } from "../../../shell/kit/format";
import type { RequestSet } from "../model";
import { requestTexts } from "../texts";
import { methodLabel } from "../vocabulary";

// How a discovery set is named and described.

export const directionText = (set: Pick<RequestSet, "direction">): string => (set.direction === "SERVED" ? requestTexts.servedByUs : requestTexts.servedOnUs);

/** "Served on" for a set the firm served, "Served by" for one it received: the label of the other party. */
export const otherPartyLabel = (direction: RequestSet["direction"]): string => (direction === "SERVED" ? "Served on" : "Served by");

/** "{date} · {method}", or the date alone. */
export const servedText = (set: Pick<RequestSet, "servedAt" | "servedBy">): string | null =>
  set.servedAt ? (set.servedBy ? `${formatDate(set.servedAt)} · ${methodLabel(set.servedBy)}` : formatDate(set.servedAt)) : null;
