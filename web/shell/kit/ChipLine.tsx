import { useLayoutEffect, useRef, useState, type ReactElement } from "react";
import { chipsThatFit } from "./gridLogic";
import { kitTexts } from "./texts";

// The chips of a grid cell on its one line. A cell cuts what runs past it and draws its ellipsis
// there, so the line shows whole chips only: as many as fit, then "+n" with the others in its tooltip.

interface ChipLineProps<T> {
  items: readonly T[];
  /** An item's chip: one element, with its key. */
  chip: (item: T) => ReactElement;
  /** An item's label, as the "+n" chip's tooltip names it. */
  label: (item: T) => string;
  /** The chips' class; the "+n" chip wears it too, for their font and height. */
  chipClass: string;
}

/**
 * The chips and the widest "+n" are measured once, drawn all together before the first paint; a
 * change of the line's width fits them again from those widths.
 */
export function ChipLine<T>({ items, chip, label, chipClass }: ChipLineProps<T>) {
  const line = useRef<HTMLSpanElement>(null);
  const [fit, setFit] = useState<{ of: readonly T[]; shown: number } | null>(null);
  const measuring = fit?.of !== items;
  const shown = measuring ? items.length : fit.shown;
  const rest = items.slice(shown);

  useLayoutEffect(() => {
    const el = line.current;
    if (!el || items.length === 0) return;
    const width = (e: Element) => e.getBoundingClientRect().width;
    const chips = [...el.children];
    const widths = chips.slice(0, items.length).map(width);
    const more = width(chips.at(-1)!);
    const gap = parseFloat(getComputedStyle(el).columnGap) || 0;
    const refit = () => {
      const fits = chipsThatFit(widths, width(el), gap, more);
      setFit((was) => (was?.of === items && was.shown === fits ? was : { of: items, shown: fits }));
    };
    refit();
    const observer = new ResizeObserver(refit);
    observer.observe(el);
    return () => observer.disconnect();
  }, [items]);

  return (
    <span ref={line} className="chip-line">
      {items.slice(0, shown).map((item) => chip(item))}
      {(measuring ? items.length > 0 : rest.length > 0) && (
        <span className={`${chipClass} more`} title={kitTexts.moreChipsTip(rest.map(label))}>
          {kitTexts.moreChips(measuring ? items.length : rest.length)}
        </span>
      )}
    </span>
  );
}
