import { DeletedTextRun, type IRunOptions, InsertedTextRun, type ParagraphChild, TextRun } from "docx";
import { type ComposerNode, changeMark } from "../model/tree";
import { type DocxContext, nextRevision } from "../docx/state";
import { productName } from "../docx/texts";

/**
 * A run of the node: a Word revision when the node carries a tracked change
 * (the next revision id, the change's author and time, or the writer's defaults),
 * else a plain run.
 */
export function trackedRun(context: DocxContext, node: ComposerNode, run: IRunOptions): ParagraphChild {
  const mark = changeMark(node);
  if (!mark) return new TextRun(run);
  const revision = {
    id: nextRevision(context.state),
    author: mark.attrs.author?.trim() || productName,
    date: mark.attrs.at || context.state.now,
  };
  return mark.type === "insertion"
    ? new InsertedTextRun({ ...run, ...revision })
    : new DeletedTextRun({ ...run, ...revision });
}
