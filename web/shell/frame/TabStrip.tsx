import { X } from "lucide-react";
import type { Tab, Tabs } from "./tabs";
import { frameTexts as t } from "./texts";

interface Props {
  tabs: Tabs;
  activate: (key: string) => void;
  close: (key: string) => void;
  /** A double click on an item tab opens the item in a window of its own. */
  openWindow: (tab: Tab & { kind: "item" }) => void;
}

export function TabStrip({ tabs, activate, close, openWindow }: Props) {
  if (tabs.list.length === 0) return <div className="tabstrip empty-strip">{t.noTabs}</div>;
  return (
    <div className="tabstrip" role="tablist">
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
