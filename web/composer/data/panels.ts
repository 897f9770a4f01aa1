import type {
  AiReply,
  CitationLookup,
  Comparison,
  DeepSearchReply,
  DocumentReview,
  DraftAssist,
  EvidenceFinds,
  Exhibit,
  ExhibitAdded,
  ExhibitList,
  ExhibitOrder,
  ReviewComment,
  ReviewDecision,
} from "../../api/composer";
import { apiGet, apiWrite, matterPath } from "../../shell/request";

// The calls behind the Composer's panels: exhibits, comment threads, the
// evidence search, the assistant and its decisions, the comparison of
// versions, and the addresses of the exports.

const sample = () => import("../../api/sample/composer-panels");
const assistantSample = () => import("../../api/sample/composer-assistant");

const docPath = (matterId: string, docId: string, ...rest: string[]): string =>
  matterPath(matterId, ["/composer", docId, ...rest].map((part, index) => (index === 0 ? part : encodeURIComponent(part))).join("/"));

export interface CommentThread {
  id: string;
  blockId: string | null;
  quote: string | null;
  body: string;
  author: string;
  createdAt: string;
  resolvedAt: string | null;
  resolvedBy: string | null;
  replies: { id: string; body: string; author: string; createdAt: string }[];
}

export function toThread(comment: ReviewComment): CommentThread {
  return {
    id: comment.id,
    blockId: comment.blockId,
    quote: comment.quote,
    body: comment.body,
    author: comment.author.name,
    createdAt: comment.createdAt,
    resolvedAt: comment.resolvedAt,
    resolvedBy: comment.resolvedBy,
    replies: comment.replies.map((reply) => ({ id: reply.id, body: reply.body, author: reply.author.name, createdAt: reply.createdAt })),
  };
}

export const listExhibits = (matterId: string, docId: string): Promise<ExhibitList> =>
  apiGet<ExhibitList>(docPath(matterId, docId, "exhibits"), () => sample().then((s) => s.sampleExhibits(matterId, docId)));

export const addExhibit = (matterId: string, docId: string, evidenceId: string): Promise<ExhibitAdded> =>
  apiWrite<ExhibitAdded>("POST", docPath(matterId, docId, "exhibits"), { evidenceId }, () =>
    sample().then((s) => s.sampleAddExhibit(matterId, docId, evidenceId)),
  );

export const removeExhibit = (matterId: string, docId: string, evidenceId: string): Promise<null> =>
  apiWrite<null>("DELETE", docPath(matterId, docId, "exhibits", evidenceId), {}, () =>
    sample().then((s) => s.sampleRemoveExhibit(matterId, docId, evidenceId)),
  );

/** Reorders the exhibits and/or sets their style; only what is given is sent. */
export function arrangeExhibits(matterId: string, docId: string, change: ExhibitOrder): Promise<ExhibitList> {
  const body: ExhibitOrder = {
    ...(change.order !== undefined ? { order: change.order } : {}),
    ...(change.style !== undefined ? { style: change.style } : {}),
  };
  return apiWrite<ExhibitList>("PATCH", docPath(matterId, docId, "exhibits"), body, () =>
    sample().then((s) => s.sampleArrangeExhibits(matterId, docId, body)),
  );
}

/** Sets or clears an exhibit's description, cut to the 500 characters the service keeps. */
export function describeExhibit(matterId: string, docId: string, evidenceId: string, description: string | null): Promise<Exhibit> {
  const body = { description: description === null ? null : description.slice(0, 500) };
  return apiWrite<Exhibit>("PATCH", docPath(matterId, docId, "exhibits", evidenceId), body, () =>
    sample().then((s) => s.sampleDescribeExhibit(matterId, docId, evidenceId, body.description)),
  );
}

export async function listComments(matterId: string, docId: string): Promise<CommentThread[]> {
  const review = await apiGet<DocumentReview>(docPath(matterId, docId, "comments"), () =>
    sample().then((s) => s.sampleComments(matterId, docId)),
  );
  return review.comments.map(toThread);
}

export interface NewComment {
  body: string;
  blockId: string | null;
  quote: string | null;
  parentId: string | null;
}

export const addComment = (matterId: string, docId: string, comment: NewComment): Promise<{ id: string }> =>
  apiWrite<{ id: string }>("POST", docPath(matterId, docId, "comments"), comment, () =>
    sample().then((s) => s.sampleAddComment(matterId, docId, comment)),
  );

export const deleteComment = (matterId: string, docId: string, commentId: string): Promise<null> =>
  apiWrite<null>("DELETE", docPath(matterId, docId, "comments", commentId), {}, () =>
    sample().then((s) => s.sampleDeleteComment(matterId, docId, commentId)),
  );

export async function resolveComment(matterId: string, docId: string, commentId: string, resolved: boolean): Promise<CommentThread> {
  const thread = await apiWrite<ReviewComment>("PATCH", docPath(matterId, docId, "comments", commentId), { resolved }, () =>
    sample().then((s) => s.sampleResolveComment(matterId, docId, commentId, resolved)),
  );
  return toThread(thread);
}

const overrideMin = 10;
const overrideMax = 1_000;

/** The body of a decision on an assistant's action: a reason goes along only when it has at least 10 characters. */
export function decisionBody(decision: "accept" | "reject", reason: string | null | undefined): ReviewDecision {
  const trimmed = reason?.trim() ?? "";
  return trimmed.length >= overrideMin ? { decision, override: trimmed.slice(0, overrideMax) } : { decision };
}

export const decideComposerAi = (matterId: string, docId: string, actionId: string, decision: "accept" | "reject", reason?: string | null): Promise<null> =>
  apiWrite<null>("POST", docPath(matterId, docId, "ai", actionId), decisionBody(decision, reason), () => null);

/** What in the vault bears on a paragraph: its text, cut to 4,000 characters, and a query cut to 200. */
export function findEvidenceFor(matterId: string, docId: string, text: string, query: string | null): Promise<EvidenceFinds> {
  const body: CitationLookup = { text: text.slice(0, 4_000), query: query ? query.slice(0, 200) : null };
  return apiWrite<EvidenceFinds>("POST", docPath(matterId, docId, "evidence"), body, () =>
    assistantSample().then((s) => s.sampleFindEvidence(matterId, body.text ?? "", body.query ?? null)),
  );
}

/** Asks the assistant to draft, rewrite or check text; each text is cut to what the service accepts. */
export function askComposerAi(matterId: string, docId: string, ask: DraftAssist): Promise<AiReply> {
  const cut = (text: string | null | undefined, max: number) => (text == null ? null : text.slice(0, max));
  const body: DraftAssist = {
    command: ask.command,
    instruction: cut(ask.instruction, 2_000),
    section: cut(ask.section, 300),
    paragraph: (ask.paragraph ?? "").slice(0, 8_000),
    selection: (ask.selection ?? "").slice(0, 8_000),
    blockId: cut(ask.blockId, 100),
  };
  return apiWrite<AiReply>("POST", docPath(matterId, docId, "ai"), body, () =>
    assistantSample().then((s) => s.sampleAskComposerAi(matterId, body)),
  );
}

export function deepSearch(matterId: string, docId: string, query: string): Promise<DeepSearchReply> {
  const body = { query: query.trim().slice(0, 500) };
  return apiWrite<DeepSearchReply>("POST", docPath(matterId, docId, "deep-search"), body, () =>
    assistantSample().then((s) => s.sampleDeepSearch(matterId, body.query)),
  );
}

/** The redline between two versions; "current" stands for the current draft. */
export function compareVersions(matterId: string, docId: string, from: string, to: string): Promise<Comparison> {
  const query = new URLSearchParams({ from, to });
  return apiGet<Comparison>(`${docPath(matterId, docId, "compare")}?${query.toString()}`, () =>
    import("../../api/sample/composer-compare").then((s) => s.sampleComparison(matterId, docId, from, to)),
  );
}

/** The address of a document's export for `downloadToFile`. */
export function exportAddress(matterId: string, docId: string, as: "docx" | "pdf", final = false): string {
  return `${docPath(matterId, docId, "export")}?as=${as}${final ? "&final=1" : ""}`;
}

export const filingPackageAddress = (matterId: string, docId: string): string => docPath(matterId, docId, "filing-package");
