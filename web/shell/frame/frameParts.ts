import type { ComponentType } from "react";
import type { AssistantFocus, ViewContext } from "./viewContext";

// Parts of the case window that the areas lend it, beside their sections'
// views. Until an area lends a part, the frame goes without it: a status-bar
// item is left out, a sheet or dialog is not shown, the assistant panel says
// it is not available yet, and a list the frame reads (evidence for the
// palette, counts for the navigator) is empty.

/** An evidence row as the palette searches it. */
export interface EvidencePick {
  id: string;
  code: string;
  title: string;
}

/** A count as the navigator lists it. */
export interface CountPick {
  number: number;
  title: string;
}

export interface AssistantPanelProps {
  ctx: ViewContext;
  focus: AssistantFocus | null;
  onClose: () => void;
  /** A question to send at once, or null. */
  pending: string | null;
  onPendingUsed: () => void;
}

export interface CaseSheetProps {
  ctx: ViewContext;
  close: () => void;
}

export interface ReadInDialogProps {
  ctx: ViewContext;
  /** The document to read in, when a section asked for one. */
  initial: { evidenceId: string; title: string } | null;
  canUpload: boolean;
  onClose: () => void;
}

export interface FrameParts {
  AssistantPanel: ComponentType<AssistantPanelProps>;
  ReportsSheet: ComponentType<CaseSheetProps>;
  ExportSheet: ComponentType<CaseSheetProps>;
  ReadInDialog: ComponentType<ReadInDialogProps>;
  TimerStatus: ComponentType<{ matterId: string }>;
  /** Reports activity for captured time; given the active tab's title. */
  useTimePing: (matterId: string, screenTitle: string | null) => void;
  /** The matter's evidence rows (the evidence list query, ["matter", matterId, "evidence", "list"]); empty while loading. */
  useEvidence: (matterId: string) => readonly EvidencePick[];
  /** The matter's counts (the claims counts query, ["matter", matterId, "claims", "list", "counts"]); empty while loading. */
  useCounts: (matterId: string) => readonly CountPick[];
}
