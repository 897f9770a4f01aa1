import { PageBreak, Paragraph } from "docx";
import type { BlockWriter } from "../docx/state";

export const writePageBreak: BlockWriter = () => [new Paragraph({ children: [new PageBreak()] })];
