import { Bookmark, type ParagraphChild } from "docx";
import type { CitationForm } from "../citations/authority";
import { formatAuthority } from "../citations/authority";
import { type ItalicRange, italicRuns, withSignal } from "../citations/forms";
import type { AuthorityCiteNode } from "../model/tree";
import { citeBookmark } from "../docx/contents";
import type { DocxContext } from "../docx/state";
import { trackedRun } from "./trackMarks.docx";
import { viewTexts } from "./nodeViews/texts";

/** The cite's form: its own unless "auto", else the one chosen along the document, else full. */
export function authorityForm(node: AuthorityCiteNode, forms: ReadonlyMap<string, CitationForm>): CitationForm {
  const { form, id } = node.attrs ?? {};
  if (form && form !== "auto") return form;
  return (id ? forms.get(id) : undefined) ?? "full";
}

/** The citation text of an authority cite with its signal, and the italic ranges in it. */
export function authorityCiteText(
  node: AuthorityCiteNode,
  forms: ReadonlyMap<string, CitationForm>,
): { text: string; italic: ItalicRange[] } {
  const { snapshot, pin, parenthetical, name, signal } = node.attrs ?? {};
  if (!snapshot) return { text: viewTexts.caseCitation, italic: [] };
  const citation = formatAuthority(snapshot, { form: authorityForm(node, forms), pin, parenthetical, name });
  return withSignal(citation, signal);
}

/** The cite's runs, italic where the signal and the case name are; bookmarked for the table of authorities. */
export function authorityCiteRuns(node: AuthorityCiteNode, context: DocxContext): ParagraphChild[] {
  const { text, italic } = authorityCiteText(node, context.state.citationForms);
  const runs = italicRuns(text, italic).map((run) =>
    trackedRun(context, node, { text: run.text, italics: run.italic || undefined }),
  );
  const { id, snapshot } = node.attrs ?? {};
  // Only cites with a snapshot are listed in the table of authorities, so only they carry its bookmark.
  return context.state.tables && id && snapshot ? [new Bookmark({ id: citeBookmark(id), children: runs })] : runs;
}
