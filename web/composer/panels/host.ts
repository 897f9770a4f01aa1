import type { Editor } from "@tiptap/core";
import type { ViewContext } from "../../shell/frame/viewContext";
import type { DocumentMeta, VersionEntry } from "../data/mapping";
import type { CaseData, ComposerTree, CourtFormat } from "../model/tree";

/** The document's meta as the view holds it now: its current version, last save and word count. */
export interface PanelMeta extends DocumentMeta {
  /** When the view last saved the document; null before its first save. */
  savedAt: string | null;
}

/** What the document view hands every panel. */
export interface PanelHost {
  ctx: ViewContext;
  documentId: string;
  meta: PanelMeta;
  /** Null while the editor is being made. */
  editor: Editor | null;
  /** The view's snapshot of the tree, refreshed shortly after the last edit. */
  doc: ComposerTree;
  format: CourtFormat;
  caseData: CaseData;
  /** The editor takes edits. */
  canEdit: boolean;
  /** The view's flush: resolves once every pending change is saved. */
  save: () => Promise<void>;
  versions: readonly VersionEntry[];
  restore: (versionId: string) => void;
}

export interface PanelProps {
  host: PanelHost;
}
