import { Document, HeadingLevel, Packer, Paragraph, TextRun } from "docx";
import type { AssistantAnswer } from "../../api/assistant";
import { answerSections, headingShown } from "./answerLayout";
import { chipLabel } from "./answerText";
import { assistantTexts as t, docxLook } from "./texts";

// An answer as a Word document: the question as the title, a heading per
// section, chips in the citation colour, and the review line at the end.

const bodySpacing = { after: docxLook.afterTwips, line: docxLook.line };

export function answerDocument(question: string, answer: AssistantAnswer): Document {
  const children: Paragraph[] = [new Paragraph({ heading: HeadingLevel.HEADING_1, children: [new TextRun(question.trim())] })];
  for (const section of answerSections(answer)) {
    if (headingShown(answer, section)) children.push(new Paragraph({ heading: HeadingLevel.HEADING_2, children: [new TextRun(section.heading)] }));
    const paragraphs = section.paragraphs.length > 0 ? section.paragraphs : [[]];
    paragraphs.forEach((parts, index) => {
      const runs = parts.map((part, i) =>
        part.kind === "text"
          ? new TextRun(part.text)
          : new TextRun({ text: `${parts[i - 1]?.kind === "chip" ? " " : ""}[${chipLabel(part.citation)}]`, color: docxLook.chipColour }),
      );
      if (index === paragraphs.length - 1 && section.trailing.length > 0) {
        runs.push(new TextRun({ text: ` ${section.trailing.map((c) => `[${c.label}]`).join(" ")}`, color: docxLook.chipColour }));
      }
      children.push(new Paragraph({ spacing: bodySpacing, children: runs }));
    });
  }
  if (answer.missing) {
    children.push(new Paragraph({ heading: HeadingLevel.HEADING_2, children: [new TextRun(t.notInRecord)] }));
    children.push(new Paragraph({ spacing: { after: docxLook.afterTwips }, children: [new TextRun(answer.missing)] }));
  }
  children.push(
    new Paragraph({ spacing: { before: docxLook.beforeReviewTwips }, children: [new TextRun({ text: t.reviewLine, italics: true, color: docxLook.reviewColour })] }),
  );
  return new Document({
    styles: { default: { document: { run: { font: docxLook.font, size: docxLook.sizeHalfPoints } } } },
    sections: [{ children }],
  });
}

/** The Word document's bytes. */
export async function answerDocx(question: string, answer: AssistantAnswer): Promise<Uint8Array> {
  return new Uint8Array(await Packer.toArrayBuffer(answerDocument(question, answer)));
}
