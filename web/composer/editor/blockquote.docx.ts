import type { BlockNode } from "../model/tree";
import { emptyLine } from "../docx/lines";
import type { BlockWriter } from "../docx/state";

/** A quote's blocks one step further in, then a blank line. */
export const writeBlockquote: BlockWriter<Extract<BlockNode, { type: "blockquote" }>> = (block, context, depth) => [
  ...context.writeBlocks(block.content ?? [], depth + 1),
  emptyLine(context),
];
