import type { DocumentStatus } from "../../api/composer";
import { viewTexts } from "./texts";

// Which exports a document offers. A document kept on the service is
// rendered by the service when the page runs live; a firm-drive document,
// or any document in sample mode, is written to Word in the page.

export type ExportKind = "word" | "wordFinal" | "pdf" | "filing";

export interface ExportChoice {
  kind: ExportKind;
  label: string;
}

export function exportChoices(live: boolean, onDrive: boolean, status: DocumentStatus): (ExportChoice | "sep")[] {
  const choices: (ExportChoice | "sep")[] = [{ kind: "word", label: viewTexts.exports.word }];
  if (!live || onDrive) return choices;
  choices.push({ kind: "wordFinal", label: viewTexts.exports.wordFinal }, { kind: "pdf", label: viewTexts.exports.pdf });
  if (status === "READY_FOR_FILING" || status === "FILED") choices.push("sep", { kind: "filing", label: viewTexts.exports.filing });
  return choices;
}

/** Word is written in the page unless the service keeps the text and renders it. */
export const exportsInPage = (live: boolean, onDrive: boolean): boolean => !live || onDrive;
