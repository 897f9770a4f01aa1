import { ExternalHyperlink, type IRunOptions, type ParagraphChild } from "docx";
import { authorityCiteRuns } from "../editor/authorityCite.docx";
import { evidenceCiteRuns } from "../editor/evidenceCite.docx";
import { footnoteReferenceRun } from "../editor/footnote.docx";
import { trackedRun } from "../editor/trackMarks.docx";
import { type InlineNode, type TextNode, changeMark, findMark, hasMark } from "../model/tree";
import { linkTarget } from "./hyperlink";
import type { DocxContext } from "./state";

export interface TextStyle {
  bold?: boolean;
  italics?: boolean;
  underline?: boolean;
  strike?: boolean;
}

/** The character formatting a text's marks ask for. */
export function markStyle(node: TextNode): TextStyle {
  return {
    bold: hasMark(node, "bold"),
    italics: hasMark(node, "italic"),
    underline: hasMark(node, "underline"),
    strike: hasMark(node, "strike"),
  };
}

function runOptions(text: string, style: TextStyle): IRunOptions {
  return {
    text,
    ...(style.bold ? { bold: true } : {}),
    ...(style.italics ? { italics: true } : {}),
    ...(style.underline ? { underline: {} } : {}),
    ...(style.strike ? { strike: true } : {}),
  };
}

function textRun(node: TextNode, context: DocxContext, style: TextStyle): ParagraphChild {
  const run = runOptions(node.text, style);
  // A tracked change cannot sit inside a hyperlink in this writer: the revision wins.
  const link = changeMark(node) ? null : linkTarget(findMark(node, "link")?.attrs?.href);
  if (link === null) return trackedRun(context, node, run);
  return new ExternalHyperlink({ link, children: [trackedRun(context, node, { ...run, style: "Hyperlink" })] });
}

/** The runs of a block's inline content; `style` decides a text's formatting (its marks unless a block says otherwise). */
export function inlineRuns(
  nodes: readonly InlineNode[] | undefined,
  context: DocxContext,
  style: (node: TextNode) => TextStyle = markStyle,
): ParagraphChild[] {
  return (nodes ?? []).flatMap((node): ParagraphChild[] => {
    switch (node.type) {
      case "text":
        return [textRun(node, context, style(node))];
      case "hardBreak":
        return [trackedRun(context, node, { break: 1 })];
      case "footnote":
        return footnoteReferenceRun(node, context);
      case "evidenceCite":
        return evidenceCiteRuns(node, context);
      case "authorityCite":
        return authorityCiteRuns(node, context);
    }
  });
}
