import type { ComponentType } from "react";
import type { Capability } from "../../api/enums";
import type { SectionId } from "./sections";

// What every section and item view receives as its `ctx`: the window it runs
// in, as actions. The case window and the item window each build their own.

/** Where an item view is shown: a case-window tab, an item window, or the quick look. */
export type ItemMode = "tab" | "window" | "compact";

/** An item of a section, as the frame opens it. */
export interface ItemTarget {
  kind: string;
  id: string;
  title: string;
}

/** What the assistant is asked about; at most one id, with a label to show. */
export interface AssistantFocus {
  personId?: string;
  countId?: string;
  evidenceId?: string;
  factId?: string;
  documentId?: string;
  label?: string;
}

export interface ViewContext {
  matterId: string;
  /** Opens or activates the section's tab; ignored when the user may not open the section. */
  openArea(section: SectionId): void;
  /** Opens or activates the item's tab (the item window opens another item window). */
  openItem(kind: string, id: string, title: string): void;
  /** Opens the item in an item window of its own. */
  openWindow(kind: string, id: string, title: string): void;
  /** Shows the item in the quick look over the window. */
  quickLook(kind: string, id: string, title: string): void;
  /** Whether inspectors are shown: one flag for the window, on at first. */
  inspector: boolean;
  toggleInspector(): void;
  /** Sets this view's status text; the status bar shows the active tab's. */
  setStatus(text: string | null): void;
  /** True when the matter's capabilities hold the name. */
  can(capability: Capability): boolean;
  /** True when the matter's standing makes it read-only. */
  readOnly: boolean;
  /** Asks the assistant; the case window opens its panel with the focus and sends the question at once. */
  askAi(question: string, focus?: AssistantFocus): void;
}

export interface ListViewProps {
  ctx: ViewContext;
}

export interface ItemViewProps {
  ctx: ViewContext;
  id: string;
  mode: ItemMode;
}

export type ListView = ComponentType<ListViewProps>;
export type ItemView = ComponentType<ItemViewProps>;
