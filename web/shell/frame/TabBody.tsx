import { FileQuestionMark } from "lucide-react";
import { itemViewOf, sectionViewsOf } from "./registry";
import { SectionPlaceholder } from "./SectionPlaceholder";
import { sectionOf } from "./sections";
import type { Tab } from "./tabs";
import type { ViewContext } from "./viewContext";
import { ViewBoundary } from "./ViewBoundary";

/** One tab's view: the section's list or the item's view, else the placeholder of an area not yet built. */
export function TabBody({ tab, ctx, hidden }: { tab: Tab; ctx: ViewContext; hidden: boolean }) {
  return (
    <div className="tab-body" role="tabpanel" aria-label={tab.title} hidden={hidden}>
      <ViewBoundary>{content(tab, ctx)}</ViewBoundary>
    </div>
  );
}

function content(tab: Tab, ctx: ViewContext) {
  if (tab.kind === "item") {
    const Item = itemViewOf(tab.item);
    return Item ? <Item ctx={ctx} id={tab.id} mode="tab" /> : <SectionPlaceholder title={tab.title} icon={FileQuestionMark} phase={2} />;
  }
  const List = sectionViewsOf(tab.area)?.List;
  if (List) return <List ctx={ctx} />;
  const section = sectionOf(tab.area);
  return <SectionPlaceholder title={tab.title} icon={section?.icon ?? FileQuestionMark} phase={section?.phase ?? 2} />;
}
