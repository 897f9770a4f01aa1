import { formatAuthority } from "../citations/authority";
import { citationDrift, valueWords } from "../citations/evidence";
import { captionValues, signatureValues } from "../model/case-data";
import { countTrackedChanges } from "../model/changes";
import { documentAuthorityLinks, documentEvidenceLinks } from "../model/links";
import { findPrompts, isNumberedParagraph, listFootnotes } from "../model/outline";
import { plainText } from "../model/text";
import {
  type BlockNode,
  type CaseData,
  type ComposerTree,
  type EvidenceNow,
  type EvidenceSnapshot,
  blockIdOf,
  findMark,
  walk,
} from "../model/tree";
import { argumentParagraphs } from "./argument";

export type Severity = "high" | "medium" | "low";

/** Something missing or unfinished in a document before it is filed. */
export interface Finding {
  /** Unique within one run. */
  key: string;
  severity: Severity;
  title: string;
  /** Shown as a tip. */
  detail?: string;
  /** The top-level block to scroll to. */
  blockId?: string;
}

export interface FilingExhibit {
  evidenceId: string;
  label: string;
  snapshot: EvidenceSnapshot | null;
}

/** What the checks read besides the document tree. */
export interface CheckInputs {
  /** The document's type: the key of the template it was made from. */
  template: string;
  title: string;
  caseData: CaseData;
  evidenceNow: Readonly<Record<string, EvidenceNow>>;
  exhibits: readonly FilingExhibit[];
  /** Comment threads not yet resolved. */
  openComments: number;
}

/** Document types that are served and so need a certificate of service. */
export const serviceTypes: readonly string[] = [
  "answer",
  "motion",
  "opposition",
  "reply",
  "brief",
  "memorandum",
  "notice",
  "interrogatories",
  "requests-for-production",
  "requests-for-admission",
  "discovery-request",
  "discovery-response",
];

/**
 * Document types signed by someone other than counsel: the declarant, the
 * affiant, the judge. They carry a caption but no attorney signature block, so
 * a missing one is no finding.
 */
export const signedByOthers: readonly string[] = ["declaration", "affidavit", "proposed-order"];

const severityOrder: readonly Severity[] = ["high", "medium", "low"];
const plural = (count: number, word: string) => `${count} ${word}${count === 1 ? "" : "s"}`;
const cut = (text: string, length: number) => (text.length > length ? `${text.slice(0, length)}…` : text);
const blank = (text: string) => text.trim() === "";
const withBlock = (blockId: string | null | undefined) => (blockId ? { blockId } : {});

/** Top-level blocks of a type. */
function blocksOf<T extends BlockNode["type"]>(tree: ComposerTree, type: T): Extract<BlockNode, { type: T }>[] {
  return tree.content.filter((block): block is Extract<BlockNode, { type: T }> => block.type === type);
}

export function headingsContaining(tree: ComposerTree, words: string): BlockNode[] {
  return blocksOf(tree, "heading").filter((heading) => plainText(heading).toLowerCase().includes(words));
}

type Check = (tree: ComposerTree, inputs: CheckInputs) => Finding[];

/** The authority cites that have a snapshot, each with the key its findings carry. */
function authorityCites(tree: ComposerTree) {
  return documentAuthorityLinks(tree).flatMap((link, index) =>
    link.snapshot ? [{ ...link, snapshot: link.snapshot, key: link.linkId ?? `#${index}` }] : [],
  );
}

const incompleteCitations: Check = (tree) =>
  authorityCites(tree).flatMap((link) => {
    const { missing } = formatAuthority(link.snapshot, {
      form: "full",
      pin: link.pin,
      parenthetical: link.parenthetical,
      name: link.name,
    });
    if (missing.length === 0) return [];
    return {
      key: `authority-${link.key}`,
      severity: "medium",
      title: `Citation to ${link.snapshot.title} is incomplete`,
      detail: `Missing from the record: ${missing.join(", ")}. Supply it, or check it against the reporter, before filing.`,
      ...withBlock(link.blockId),
    };
  });

const quotationsWithoutPin: Check = (tree) =>
  authorityCites(tree)
    .filter((link) => !link.snapshot.code && link.quote && !link.pin?.trim())
    .map((link) => ({
      key: `authority-pin-${link.key}`,
      severity: "medium",
      title: `Quotation from ${link.snapshot.title} has no pin cite`,
      detail: "A quotation is cited to the page it appears on. Add the pin before filing.",
      ...withBlock(link.blockId),
    }));

const uncitedArgument: Check = (tree) =>
  argumentParagraphs(tree).map(({ blockId, text }) => ({
    key: `argument-uncited-${blockId}`,
    severity: "low",
    title: "Argument paragraph cites no authority",
    detail: `“${cut(text, 90)}” — a legal point without a case, statute or rule behind it. Leave it if it is argument from the facts.`,
    blockId,
  }));

const trackedChanges: Check = (tree) => {
  const changes = countTrackedChanges(tree);
  if (changes === 0) return [];
  return [
    {
      key: "tracked-changes",
      severity: "high",
      title: `${plural(changes, "tracked change")} not yet accepted or rejected`,
      detail: "The Word export shows them as revisions; the PDF and the filing package accept them all. Resolve each before filing.",
    },
  ];
};

const openComments: Check = (_, { openComments: open }) =>
  open > 0
    ? [
        {
          key: "open-comments",
          severity: "medium",
          title: `${plural(open, "comment thread")} still open`,
          detail: "Resolve each in the Review tab once it has been dealt with.",
        },
      ]
    : [];

const evidenceDrift: Check = (tree, inputs) =>
  documentEvidenceLinks(tree).flatMap((link) => {
    if (!link.evidenceId) return [];
    const drift = citationDrift(link.snapshot, inputs.evidenceNow[link.evidenceId]);
    if (drift.length === 0) return [];
    return {
      key: `drift-${link.linkId}`,
      severity: drift.some((finding) => finding.severity === "high") ? "high" : "medium",
      title: `Citation to ${link.snapshot?.code || "a document"} needs looking at`,
      detail: drift.map((finding) => finding.message).join(" "),
      ...withBlock(link.blockId),
    };
  });

const privilegedExhibits: Check = (_, { exhibits }) =>
  exhibits.flatMap(({ label, snapshot }) =>
    snapshot && snapshot.privilege !== "NON_PRIVILEGED"
      ? {
          key: `exhibit-privilege-${label}`,
          severity: "high",
          title: `Exhibit ${label} is marked ${valueWords(snapshot.privilege)}`,
          detail: `${snapshot.code} would be filed with this document. Confirm the privilege call before it is.`,
        }
      : [],
  );

const confidentialExhibits: Check = (_, { exhibits }) =>
  exhibits.flatMap(({ label, snapshot }) =>
    snapshot?.confidentiality === "AEO" || snapshot?.confidentiality === "HIGHLY_CONFIDENTIAL"
      ? {
          key: `exhibit-confidential-${label}`,
          severity: "medium",
          title: `Exhibit ${label} is designated ${snapshot.confidentiality === "AEO" ? "Attorneys' Eyes Only" : "Highly Confidential"}`,
          detail: "It may need to be filed under seal or redacted under the protective order.",
        }
      : [],
  );

const captionChecked = [
  ["court", "court"],
  ["caseNumber", "case number"],
  ["plaintiffs", "plaintiffs"],
  ["defendants", "defendants"],
] as const;
const signatureChecked = [
  ["name", "signing attorney"],
  ["barNumber", "bar number"],
  ["firm", "firm"],
  ["address", "address"],
  ["representing", "who the attorneys act for"],
] as const;

function firstCaption(tree: ComposerTree, inputs: CheckInputs) {
  const [caption] = blocksOf(tree, "caption");
  return caption && { caption, lines: captionValues(inputs.caseData, caption.attrs?.overrides ?? {}, inputs.title) };
}

const fullSignature = (tree: ComposerTree) =>
  blocksOf(tree, "signatureBlock").find((block) => block.attrs?.variant !== "short");

const captionGaps: Check = (tree, inputs) => {
  const first = firstCaption(tree, inputs);
  const missing = first ? captionChecked.filter(([key]) => first.lines[key].missing).map(([, name]) => name) : [];
  if (!first || missing.length === 0) return [];
  return [
    {
      key: "caption",
      severity: "high",
      title: `Caption is missing the ${missing.join(", ")}`,
      detail: "Add it to the matter under Admin, or set it for this document from the caption.",
      ...withBlock(blockIdOf(first.caption)),
    },
  ];
};

const captionOverridden: Check = (tree, inputs) => {
  const first = firstCaption(tree, inputs);
  if (!first || !captionChecked.some(([key]) => first.lines[key].overridden)) return [];
  return [
    {
      key: "caption-overridden",
      severity: "low",
      title: "Caption differs from the matter",
      detail: "Lines changed for this document do not follow later corrections to the matter.",
      ...withBlock(blockIdOf(first.caption)),
    },
  ];
};

const signatureMissing: Check = (tree, inputs) =>
  blocksOf(tree, "caption").length > 0 && !fullSignature(tree) && !signedByOthers.includes(inputs.template)
    ? [{ key: "signature", severity: "high", title: "No signature block" }]
    : [];

const signatureGaps: Check = (tree, inputs) => {
  const signature = fullSignature(tree);
  if (!signature) return [];
  const lines = signatureValues(inputs.caseData, signature.attrs?.signerId ?? null, signature.attrs?.overrides ?? {});
  const missing = signatureChecked.filter(([key]) => lines[key].missing).map(([, name]) => name);
  if (missing.length === 0) return [];
  return [
    {
      key: "signature-details",
      severity: "medium",
      title: `Signature block is missing the ${missing.join(", ")}`,
      detail: "Bar number and telephone live on each attorney's account; the firm's address under Admin, then Firm.",
      ...withBlock(blockIdOf(signature)),
    },
  ];
};

const certificateMissing: Check = (tree, inputs) =>
  serviceTypes.includes(inputs.template) && headingsContaining(tree, "certificate of service").length === 0
    ? [{ key: "certificate", severity: "medium", title: "No certificate of service" }]
    : [];

const promptsLeft: Check = (tree) => {
  const prompts = findPrompts(tree);
  if (prompts.length === 0) return [];
  const shown = prompts.slice(0, 3).map((prompt) => prompt.text);
  return [
    {
      key: "prompts",
      severity: "medium",
      title: `${plural(prompts.length, "drafting prompt")} still in the text`,
      detail: `${shown.join(" · ")}${prompts.length > 3 ? " …" : ""}`,
      ...withBlock(prompts[0]?.blockId),
    },
  ];
};

// An evidence footnote's text is generated from its citation, so only text footnotes can be empty.
const emptyFootnotes: Check = (tree) => {
  const empty = listFootnotes(tree).filter((footnote) => !footnote.evidenceId && blank(footnote.text));
  if (empty.length === 0) return [];
  const numbers = empty.map((footnote) => footnote.number).join(", ");
  return [{ key: "footnotes", severity: "medium", title: `Footnote ${numbers} ${empty.length === 1 ? "is" : "are"} empty` }];
};

const emptyNumberedParagraphs: Check = (tree) => {
  const empty = tree.content.filter((block) => isNumberedParagraph(block) && blank(plainText(block)));
  if (empty.length === 0) return [];
  return [
    {
      key: "empty-paragraphs",
      severity: "low",
      title: plural(empty.length, "empty numbered paragraph"),
      detail: "An empty numbered paragraph still takes a number, and shifts every one after it.",
      ...withBlock(empty[0] && blockIdOf(empty[0])),
    },
  ];
};

function holdsInference(block: BlockNode): boolean {
  let found = false;
  walk(block, (node) => {
    if (node.type === "text" && findMark(node, "aiOrigin")?.attrs?.kind === "inference") found = true;
  });
  return found;
}

const aiInference: Check = (tree) => {
  const inferred = tree.content.filter(holdsInference);
  if (inferred.length === 0) return [];
  return [
    {
      key: "ai-inference",
      severity: "medium",
      title:
        inferred.length === 1 ? "1 paragraph has AI-drafted inference" : `${inferred.length} paragraphs have AI-drafted inference`,
      detail:
        "Text Brivan QOR drafted as reasoning beyond the record, not as fact. Rewrite it in your own words or support it before filing.",
      ...withBlock(inferred[0] && blockIdOf(inferred[0])),
    },
  ];
};

/** The checks, in the order their findings are listed within one severity. */
const checks: readonly Check[] = [
  incompleteCitations,
  quotationsWithoutPin,
  uncitedArgument,
  trackedChanges,
  openComments,
  evidenceDrift,
  privilegedExhibits,
  confidentialExhibits,
  captionGaps,
  captionOverridden,
  signatureMissing,
  signatureGaps,
  certificateMissing,
  promptsLeft,
  emptyFootnotes,
  emptyNumberedParagraphs,
  aiInference,
];

/**
 * What is missing or unfinished in the document, most severe first; within one
 * severity in the order of the checks. The checks only inform: whether to file
 * is counsel's decision.
 */
export function checksBeforeFiling(tree: ComposerTree, inputs: CheckInputs): Finding[] {
  const findings = checks.flatMap((check) => check(tree, inputs));
  return findings.sort((a, b) => severityOrder.indexOf(a.severity) - severityOrder.indexOf(b.severity));
}
