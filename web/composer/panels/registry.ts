import type { Capability } from "../../api/enums";
import { panelTexts } from "./texts";

// The panels beside a document's page, in tab order. A panel is offered only
// when the matter grants its capability.

export type PanelKey = "review" | "evidence" | "authority" | "ai" | "compare";

export interface ComposerPanelEntry {
  key: PanelKey;
  label: string;
  capability: Capability;
}

export const composerPanels: readonly ComposerPanelEntry[] = [
  { key: "review", label: panelTexts.tabs.review, capability: "composer.read" },
  { key: "evidence", label: panelTexts.tabs.evidence, capability: "composer.read" },
  { key: "authority", label: panelTexts.tabs.authority, capability: "authority.read" },
  { key: "ai", label: panelTexts.tabs.ai, capability: "assistant.panel" },
  { key: "compare", label: panelTexts.tabs.compare, capability: "composer.read" },
];

export type Can = (capability: Capability) => boolean;

export const offeredPanels = (can: Can): ComposerPanelEntry[] => composerPanels.filter((panel) => can(panel.capability));

/**
 * The panel `openPanel` selects for a list of keys: the first offered panel,
 * in registry order, whose key is in the list. Keys that name no panel
 * ("comments" from the toolbar) are passed over; null when none is offered,
 * and then the column stays as it is.
 */
export function panelToOpen(keys: readonly string[], can: Can): PanelKey | null {
  return offeredPanels(can).find((panel) => keys.includes(panel.key))?.key ?? null;
}

/** The panel the column shows: the chosen one while it is offered, else the first offered one. */
export function shownPanel(selected: string | null, can: Can): PanelKey | null {
  const offered = offeredPanels(can);
  return offered.find((panel) => panel.key === selected)?.key ?? offered[0]?.key ?? null;
}
