import type {
  AuthorityCiteNode,
  BlockNode,
  BlockType,
  ComposerNode,
  ComposerTree,
  EvidenceCiteNode,
  FootnoteNode,
  Mark,
  MarkType,
  TrackAttrs,
} from "../../api/composer-content";

export type {
  Attorney,
  AuthorityCiteNode,
  AuthoritySnapshot,
  BlockNode,
  BlockType,
  CaptionNode,
  CaseData,
  ComposerNode,
  ComposerTree,
  CourtFormat,
  EvidenceCiteNode,
  EvidenceNow,
  EvidenceSnapshot,
  FootnoteNode,
  HeadingNode,
  InlineNode,
  Mark,
  ParagraphNode,
  SignatureBlockNode,
  TextNode,
} from "../../api/composer-content";

/** The kinds that stand at the top level of a document and carry a block id, in this order. */
export const blockKinds: readonly BlockType[] = [
  "paragraph",
  "heading",
  "caption",
  "signatureBlock",
  "pageBreak",
  "blockquote",
  "bulletList",
  "orderedList",
  "table",
  "tableOfContents",
  "tableOfAuthorities",
];

/** Blocks whose text is generated, never typed. */
export const atomBlockKinds: readonly BlockType[] = [
  "caption",
  "signatureBlock",
  "pageBreak",
  "tableOfContents",
  "tableOfAuthorities",
];

export type InlineAtom = FootnoteNode | EvidenceCiteNode | AuthorityCiteNode;
export type CitationNode = EvidenceCiteNode | AuthorityCiteNode;

export function isInlineAtom(node: ComposerNode): node is InlineAtom {
  return node.type === "footnote" || node.type === "evidenceCite" || node.type === "authorityCite";
}

/** Text and the inline atoms: the nodes a tracked change or a citation sits on. */
export function isMarkedLeaf(node: ComposerNode): boolean {
  return node.type === "text" || isInlineAtom(node);
}

export function childrenOf(node: ComposerNode): readonly ComposerNode[] {
  return "content" in node && node.content ? node.content : [];
}

export function marksOf(node: ComposerNode): readonly Mark[] {
  return "marks" in node && node.marks ? node.marks : [];
}

export function findMark<T extends MarkType>(node: ComposerNode, type: T): Extract<Mark, { type: T }> | undefined {
  return marksOf(node).find((mark): mark is Extract<Mark, { type: T }> => mark.type === type);
}

export function hasMark(node: ComposerNode, type: MarkType): boolean {
  return findMark(node, type) !== undefined;
}

/** The insertion or deletion mark a node carries, insertion first. */
export function changeMark(node: ComposerNode): { type: "insertion" | "deletion"; attrs: TrackAttrs } | undefined {
  const mark = findMark(node, "insertion") ?? findMark(node, "deletion");
  return mark && { type: mark.type, attrs: mark.attrs ?? {} };
}

export function blockIdOf(block: BlockNode): string | null {
  return block.attrs?.blockId ?? null;
}

/** Visits the node and every node under it in document order; a visitor that returns false skips the children. */
export function walk(node: ComposerNode, visit: (node: ComposerNode) => boolean | void): void {
  if (visit(node) === false) return;
  for (const child of childrenOf(node)) walk(child, visit);
}

/** Every node under the given one (itself included) that passes the test, in document order. */
export function collect<T extends ComposerNode>(node: ComposerNode, test: (node: ComposerNode) => node is T): T[] {
  const found: T[] = [];
  walk(node, (each) => {
    if (test(each)) found.push(each);
  });
  return found;
}

export function isHeading(block: BlockNode): block is Extract<BlockNode, { type: "heading" }> {
  return block.type === "heading";
}

export function emptyTree(): ComposerTree {
  return { type: "doc", content: [] };
}
