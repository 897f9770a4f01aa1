import {
  type AuthorityCiteNode,
  type AuthoritySnapshot,
  type ComposerNode,
  type ComposerTree,
  type EvidenceCiteNode,
  type EvidenceSnapshot,
  type FootnoteNode,
  blockIdOf,
  collect,
  hasMark,
} from "./tree";

export interface EvidenceLink {
  linkId: string;
  blockId: string | null;
  kind: "cite" | "footnote";
  evidenceId: string | null;
  page: number | null;
  pinCite: string | null;
  quote: string | null;
  snapshot: EvidenceSnapshot | null;
  origin: "HUMAN" | "AI";
}

export interface AuthorityLink {
  linkId: string | null;
  blockId: string | null;
  authorityId: string | null;
  opinionId: string | null;
  paragraph: number | null;
  pin: string | null;
  parenthetical: string | null;
  name: string | null;
  quote: string | null;
  form: string | null;
  snapshot: AuthoritySnapshot | null;
}

/** An entry of the citation sequence from which short forms are chosen. */
export interface SequencedCitation {
  id: string | null;
  authorityId: string | null;
  fixed: string | null;
}

const nonEmpty = (text: string | null | undefined): text is string => typeof text === "string" && text !== "";
const cut = (text: string | null | undefined, length: number) =>
  nonEmpty(text) ? text.slice(0, length) : null;

/** An evidence cite, or a footnote that cites evidence. */
export function isEvidenceCitation(node: ComposerNode): node is EvidenceCiteNode | FootnoteNode {
  return node.type === "evidenceCite" || (node.type === "footnote" && nonEmpty(node.attrs?.evidenceId));
}

export function isAuthorityCite(node: ComposerNode): node is AuthorityCiteNode {
  return node.type === "authorityCite";
}

/** Every evidence cite and evidence footnote that has an id, by top-level block. */
export function documentEvidenceLinks(tree: ComposerTree): EvidenceLink[] {
  return tree.content.flatMap((block) =>
    collect(block, isEvidenceCitation).flatMap((node): EvidenceLink[] => {
      const attrs = node.attrs ?? {};
      if (!nonEmpty(attrs.id)) return [];
      return [
        {
          linkId: attrs.id,
          blockId: blockIdOf(block),
          kind: node.type === "footnote" ? "footnote" : "cite",
          evidenceId: nonEmpty(attrs.evidenceId) ? attrs.evidenceId : null,
          page: typeof attrs.page === "number" && Number.isFinite(attrs.page) ? Math.trunc(attrs.page) : null,
          pinCite: cut(attrs.pinCite, 80),
          quote: cut(attrs.quote, 2000),
          snapshot: attrs.snapshot ?? null,
          origin: attrs.origin === "AI" ? "AI" : "HUMAN",
        },
      ];
    }),
  );
}

/** Every authority cite, in document order. */
export function documentAuthorityLinks(tree: ComposerTree): AuthorityLink[] {
  return tree.content.flatMap((block) =>
    collect(block, isAuthorityCite).map((cite) => {
      const attrs = cite.attrs ?? {};
      return {
        linkId: attrs.id ?? null,
        blockId: blockIdOf(block),
        authorityId: attrs.authorityId ?? null,
        opinionId: attrs.opinionId ?? null,
        paragraph: attrs.paragraph ?? null,
        pin: attrs.pin ?? null,
        parenthetical: attrs.parenthetical ?? null,
        name: attrs.name?.trim() || null,
        quote: attrs.quote || null,
        form: attrs.form ?? null,
        snapshot: attrs.snapshot ?? null,
      };
    }),
  );
}

/** The citations in document order, tracked deletions left out. */
export function citationSequence(tree: ComposerTree): SequencedCitation[] {
  const citations = collect(
    tree,
    (node): node is AuthorityCiteNode | EvidenceCiteNode | FootnoteNode =>
      (isAuthorityCite(node) || isEvidenceCitation(node)) && !hasMark(node, "deletion"),
  );
  return citations.map((node) =>
    node.type === "authorityCite"
      ? { id: node.attrs?.id ?? null, authorityId: node.attrs?.authorityId ?? null, fixed: node.attrs?.form ?? null }
      : { id: node.attrs?.id ?? null, authorityId: null, fixed: null },
  );
}
