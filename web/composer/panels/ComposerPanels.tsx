import { type ComponentType, Suspense, lazy } from "react";
import { SubTabs } from "../../shell/kit/bars";
import type { PanelHost, PanelProps } from "./host";
import { type Can, type PanelKey, offeredPanels, shownPanel } from "./registry";
import { panelTexts } from "./texts";
import "./panels.css";

// The tab column beside the page. Each panel's code arrives the first time
// its tab is shown.

const panelViews: Record<PanelKey, ComponentType<PanelProps>> = {
  review: lazy(() => import("./review/ReviewPanel").then((m) => ({ default: m.ReviewPanel }))),
  evidence: lazy(() => import("./evidence/EvidencePanel").then((m) => ({ default: m.EvidencePanel }))),
  authority: lazy(() => import("./authority/AuthorityPanel").then((m) => ({ default: m.AuthorityPanel }))),
  ai: lazy(() => import("./ai/AskAiPanel").then((m) => ({ default: m.AskAiPanel }))),
  compare: lazy(() => import("./compare/ComparePanel").then((m) => ({ default: m.ComparePanel }))),
};

export interface ComposerPanelsProps {
  host: PanelHost;
  /** The chosen tab; the first offered one is shown while it is null or not offered. */
  selected: PanelKey | null;
  onSelect: (key: PanelKey) => void;
  /** The matter's capabilities. */
  can: Can;
}

export function ComposerPanels({ host, selected, onSelect, can }: ComposerPanelsProps) {
  const offered = offeredPanels(can);
  const shown = shownPanel(selected, can);
  if (!shown) return <aside className="composer-panels empty">{panelTexts.noPanels}</aside>;
  const Panel = panelViews[shown];
  return (
    <aside className="composer-panels" aria-label={panelTexts.column}>
      <SubTabs tabs={offered} active={shown} change={(key) => onSelect(key as PanelKey)} />
      <div className="composer-panel-body" role="tabpanel">
        <Suspense fallback={<div className="grid-state">{panelTexts.loading}</div>}>
          <Panel key={`${shown}-${host.documentId}`} host={host} />
        </Suspense>
      </div>
    </aside>
  );
}
