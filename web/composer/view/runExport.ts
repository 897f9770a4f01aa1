import { downloadToFile, saveBytesFile } from "../../shell/commands";
import { errorText, toast } from "../../shell/stores/toasts";
import { saveVersion } from "../data/documents";
import type { OpenDocument } from "../data/mapping";
import { exportAddress, filingPackageAddress } from "../data/panels";
import { composerFileName } from "../data/paths";
import type { ComposerTree } from "../model/tree";
import { type ExportKind, exportsInPage } from "./exportMenu";
import { viewTexts } from "./texts";

// Running an export: the service's file saved where the user chooses, or a
// Word file written in the page from the editor's tree.

export const docxType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document";

export interface DocxInput {
  format: OpenDocument["format"];
  caseData: OpenDocument["caseData"];
  title: string;
  exhibits: ReadonlyMap<string, string>;
}

/** The Word file of a tree; the export's code loads the first time a document is exported. */
export async function exportDocx(tree: ComposerTree, input: DocxInput): Promise<Uint8Array> {
  const { composerToDocx } = await import("../docx/composerToDocx");
  return composerToDocx(tree, input);
}

export interface ExportRun {
  matterId: string;
  document: OpenDocument;
  title: string;
  live: boolean;
  tree: () => ComposerTree;
  exhibits: ReadonlyMap<string, string>;
  /** Saves what is unsaved first. */
  flush: () => Promise<void>;
  /** Versions and the list are asked for again. */
  refresh: () => void;
}

export async function runExport(kind: ExportKind, run: ExportRun): Promise<void> {
  const { matterId, document, title } = run;
  const docId = document.meta.id;
  await run.flush();
  try {
    if (kind === "filing") {
      const saved = await downloadToFile(filingPackageAddress(matterId, docId), composerFileName(title, "zip"));
      if (saved) toast(viewTexts.exports.savedPackage);
      return;
    }
    const onDrive = document.meta.location === "FIRM_DRIVE";
    if (kind === "word" && exportsInPage(run.live, onDrive)) {
      const bytes = await exportDocx(run.tree(), { format: document.format, caseData: document.caseData, title, exhibits: run.exhibits });
      const saved = await saveBytesFile(bytes, composerFileName(title, "docx"), "docx", docxType);
      if (!saved) return;
      if (!run.live) await saveVersion(matterId, docId, viewTexts.exports.versionLabel);
      run.refresh();
      toast(viewTexts.exports.exportedWord);
      return;
    }
    const as = kind === "pdf" ? "pdf" : "docx";
    const saved = await downloadToFile(exportAddress(matterId, docId, as, kind === "wordFinal"), composerFileName(title, as));
    if (!saved) return;
    toast(as === "pdf" ? viewTexts.exports.exportedPdf : viewTexts.exports.exportedWord);
    run.refresh();
  } catch (error) {
    toast(errorText(error, viewTexts.exports.failed), { tone: "error" });
  }
}
