import type { DocumentReview, Exhibit, ExhibitAdded, ExhibitList, ExhibitOrder, ExhibitStyle, ReviewComment } from "../composer";
import { exhibitLabel } from "../../composer/citations/evidence";
import { documentStatusInfo } from "../../composer/model/status";
import { commentedSentence, sampleLead, sampleParalegal, sampleSnapshot } from "./composer-documents";
import { find } from "./composer";
import { sampleEvidence } from "./evidence-rows";

// The sample answers of the Composer's panels: exhibits and comment threads,
// kept in the page's memory beside the documents.

const fail = (status: number, code: string, message: string) => ({ status, code, message });
const now = () => new Date().toISOString();
let running = 0;
const nextId = (prefix: string) => `${prefix}-${Date.now().toString(36)}${(running += 1).toString(36)}`;

const styles = new Map<string, ExhibitStyle>();
const descriptions = new Map<string, string>();
const key = (docId: string, evidenceId: string) => `${docId}\u0000${evidenceId}`;

function exhibitOf(docId: string, evidenceId: string, position: number, style: ExhibitStyle): Exhibit {
  const row = sampleEvidence.find((each) => each.id === evidenceId);
  return {
    evidenceId,
    label: exhibitLabel(position, style),
    description: descriptions.get(key(docId, evidenceId)) ?? null,
    snapshot: row ? sampleSnapshot(row.code) : null,
  };
}

export function sampleExhibits(matterId: string, docId: string): ExhibitList {
  const record = find(matterId, docId);
  const style = styles.get(docId) ?? "number";
  return { style, items: record.exhibits.map((evidenceId, index) => exhibitOf(docId, evidenceId, index + 1, style)) };
}

export function sampleAddExhibit(matterId: string, docId: string, evidenceId: string): ExhibitAdded {
  const record = find(matterId, docId);
  if (!record.exhibits.includes(evidenceId)) record.exhibits.push(evidenceId);
  const style = styles.get(docId) ?? "number";
  return { evidenceId, label: exhibitLabel(record.exhibits.indexOf(evidenceId) + 1, style) };
}

export function sampleRemoveExhibit(matterId: string, docId: string, evidenceId: string): null {
  const record = find(matterId, docId);
  record.exhibits = record.exhibits.filter((each) => each !== evidenceId);
  return null;
}

export function sampleArrangeExhibits(matterId: string, docId: string, change: ExhibitOrder): ExhibitList {
  const record = find(matterId, docId);
  if (change.order) {
    const first = change.order.filter((id) => record.exhibits.includes(id));
    record.exhibits = [...new Set(first), ...record.exhibits.filter((id) => !first.includes(id))];
  }
  if (change.style) styles.set(docId, change.style);
  return sampleExhibits(matterId, docId);
}

export function sampleDescribeExhibit(matterId: string, docId: string, evidenceId: string, description: string | null): Exhibit {
  const record = find(matterId, docId);
  const position = record.exhibits.indexOf(evidenceId);
  if (position < 0) throw fail(404, "not_found", "Not an exhibit.");
  if (description) descriptions.set(key(docId, evidenceId), description);
  else descriptions.delete(key(docId, evidenceId));
  return exhibitOf(docId, evidenceId, position + 1, styles.get(docId) ?? "number");
}

const threads = new Map<string, ReviewComment[]>();
const person = (who: { id: string; name: string }) => ({ id: who.id, name: who.name });

function threadsOf(matterId: string, docId: string): ReviewComment[] {
  const record = find(matterId, docId);
  let list = threads.get(docId);
  if (!list) {
    const commented = record.content.content.find((block) => JSON.stringify(block).includes(commentedSentence));
    list =
      commented && docId === "doc-motion-compel"
        ? [
            {
              id: "t-motion-1",
              blockId: commented.attrs?.blockId ?? null,
              quote: commentedSentence,
              body: "Cite the privilege log here: it lists nothing for April.",
              author: person(sampleParalegal),
              aiReview: null,
              createdAt: "2024-07-02T14:20:00Z",
              resolvedAt: null,
              resolvedBy: null,
              assignee: null,
              visibleToClient: false,
              replies: [],
            },
          ]
        : [];
    threads.set(docId, list);
  }
  return list;
}

export function sampleComments(matterId: string, docId: string): DocumentReview {
  const record = find(matterId, docId);
  return {
    status: record.meta.status,
    statusLabel: documentStatusInfo[record.meta.status].label,
    revision: record.meta.revision,
    trackChanges: record.trackChanges,
    filedAt: null,
    filedReference: null,
    comments: structuredClone(threadsOf(matterId, docId)),
    approvals: [],
    people: [
      { id: sampleLead.id, name: sampleLead.name, approves: true },
      { id: sampleParalegal.id, name: sampleParalegal.name, approves: false },
    ],
  };
}

export function sampleAddComment(
  matterId: string,
  docId: string,
  comment: { body: string; blockId: string | null; quote: string | null; parentId: string | null },
): { id: string } {
  const list = threadsOf(matterId, docId);
  const id = nextId("t");
  if (comment.parentId) {
    const parent = list.find((thread) => thread.id === comment.parentId);
    if (!parent) throw fail(404, "not_found", "That thread no longer exists.");
    parent.replies.push({ id, body: comment.body, author: person(sampleLead), createdAt: now() });
    return { id };
  }
  list.push({
    id,
    blockId: comment.blockId,
    quote: comment.quote,
    body: comment.body,
    author: person(sampleLead),
    aiReview: null,
    createdAt: now(),
    resolvedAt: null,
    resolvedBy: null,
    assignee: null,
    visibleToClient: false,
    replies: [],
  });
  return { id };
}

export function sampleDeleteComment(matterId: string, docId: string, commentId: string): null {
  const list = threadsOf(matterId, docId);
  threads.set(
    docId,
    list
      .filter((thread) => thread.id !== commentId)
      .map((thread) => ({ ...thread, replies: thread.replies.filter((reply) => reply.id !== commentId) })),
  );
  return null;
}

export function sampleResolveComment(matterId: string, docId: string, commentId: string, resolved: boolean): ReviewComment {
  const thread = threadsOf(matterId, docId).find((each) => each.id === commentId);
  if (!thread) throw fail(404, "not_found", "That thread no longer exists.");
  thread.resolvedAt = resolved ? now() : null;
  thread.resolvedBy = resolved ? sampleLead.name : null;
  return structuredClone(thread);
}
