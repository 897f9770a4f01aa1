import { newBlockId } from "../model/ids";
import type { BlockNode } from "../model/tree";

type Align = "left" | "center" | "right" | "justify";

const textContent = (text: string) => (text === "" ? {} : { content: [{ type: "text" as const, text }] });

/** A heading; level 1 is centered unless said otherwise, the others left. */
export function headingBlock(level: 1 | 2 | 3, text: string, align?: Align): BlockNode {
  return {
    type: "heading",
    attrs: { level, blockId: newBlockId(), textAlign: align ?? (level === 1 ? "center" : "left") },
    ...textContent(text),
  };
}

export function paragraphBlock(text: string, options: { numbered?: boolean; indent?: number; align?: Align } = {}): BlockNode {
  return {
    type: "paragraph",
    attrs: {
      blockId: newBlockId(),
      numbered: options.numbered ?? false,
      indent: options.indent ?? 0,
      textAlign: options.align ?? "left",
    },
    ...textContent(text),
  };
}

export function numberedParagraph(text: string): BlockNode {
  return paragraphBlock(text, { numbered: true });
}

export function captionBlock(): BlockNode {
  return { type: "caption", attrs: { blockId: newBlockId(), overrides: {} } };
}

export function signatureBlockNode(variant: "full" | "short" = "full"): BlockNode {
  return {
    type: "signatureBlock",
    attrs: { blockId: newBlockId(), signerId: null, overrides: {}, variant, dated: variant === "full" },
  };
}

/** A table of contents or of authorities: its entries are generated from the document. */
export function tableBlock(type: "tableOfContents" | "tableOfAuthorities"): BlockNode {
  return { type, attrs: { blockId: newBlockId() } };
}

/**
 * A bracketed drafting prompt around a text that may come from the matter:
 * brackets and line breaks are taken out and a long text is cut, so that the
 * result stays one prompt the checks find ("[", 3 to 160 characters, "]").
 */
export function prompt(text: string): string {
  const inner = text.replace(/[[\]]/g, "").replace(/\s+/g, " ").trim();
  return `[${inner.length > 160 ? `${inner.slice(0, 159)}…` : inner.padEnd(3, ".")}]`;
}

// Shorthands for the template bodies: a level-2 heading, a level-3 heading,
// a plain paragraph and a numbered paragraph.
export const h2 = (text: string, align?: Align) => headingBlock(2, text, align);
export const h3 = (text: string) => headingBlock(3, text);
export const p = (text: string, options?: { indent?: number; align?: Align }) => paragraphBlock(text, options);
export const n = numberedParagraph;
export const signatureLine = "______________________________";
