import { Document, Packer } from "docx";
import { citationForms } from "../citations/forms";
import { tableOfAuthoritiesEntries } from "../citations/table";
import { footnoteBodies } from "../editor/footnote.docx";
import { citationSequence } from "../model/links";
import { type BlockNode, type ComposerTree, type FootnoteNode, collect } from "../model/tree";
import { writeBlock, writeTopLevel } from "./blocks";
import { contentsEntries, hasTables } from "./contents";
import { section } from "./sections";
import type { DocxContext, DocxOptions, ExportState } from "./state";
import { exhibitLabels } from "./state";
import { productName } from "./texts";
import { halfPoints } from "./units";

export type { DocxOptions } from "./state";

const isFootnote = (node: { type: string }): node is FootnoteNode => node.type === "footnote";

function exportState(tree: ComposerTree): ExportState {
  return {
    // By node rather than by id, so that footnotes without an id (or sharing one) keep their own numbers.
    footnotes: new Map(collect(tree, isFootnote).map((node, index) => [node, index + 1])),
    paragraph: 0,
    revision: 0,
    citationForms: citationForms(citationSequence(tree)),
    tables: hasTables(tree) ? { contents: contentsEntries(tree), authorities: tableOfAuthoritiesEntries(tree) } : null,
    first: true,
    now: new Date().toISOString(),
  };
}

/** The Word document of a Composer document, laid out in its court format. */
function composerDocument(tree: ComposerTree, options: DocxOptions): Document {
  const state = exportState(tree);
  const context: DocxContext = {
    format: options.format,
    caseData: options.caseData,
    title: options.title,
    exhibits: exhibitLabels(options.exhibits),
    state,
    writeBlocks: (blocks: readonly BlockNode[], depth: number) => blocks.flatMap((block) => writeBlock(block, context, depth)),
  };
  const { format } = options;
  const lastTable = tree.content.findLastIndex((block) => block.type === "tableOfContents" || block.type === "tableOfAuthorities");
  const sections =
    lastTable < 0
      ? [section(format, "only", writeTopLevel(tree.content, context))]
      : [
          section(format, "front", writeTopLevel(tree.content.slice(0, lastTable + 1), context)),
          section(format, "body", writeTopLevel(tree.content.slice(lastTable + 1), context)),
        ];
  return new Document({
    creator: productName,
    title: options.title,
    styles: { default: { document: { run: { font: format.font.family, size: halfPoints(format.font.sizePt) } } } },
    // Page references in the tables are filled in by the word processor when it opens the file.
    ...(state.tables ? { features: { updateFields: true } } : {}),
    footnotes: footnoteBodies(context),
    sections,
  });
}

/** The DOCX file of a Composer document, as bytes. */
export async function composerToDocx(tree: ComposerTree, options: DocxOptions): Promise<Uint8Array> {
  return new Uint8Array(await Packer.toArrayBuffer(composerDocument(tree, options)));
}
