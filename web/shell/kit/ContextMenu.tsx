import { useEffect, useLayoutEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { useFocusReturn } from "./focusReturn";

// A menu at a point, kept inside the window, driven by pointer and keys. It takes the keyboard's focus
// when it opens, and the entry the arrow keys highlight takes it in turn, so that a screen reader says
// that a menu opened and which entry the keys are on (the desktop's web view reports no menu's
// aria-activedescendant); closing gives the focus back to its opener.

export interface MenuItem {
  label: string;
  onSelect: () => void;
  disabled?: boolean;
  danger?: boolean;
  shortcut?: string;
}
export type MenuEntry = MenuItem | "sep";

const margin = 6;

/** Where a menu of the given size opens for a point: pulled left at the right edge, upwards at the bottom. */
export function placeMenu(x: number, y: number, width: number, height: number, winWidth: number, winHeight: number) {
  const left = Math.min(x, winWidth - width - margin);
  const top = y + height > winHeight - margin ? Math.max(margin, y - height) : y;
  return { left, top };
}

/** The next enabled entry from `from` in the direction, wrapping around; -1 when none is enabled. */
export function nextEnabled(entries: readonly MenuEntry[], from: number, step: 1 | -1): number {
  const n = entries.length;
  for (let k = 1; k <= n; k++) {
    const i = (((from + step * k) % n) + n) % n;
    const entry = entries[i]!;
    if (entry !== "sep" && !entry.disabled) return i;
  }
  return -1;
}

interface Props {
  x: number;
  y: number;
  items: readonly MenuEntry[];
  close: () => void;
  /** The menu's name: what it acts on, such as the list or the button it opened from. */
  label?: string;
}

export function ContextMenu({ x, y, items, close, label }: Props) {
  const ref = useRef<HTMLDivElement>(null);
  useFocusReturn(ref);
  const [at, setAt] = useState({ left: x, top: y });
  const [on, setOn] = useState(-1);
  // Whether the arrow keys chose the highlighted entry: the keyboard's entry draws the focus ring.
  const [byKeys, setByKeys] = useState(false);
  const state = useRef({ on, items, close });
  state.current = { on, items, close };

  useLayoutEffect(() => {
    const box = ref.current?.getBoundingClientRect();
    if (box) setAt(placeMenu(x, y, box.width, box.height, window.innerWidth, window.innerHeight));
  }, [x, y, items]);

  // The entry the arrow keys highlight takes the focus; the pointer's highlight leaves it where it is.
  useEffect(() => {
    const entry = ref.current?.children.item(on);
    if (byKeys && entry instanceof HTMLElement) entry.focus({ preventScroll: true });
  }, [on, byKeys]);

  useEffect(() => {
    ref.current?.focus({ preventScroll: true });
    const choose = (i: number) => {
      const entry = state.current.items[i];
      if (!entry || entry === "sep" || entry.disabled) return;
      state.current.close();
      entry.onSelect();
    };
    const onKey = (event: KeyboardEvent) => {
      const { on: current, items: entries } = state.current;
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        setOn(nextEnabled(entries, current < 0 && event.key === "ArrowUp" ? 0 : current, event.key === "ArrowDown" ? 1 : -1));
        setByKeys(true);
      } else if (event.key === "Enter") {
        if (current >= 0) choose(current);
      } else if (event.key === "Escape" || event.key === "Tab") {
        // Tab leaves a menu as Escape does: the focus goes back to the opener, not on into the page
        state.current.close();
      } else return;
      event.preventDefault();
      event.stopPropagation();
    };
    const onPress = (event: MouseEvent) => {
      if (!ref.current?.contains(event.target as Node)) state.current.close();
    };
    const onLeave = () => state.current.close();
    window.addEventListener("keydown", onKey, true);
    window.addEventListener("mousedown", onPress, true);
    window.addEventListener("blur", onLeave);
    window.addEventListener("resize", onLeave);
    return () => {
      window.removeEventListener("keydown", onKey, true);
      window.removeEventListener("mousedown", onPress, true);
      window.removeEventListener("blur", onLeave);
      window.removeEventListener("resize", onLeave);
    };
  }, []);

  return createPortal(
    <div
      ref={ref}
      className="ctxmenu"
      role="menu"
      aria-label={label}
      tabIndex={-1}
      style={{ left: at.left, top: at.top }}
      onContextMenu={(e) => e.preventDefault()}
    >
      {items.map((entry, i) =>
        entry === "sep" ? (
          <div key={`sep-${i}`} className="sep" role="separator" />
        ) : (
          <div
            key={`${i}-${entry.label}`}
            role="menuitem"
            tabIndex={-1}
            aria-disabled={entry.disabled || undefined}
            className={["mi", i === on && "on", i === on && byKeys && "keyed", entry.danger && "danger", entry.disabled && "off"].filter(Boolean).join(" ")}
            onMouseEnter={() => {
              setOn(entry.disabled ? -1 : i);
              setByKeys(false);
            }}
            onMouseLeave={() => setOn(-1)}
            onClick={() => {
              if (entry.disabled) return;
              close();
              entry.onSelect();
            }}
          >
            <span>{entry.label}</span>
            {entry.shortcut && <span className="sc">{entry.shortcut}</span>}
          </div>
        ),
      )}
    </div>,
    document.body,
  );
}
