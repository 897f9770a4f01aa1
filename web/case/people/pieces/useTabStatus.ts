import { useEffect } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { commonTexts } from "../texts";

/** A list tab's status text: "{n} selected", else "{count} {noun}"; a tab without a list clears it. */
export function useTabStatus(ctx: Pick<ViewContext, "setStatus">, list: { selected: number; count: number; noun: string } | null) {
  const { setStatus } = ctx;
  const text = list === null ? null : list.selected > 0 ? commonTexts.selected(list.selected) : `${list.count} ${list.noun}`;
  useEffect(() => setStatus(text), [setStatus, text]);
}
