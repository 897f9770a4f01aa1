import { useEffect, useId, useLayoutEffect, useRef, type KeyboardEvent } from "react";
import { X } from "lucide-react";
import { scrollToShow, type Tab, type Tabs } from "./tabs";
import { frameTexts as t } from "./texts";

interface Props {
  tabs: Tabs;
  activate: (key: string) => void;
  close: (key: string) => void;
  /** A double click on an item tab opens the item in a window of its own. */
  openWindow: (tab: Tab & { kind: "item" }) => void;
}

/** The arrow keys' step through the tabs, wrapping around; Home and End go to the ends. */
const steps: Readonly<Record<string, (at: number, n: number) => number>> = {
  ArrowRight: (at, n) => (at + 1) % n,
  ArrowLeft: (at, n) => (at - 1 + n) % n,
  Home: () => 0,
  End: (_, n) => n - 1,
};

// Each tab's box holds two controls side by side: the tab itself (its title) and its close button. A
// tab's content is presentational, so the close button cannot sit inside it, and a tablist may own tabs
// only, so the tablist is an element of its own that owns the tabs by id, and the close buttons stay
// beside their tabs, where the pointer finds them. Only the active tab is in the Tab order; the arrow
// keys move along the strip, and the tab that gets the focus becomes active.
export function TabStrip({ tabs, activate, close, openWindow }: Props) {
  const strip = useRef<HTMLDivElement>(null);
  const ids = useId();
  const tabId = (at: number) => `${ids}-${at}`;
  // Set when a key moved the focus or closed the focused tab's button: the newly active tab takes it.
  const refocus = useRef(false);
  const empty = tabs.list.length === 0;
  const focusable = tabs.list.some((tab) => tab.key === tabs.active) ? tabs.active : tabs.list[0]?.key;

  // The strip has no scrollbar to find a tab by, so whichever tab becomes active scrolls into it, along
  // the strip only: nothing around it moves.
  useLayoutEffect(() => {
    const box = strip.current;
    const tab = box?.querySelector(".tab.on");
    if (!box || !tab) return;
    // The boxes, not clientWidth: that is rounded, and the strip may be a part pixel wide.
    const shown = box.getBoundingClientRect();
    const at = tab.getBoundingClientRect();
    const start = at.left - shown.left + box.scrollLeft;
    box.scrollLeft = scrollToShow(box.scrollLeft, shown.width, start, start + at.width);
  }, [tabs.active, tabs.list]);

  // The tab that was active before this change: closed by a key chord (Ctrl+W) with the focus in its
  // body, it takes the focus out of the page with it, and the tab active next takes it as from its button.
  const before = useRef(tabs.active);
  useEffect(() => {
    const closed = before.current !== undefined && !tabs.list.some((tab) => tab.key === before.current);
    before.current = tabs.active;
    const lost = document.activeElement === null || document.activeElement === document.body;
    if (!refocus.current && !(closed && lost)) return;
    refocus.current = false;
    strip.current?.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]')?.focus();
  }, [tabs.active, tabs.list]);

  // A mouse wheel turns only up and down; over the strip it scrolls the tabs sideways. Sideways movement
  // (a trackpad) and Ctrl's zoom keep their own way. React's wheel listener is passive and could not keep
  // the page from scrolling as well.
  useEffect(() => {
    const box = strip.current;
    if (!box) return;
    const onWheel = (event: WheelEvent) => {
      if (event.ctrlKey || Math.abs(event.deltaY) <= Math.abs(event.deltaX)) return;
      event.preventDefault();
      box.scrollLeft += event.deltaY;
    };
    box.addEventListener("wheel", onWheel, { passive: false });
    return () => box.removeEventListener("wheel", onWheel);
  }, [empty]);

  if (empty) return <div className="tabstrip empty-strip">{t.noTabs}</div>;

  const onTabKey = (event: KeyboardEvent, at: number) => {
    const step = steps[event.key];
    if (!step || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    event.preventDefault();
    refocus.current = true;
    activate(tabs.list[step(at, tabs.list.length)]!.key);
  };

  return (
    <div ref={strip} className="tabstrip">
      <div role="tablist" aria-label={t.tabs} aria-owns={tabs.list.map((_, at) => tabId(at)).join(" ")} />
      {tabs.list.map((tab, at) => {
        const on = tab.key === tabs.active;
        return (
          <div
            key={tab.key}
            className={on ? "tab on" : "tab"}
            title={tab.title}
            onMouseDown={(e) => {
              // a press leaves the focus where it was, as it always has; the keys move it here
              e.preventDefault();
              if (e.button === 1) close(tab.key);
              else activate(tab.key);
            }}
            onDoubleClick={() => tab.kind === "item" && openWindow(tab)}
          >
            <div id={tabId(at)} role="tab" aria-selected={on} tabIndex={tab.key === focusable ? 0 : -1} className="tab-label" onKeyDown={(e) => onTabKey(e, at)}>
              <span className="ellipsis">{tab.title}</span>
            </div>
            <button
              type="button"
              className="close"
              aria-label={t.close(tab.title)}
              title={t.close(tab.title)}
              onMouseDown={(e) => e.stopPropagation()}
              onClick={(e) => {
                // Enter or Space (no pointer press) leaves the focus on the tab that is active next
                refocus.current = e.detail === 0;
                close(tab.key);
              }}
            >
              <X className="i" aria-hidden />
            </button>
          </div>
        );
      })}
    </div>
  );
}
