import type { ViewContext } from "../shell/frame/viewContext";

// What the gallery's benchmark pages of whole sections share: a window's
// context that does nothing, waiting for painted frames, timing a section's
// opening frame by frame, and typing into its filter as a person does.

const quiet = () => undefined;

/** The context of a case window with every right, whose actions go nowhere. */
export function benchContext(matterId: string): ViewContext {
  return {
    matterId,
    openArea: quiet,
    openItem: quiet,
    openWindow: quiet,
    quickLook: quiet,
    inspector: true,
    toggleInspector: quiet,
    setStatus: quiet,
    can: () => true,
    readOnly: false,
    askAi: quiet,
  };
}

export const frame = () => new Promise<number>((done) => requestAnimationFrame(done));

/** Resolves at the first frame at which the condition holds, once that frame has been painted. */
export async function drawn(condition: () => boolean): Promise<void> {
  while (!condition()) await frame();
  await frame();
}

export interface Opening {
  /** Milliseconds from the answer to the first frame painted with items. */
  first: number;
  /** The longest gap between two frames meanwhile and until the section is drawn whole, and a few frames after. */
  longestGap: number;
}

/**
 * Puts the answer in now and times the frames until the first items are painted, and on until the
 * section is drawn whole (`whole`: what it draws after its first items), and a few more.
 */
export async function timedOpening(answer: () => void, shown: () => boolean, whole = shown): Promise<Opening> {
  const start = performance.now();
  let last = start;
  let longestGap = 0;
  const gaps = (now: number) => {
    longestGap = Math.max(longestGap, now - last);
    last = now;
    return now;
  };
  answer();
  while (!shown()) gaps(await frame());
  const first = gaps(await frame()) - start;
  while (!whole()) gaps(await frame());
  // a few frames more: what the first frame measured may move the rows once
  for (let i = 0; i < 5; i += 1) gaps(await frame());
  return { first, longestGap };
}

const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;

/** The filter field's text after one key: the key added, or its last character taken back by Backspace. */
export const typed = (field: HTMLInputElement, key: string) => (key === "Backspace" ? field.value.slice(0, -1) : field.value + key);

/** Sets the field's text as typing does, for React to see. */
export function type(field: HTMLInputElement, text: string): void {
  setValue.call(field, text);
  field.dispatchEvent(new Event("input", { bubbles: true }));
}

/** The section's filter field in its toolbar. */
export const filterField = () => document.querySelector<HTMLInputElement>(".toolbar .field input")!;
