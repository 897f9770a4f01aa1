import type { FrameParts } from "./frameParts";
import { lookupOrder, type SectionId } from "./sections";
import type { ItemView, ListView } from "./viewContext";

// The section registry: which list view and item views each case section
// has. A case area registers by exporting `views` (a `CaseArea`) from
// web/case/<area>/views.ts or views.tsx; the frame finds every such module
// when the page loads. A section no area registers shows a placeholder.

/** The registry's keys: every navigator section, and "reports" (item views only; not in the navigator). */
export type RegistryKey = SectionId | "reports";

/** The registry's order, in which `itemViewOf` looks for a kind. */
export const registryOrder: readonly RegistryKey[] = [...lookupOrder, "reports"];

export interface SectionViews {
  /** The section's tab body. */
  List?: ListView;
  /** Item kind → the view of one item of that kind. */
  items?: Readonly<Record<string, ItemView>>;
}

export type CaseViews = Readonly<Partial<Record<RegistryKey, SectionViews>>>;

/** What one case area lends the case window. */
export interface CaseArea {
  sections?: Partial<Record<RegistryKey, SectionViews>>;
  frame?: Partial<FrameParts>;
}

export interface Registry {
  views: CaseViews;
  frame: Readonly<Partial<FrameParts>>;
}

/** Joins the areas' registrations; two areas registering one section or one frame part is a programming error. */
export function buildRegistry(areas: Readonly<Record<string, { views?: CaseArea }>>): Registry {
  const views: Partial<Record<RegistryKey, SectionViews>> = {};
  const frame: Record<string, unknown> = {};
  const owner = new Map<string, string>();
  const claim = (what: string, module: string) => {
    const earlier = owner.get(what);
    if (earlier) throw new Error(`${what} is registered by both ${earlier} and ${module}`);
    owner.set(what, module);
  };
  for (const [module, { views: area }] of Object.entries(areas).sort(([a], [b]) => a.localeCompare(b))) {
    if (!area) throw new Error(`${module} exports no views`);
    for (const [key, entry] of Object.entries(area.sections ?? {})) {
      if (!registryOrder.includes(key as RegistryKey)) throw new Error(`${module} registers the unknown section ${key}`);
      claim(`section ${key}`, module);
      views[key as RegistryKey] = entry;
    }
    for (const [part, value] of Object.entries(area.frame ?? {})) {
      claim(`frame part ${part}`, module);
      frame[part] = value;
    }
  }
  return { views, frame: frame as Partial<FrameParts> };
}

const registry = buildRegistry(import.meta.glob<{ views?: CaseArea }>("../../case/*/views.{ts,tsx}", { eager: true }));

/** Section id → its views, for the sections that have landed. */
export const caseViews: CaseViews = registry.views;

/** The frame parts the areas lend the case window. */
export const frameParts: Readonly<Partial<FrameParts>> = registry.frame;

export function sectionViewsOf(id: RegistryKey, views: CaseViews = caseViews): SectionViews | undefined {
  return views[id];
}

/** The first item view for the kind, over the registry in its order; null when no section has one. */
export function itemViewOf(kind: string, views: CaseViews = caseViews): ItemView | null {
  for (const key of registryOrder) {
    const view = views[key]?.items?.[kind];
    if (view) return view;
  }
  return null;
}
