import type { KeyboardEvent } from "react";
import { stepHighlight } from "./palette";

// Up, Down, Enter and Escape in the palette and the case switcher.

export interface PickState {
  at: number;
  count: number;
  setAt: (at: number) => void;
  choose: (at: number) => void;
  close: () => void;
}

export function pickKeys(event: KeyboardEvent, { at, count, setAt, choose, close }: PickState): void {
  if (event.key === "ArrowDown" || event.key === "ArrowUp") setAt(stepHighlight(at, count, event.key === "ArrowDown" ? 1 : -1));
  else if (event.key === "Enter") {
    if (at < count) choose(at);
  } else if (event.key === "Escape") close();
  else return;
  event.preventDefault();
  event.stopPropagation();
}
