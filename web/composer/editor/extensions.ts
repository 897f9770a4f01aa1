import type { Extensions } from "@tiptap/core";
import StarterKit from "@tiptap/starter-kit";
import { AiOrigin } from "./aiOrigin";
import { AuthorityCite } from "./authorityCite";
import { BlockIds } from "./blockIds";
import { Caption } from "./caption";
import { CommentMarks, type CommentMarksOptions } from "./commentMarks";
import { EvidenceCite } from "./evidenceCite";
import { FindReplace } from "./findReplace";
import { Footnote } from "./footnote";
import { LegalParagraph } from "./legalParagraph";
import { PageBreak } from "./pageBreak";
import { PromptHighlight } from "./promptHighlight";
import { SignatureBlock } from "./signatureBlock";
import { Table } from "./table";
import { TableOfAuthorities, TableOfContents } from "./tableBlocks";
import { TextAlign } from "./textAlign";
import { Deletion, Insertion } from "./trackMarks";
import { TrackChanges, type TrackChangesOptions } from "./trackChanges";

export interface ComposerExtensionOptions extends TrackChangesOptions, CommentMarksOptions {
  /** Node views of the atoms, when the editor is shown (a headless editor draws the plain HTML forms). */
  nodeViews?: (extensions: Extensions) => Extensions;
}

/**
 * The base kit of a legal draft: paragraphs, headings 1 to 3, quotes, lists,
 * hard breaks, the four text styles, links that do not open on a click and
 * undo history. Code, code blocks, rules and the kit's cursors and trailing
 * paragraph are left out.
 */
const baseKit = StarterKit.configure({
  heading: { levels: [1, 2, 3] },
  link: { openOnClick: false, autolink: true, linkOnPaste: true },
  code: false,
  codeBlock: false,
  horizontalRule: false,
  dropcursor: false,
  gapcursor: false,
  trailingNode: false,
  listKeymap: false,
  undoRedo: { newGroupDelay: 500 },
});

/** Every extension of the Composer's editor, in the order the editor registers them. */
export function composerExtensions(options: ComposerExtensionOptions): Extensions {
  const atoms: Extensions = [Caption, SignatureBlock, TableOfContents, TableOfAuthorities, Footnote, EvidenceCite, AuthorityCite];
  return [
    baseKit,
    TextAlign,
    Table,
    BlockIds,
    LegalParagraph,
    PageBreak,
    ...(options.nodeViews ? options.nodeViews(atoms) : atoms),
    FindReplace,
    PromptHighlight,
    AiOrigin,
    Insertion,
    Deletion,
    TrackChanges.configure({ enabled: options.enabled, user: options.user }),
    CommentMarks.configure({ onOpen: options.onOpen }),
  ];
}
