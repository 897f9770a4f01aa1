import type { Mark, Node as PmNode, Schema } from "@tiptap/pm/model";
import type { EditorState, Transaction } from "@tiptap/pm/state";
import type { AiReply, AiSegment } from "../../../api/composer";
import { evidenceCitation } from "../../citations/evidence";
import { skipTracking } from "../../editor/changes";
import { newBlockId } from "../../model/ids";
import { blockPosition } from "../editorActions";
import { panelTexts } from "../texts";
import type { AskTarget } from "./target";

// How an assistant's proposal enters the document: in one transaction that
// tracking leaves alone, every piece marked as an insertion by the user with
// the assistant as its origin, and the assistant's own text marked as drafted
// by it, so nothing it wrote reads as plain text until a person accepts it.

export interface Proposer {
  id: string;
  name: string;
}

const markerPattern = /\[\[cite:(\d+)\]\]/;

interface Marks {
  insertion: Mark;
  deletion: Mark;
  drafted: (segment: AiSegment) => Mark;
}

function marksFor(schema: Schema, reply: AiReply, user: Proposer, at: string): Marks {
  const attrs = { authorId: user.id || "u-me", author: user.name || panelTexts.ai.me, at, origin: "AI" };
  return {
    insertion: schema.marks.insertion!.create(attrs),
    deletion: schema.marks.deletion!.create(attrs),
    drafted: (segment) => schema.marks.aiOrigin!.create({ actionId: reply.actionId, kind: segment.inference ? "inference" : "draft" }),
  };
}

const textNode = (schema: Schema, text: string, marks: readonly Mark[]): PmNode[] => (text ? [schema.text(text, marks)] : []);

/** The evidence citations of a segment that the reply holds snapshots for. */
const evidenceCitations = (reply: AiReply, segment: AiSegment) =>
  segment.citations.filter((citation) => citation.kind === "EVIDENCE" && reply.evidence[citation.id]);

function draftParagraphs(schema: Schema, reply: AiReply, segments: readonly AiSegment[], numbered: boolean, marks: Marks): PmNode[] {
  const groups: AiSegment[][] = [];
  segments.forEach((segment, index) => {
    if (index === 0 || segment.newParagraph) groups.push([]);
    groups[groups.length - 1]!.push(segment);
  });
  return groups.map((group) => {
    const content: PmNode[] = [];
    group.forEach((segment, index) => {
      const drafted = [marks.insertion, marks.drafted(segment)];
      if (index > 0) content.push(...textNode(schema, " ", drafted));
      content.push(...textNode(schema, segment.text, drafted));
      for (const citation of evidenceCitations(reply, segment)) {
        content.push(...textNode(schema, " ", [marks.insertion]));
        const attrs = { id: newBlockId(), evidenceId: citation.id, page: citation.page, pinCite: null, quote: null, snapshot: reply.evidence[citation.id], origin: "AI" };
        content.push(schema.nodes.evidenceCite!.create(attrs, null, [marks.insertion]));
      }
      for (const citation of segment.citations.filter((each) => each.kind === "PLEADING")) {
        content.push(...textNode(schema, ` (${citation.label})`, drafted));
      }
    });
    return schema.nodes.paragraph!.create({ blockId: newBlockId(), numbered }, content);
  });
}

/** The text of a footnote the assistant proposes: each segment with the record it cites, ending in ".". */
export function footnoteText(reply: AiReply, segments: readonly AiSegment[]): string {
  return segments
    .map((segment) => {
      const text = segment.text.trim().replace(/\.$/, "");
      const cited = evidenceCitations(reply, segment).map((citation) =>
        evidenceCitation(reply.evidence[citation.id]!, citation.page).replace(/^\(/, "").replace(/\)$/, ""),
      );
      return cited.length ? `${text} (${cited.join("; ")}).` : `${text}.`;
    })
    .join(" ");
}

function replacement(schema: Schema, segments: readonly AiSegment[], atoms: readonly Record<string, unknown>[], marks: Marks): PmNode[] {
  const used = new Set<number>();
  const content: PmNode[] = [];
  const atomCopy = (n: number): PmNode[] => {
    const json = atoms[n - 1];
    if (!json || used.has(n)) return [];
    used.add(n);
    const node = schema.nodeFromJSON({ ...json, attrs: { ...(json.attrs as object), id: newBlockId() } });
    return [node.mark(marks.insertion.addToSet(node.marks.filter((mark) => mark.type.name !== "deletion")))];
  };
  segments.forEach((segment, index) => {
    const drafted = [marks.insertion, marks.drafted(segment)];
    if (index > 0) content.push(...textNode(schema, " ", drafted));
    segment.text.split(new RegExp(markerPattern.source, "g")).forEach((piece, at) => {
      // split with a capture group alternates the text and the marker's number.
      if (at % 2 === 1) content.push(...atomCopy(Number(piece)));
      else content.push(...textNode(schema, piece, drafted));
    });
  });
  atoms.forEach((_atom, index) => {
    if (used.has(index + 1)) return;
    content.push(...textNode(schema, " ", [marks.insertion]), ...atomCopy(index + 1));
  });
  return content;
}

/** The transaction that enters the segments of a proposal for its target. */
export function proposalTransaction(
  state: EditorState,
  reply: AiReply,
  segments: readonly AiSegment[],
  target: AskTarget,
  user: Proposer,
  at: string = new Date().toISOString(),
): Transaction {
  const { schema } = state;
  const marks = marksFor(schema, reply, user, at);
  const tr = state.tr.setMeta(skipTracking, true);
  if (reply.command === "draft") {
    const found = target.blockId ? blockPosition(state.doc, target.blockId) : null;
    const after = found !== null ? found + state.doc.nodeAt(found)!.nodeSize : Math.min(target.after, state.doc.content.size);
    tr.insert(after, draftParagraphs(schema, reply, segments, target.numbered, marks));
  } else if (reply.command === "footnote") {
    const note = schema.nodes.footnote!.create(
      { id: newBlockId(), text: footnoteText(reply, segments), evidenceId: null, origin: "AI" },
      null,
      [marks.insertion, marks.drafted(segments[0]!)],
    );
    tr.insert(target.to, note);
  } else {
    tr.addMark(target.from, target.to, marks.deletion);
    tr.insert(target.to, replacement(schema, segments, target.atoms, marks));
  }
  return tr;
}
