import type { FileChild } from "docx";
import { writeBlockquote } from "../editor/blockquote.docx";
import { writeCaption } from "../editor/caption.docx";
import { writeHeading } from "../editor/heading.docx";
import { writeParagraph } from "../editor/legalParagraph.docx";
import { writeList } from "../editor/lists.docx";
import { writePageBreak } from "../editor/pageBreak.docx";
import { writeSignatureBlock } from "../editor/signatureBlock.docx";
import { writeTable } from "../editor/table.docx";
import { writeTableOfAuthorities, writeTableOfContents } from "../editor/tableBlocks.docx";
import type { BlockNode, BlockType } from "../model/tree";
import type { BlockWriter, DocxContext } from "./state";

type Writers = { [K in BlockType]: BlockWriter<Extract<BlockNode, { type: K }>> };

/** Each block kind's writer; every mapping sits next to its node's extension. */
const writers: Writers = {
  paragraph: writeParagraph,
  heading: writeHeading,
  caption: writeCaption,
  signatureBlock: writeSignatureBlock,
  pageBreak: writePageBreak,
  blockquote: writeBlockquote,
  bulletList: writeList,
  orderedList: writeList,
  table: writeTable,
  tableOfContents: writeTableOfContents,
  tableOfAuthorities: writeTableOfAuthorities,
};

export function writeBlock(block: BlockNode, context: DocxContext, depth: number): FileChild[] {
  const writer = writers[block.type] as BlockWriter | undefined;
  return writer ? writer(block, context, depth) : [];
}

/** Top-level blocks in order; after the first one, no block is the document's first. */
export function writeTopLevel(blocks: readonly BlockNode[], context: DocxContext): FileChild[] {
  return blocks.flatMap((block) => {
    const written = writeBlock(block, context, 0);
    context.state.first = false;
    return written;
  });
}
