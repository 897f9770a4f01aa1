import { sectionOf, type SectionId } from "./sections";
import type { ItemTarget } from "./viewContext";

// The case window's tabs: one per open section or item, in opening order,
// with the key of the active one.

export type Tab =
  | { key: string; kind: "area"; area: SectionId; title: string }
  | { key: string; kind: "item"; item: string; id: string; title: string };

export interface Tabs {
  list: readonly Tab[];
  active: string | null;
}

export const areaTab = (area: SectionId): Tab => ({ key: area, kind: "area", area, title: sectionOf(area)?.label ?? area });

export const itemTab = ({ kind, id, title }: ItemTarget): Tab => ({ key: `${kind}:${id}`, kind: "item", item: kind, id, title });

/** A new case window: Overview and Evidence, Overview active. */
export const initialTabs = (): Tabs => ({ list: [areaTab("overview"), areaTab("evidence")], active: "overview" });

/** Activates the tab with the same key, or appends the tab and activates it. */
export function openTab(tabs: Tabs, tab: Tab): Tabs {
  if (tabs.list.some((t) => t.key === tab.key)) return { ...tabs, active: tab.key };
  return { list: [...tabs.list, tab], active: tab.key };
}

/** Removes the tab; when it was active, the tab now at its place (or the new last one) becomes active. */
export function closeTab(tabs: Tabs, key: string): Tabs {
  const at = tabs.list.findIndex((t) => t.key === key);
  if (at < 0) return tabs;
  const list = tabs.list.filter((t) => t.key !== key);
  if (tabs.active !== key) return { list, active: tabs.active };
  return { list, active: (list[at] ?? list.at(-1))?.key ?? null };
}

/** Moves the active tab one step forward (1) or back (-1), wrapping around. */
export function cycleTab(tabs: Tabs, step: 1 | -1): Tabs {
  const n = tabs.list.length;
  if (n === 0) return tabs;
  const at = tabs.list.findIndex((t) => t.key === tabs.active);
  const next = at < 0 ? (step === 1 ? 0 : n - 1) : (at + step + n) % n;
  return { ...tabs, active: tabs.list[next]!.key };
}

export const activeTab = (tabs: Tabs): Tab | undefined => tabs.list.find((t) => t.key === tabs.active);

/**
 * The strip's scroll offset that shows a tab whole, moved as little as it can be: `start` and `end` are
 * the tab's edges along the strip's content, `scroll` and `width` the stretch the strip shows. A tab wider
 * than the strip shows its start, where its title begins. Whole pixels, since the offset snaps to them.
 */
export function scrollToShow(scroll: number, width: number, start: number, end: number): number {
  if (start < scroll || end - start > width) return Math.floor(start);
  if (end > scroll + width) return Math.ceil(end - width);
  return scroll;
}
