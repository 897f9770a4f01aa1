import { useEffect, useLayoutEffect, useRef } from "react";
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

export function TabStrip({ tabs, activate, close, openWindow }: Props) {
  const strip = useRef<HTMLDivElement>(null);
  const empty = tabs.list.length === 0;

  // The strip has no scrollbar to find a tab by, so whichever tab becomes active scrolls into it, along
  // the strip only: nothing around it moves.
  useLayoutEffect(() => {
    const box = strip.current;
    const tab = box?.querySelector('[role="tab"][aria-selected="true"]');
    if (!box || !tab) return;
    // The boxes, not clientWidth: that is rounded, and the strip may be a part pixel wide.
    const shown = box.getBoundingClientRect();
    const at = tab.getBoundingClientRect();
    const start = at.left - shown.left + box.scrollLeft;
    box.scrollLeft = scrollToShow(box.scrollLeft, shown.width, start, start + at.width);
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
  return (
    <div ref={strip} className="tabstrip" role="tablist">
      {tabs.list.map((tab) => {
        const on = tab.key === tabs.active;
        return (
          <div
            key={tab.key}
            role="tab"
            aria-selected={on}
            className={on ? "tab on" : "tab"}
            title={tab.title}
            onMouseDown={(e) => {
              if (e.button === 1) {
                e.preventDefault();
                close(tab.key);
              } else activate(tab.key);
            }}
            onDoubleClick={() => tab.kind === "item" && openWindow(tab)}
          >
            <span className="ellipsis">{tab.title}</span>
            <button
              type="button"
              className="close"
              aria-label={t.close(tab.title)}
              title={t.close(tab.title)}
              onMouseDown={(e) => e.stopPropagation()}
              onClick={() => close(tab.key)}
            >
              <X className="i" aria-hidden />
            </button>
          </div>
        );
      })}
    </div>
  );
}
