import type { AiReply, AiSegment, DeepSearchReply, DraftAssist, EvidenceFinds, EvidenceHit } from "../composer";
import type { EvidenceSnapshot } from "../composer-content";
import type { LinkRelation } from "../enums";
import { type SampleFact, sampleFactRecords } from "./claims-records";
import { sampleSnapshot } from "./composer-documents";
import { sampleDocumentTexts } from "./evidence-documents";
import { productionPrefix, sampleEvidence } from "./evidence-rows";

// What the Composer's assistant, evidence search and deep search answer in
// sample mode: the sample case's facts, each with the phrases that call it
// up and the evidence linked to it, and short excerpts of the evidence.

/** Phrases (lower case) whose presence in a text calls up a sample fact, by the fact's number. */
const triggers: Readonly<Record<number, readonly string[]>> = {
  1: ["signed the supply agreement", "march 2, 2021"],
  2: ["thirty days", "30 days", "payment terms"],
  3: ["delivered lot 22", "alder warehouse"],
  4: ["schedule b", "nonconforming", "out of tolerance", "out-of-tolerance"],
  5: ["quality hold", "on hold", "hold notice"],
  6: ["cold-store", "temperature"],
  7: ["invoice 114"],
  8: ["invoice 118"],
  9: ["invoice 121"],
  10: ["paid none", "has not paid", "unpaid invoices"],
  11: ["statement of account"],
  12: ["did not object", "without objecting", "without objection"],
  13: ["lot 22 question", "acknowledged the balance"],
  14: ["production runs"],
  15: ["resold"],
  16: ["demanded payment", "demand letter"],
  17: ["unpaid principal", "$139,875"],
  18: ["re-delivery", "storage"],
  19: ["amendment no. 1", "extended the agreement"],
  20: ["receiving log", "accepted on delivery", "accepted without exception"],
};

interface Link {
  evidenceId: string;
  code: string;
  relation: "supports" | "contradicts" | "context";
}

interface Fact {
  code: string;
  statement: string;
  links: Link[];
}

const relationOf = (relation: LinkRelation): Link["relation"] =>
  relation === "CONTRADICTS" ? "contradicts" : relation === "CONTEXT" ? "context" : "supports";

const rowOf = (code: string) => sampleEvidence.find((row) => row.code === code);

function factOf(record: SampleFact): Fact {
  return {
    code: `F${record.n}`,
    statement: record.s,
    links: record.ev.flatMap(([code, relation]) => {
      const row = rowOf(code);
      return row ? [{ evidenceId: row.id, code, relation: relationOf(relation) }] : [];
    }),
  };
}

let facts: { fact: Fact; phrases: readonly string[] }[] | null = null;
const sampleFacts = () =>
  (facts ??= sampleFactRecords().map((record) => ({ fact: factOf(record), phrases: triggers[record.n] ?? [] })));

/** The sample facts whose phrases occur in the text, in their order. */
export function matchingFacts(text: string): Fact[] {
  const lower = text.toLowerCase();
  return sampleFacts()
    .filter(({ phrases }) => phrases.some((phrase) => lower.includes(phrase)))
    .map(({ fact }) => fact);
}

const excerptOf = (code: string): string | null => sampleDocumentTexts[code]?.paragraphs.join(" ") ?? null;
const snippetOf = (code: string): string | null => {
  const excerpt = excerptOf(code);
  return excerpt ? (excerpt.length > 240 ? `${excerpt.slice(0, 240)}…` : excerpt) : null;
};

function hitOf(evidenceId: string, reason: EvidenceHit["reason"]): EvidenceHit | null {
  const row = sampleEvidence.find((each) => each.id === evidenceId);
  if (!row) return null;
  return {
    id: row.id,
    code: row.code,
    title: row.title,
    type: row.evidenceType,
    custodian: row.custodian,
    snapshot: sampleSnapshot(row.code),
    snippet: snippetOf(row.code),
    reason,
  };
}

const present = <T,>(value: T | null): value is T => value !== null;

function queryHits(query: string, limit: number): EvidenceHit[] {
  const lower = query.toLowerCase();
  return sampleEvidence
    .filter((row) =>
      [row.code, row.title, row.custodian ?? "", excerptOf(row.code) ?? ""].some((text) => text.toLowerCase().includes(lower)),
    )
    .slice(0, limit)
    .map((row) => hitOf(row.id, { kind: "words" }))
    .filter(present);
}

const commonWords = new Set(
  "that this with from have were which their there about would could should shall been into only also than then them they what when where while under upon over each such these those other more most some within after before being does because through against".split(
    " ",
  ),
);
const partyWords = new Set(["meridian", "castellan", "industrial", "supply", "foods", "plaintiff", "defendant", "defendants", "iverson"]);

/** The searchable words of a paragraph: lower case, four characters or more, trailing "." and "," removed; common words and the parties' names left out. */
export function paragraphWords(text: string): string[] {
  const words = text
    .toLowerCase()
    .split(/\s+/)
    .map((word) => word.replace(/[.,]+$/, ""))
    .filter((word) => word.length >= 4 && /^[\p{L}\p{N}]/u.test(word) && !commonWords.has(word) && !partyWords.has(word));
  return [...new Set(words)];
}

function linkedHits(found: readonly Fact[]): EvidenceHit[] {
  const seen = new Set<string>();
  const hits: EvidenceHit[] = [];
  for (const fact of found) {
    for (const link of fact.links) {
      if (seen.has(link.evidenceId)) continue;
      seen.add(link.evidenceId);
      const hit = hitOf(link.evidenceId, { kind: link.relation, factCode: fact.code, fact: fact.statement });
      if (hit) hits.push(hit);
    }
  }
  return hits;
}

export function sampleFindEvidence(_matterId: string, text: string, query: string | null): EvidenceFinds {
  const asked = query?.trim() ?? "";
  if (asked) return { related: [], potential: queryHits(asked, 20), terms: [asked] };
  const related = linkedHits(matchingFacts(text));
  const words = paragraphWords(text);
  const taken = new Set(related.map((hit) => hit.id));
  const potential = sampleEvidence
    .filter((row) => !taken.has(row.id) && !row.code.startsWith(productionPrefix))
    .map((row) => {
      const haystack = `${row.title} ${excerptOf(row.code) ?? ""}`.toLowerCase();
      return { row, score: words.filter((word) => haystack.includes(word)).length };
    })
    .filter(({ score }) => score > 0)
    .sort((a, b) => b.score - a.score)
    .slice(0, 6)
    .map(({ row }) => hitOf(row.id, { kind: "words" }))
    .filter(present);
  return { related, potential, terms: words.slice(0, 12) };
}

export function sampleDeepSearch(_matterId: string, query: string): DeepSearchReply {
  const results: DeepSearchReply["results"] = [];
  const seen = new Set<string>();
  for (const fact of matchingFacts(query)) {
    for (const link of fact.links) {
      if (seen.has(link.evidenceId)) continue;
      seen.add(link.evidenceId);
      results.push({
        evidenceId: link.evidenceId,
        relation: link.relation === "context" ? "related" : link.relation,
        reason: `${fact.code}: ${fact.statement}`,
        snapshot: sampleSnapshot(link.code),
      });
    }
  }
  for (const hit of queryHits(query, 8)) {
    if (results.length >= 8) break;
    if (seen.has(hit.id)) continue;
    seen.add(hit.id);
    results.push({ evidenceId: hit.id, relation: "related", reason: hit.snippet ?? hit.title, snapshot: hit.snapshot });
  }
  const kept = results.slice(0, 8);
  return { results: kept, missing: kept.length ? null : notInRecord };
}

// ------------------------------------------------------------ the assistant

const notInRecord = "Not in the record.";
export const sampleAssistantTexts = {
  noCaseLaw: "Composer does not supply case law. Insert authorities from the Authority tab.",
  selectText: "Select the text to change.",
  selectSentence: "Select the sentence the footnote supports.",
  wordingOnly: "Wording only; no statement in it was matched to the record.",
  noContradiction: "No document in the record cuts against this paragraph.",
  allSupported: "Every statement in this paragraph matches the record.",
  noCitation: "No record citation.",
  inference: "An inference from the record, not a fact in it.",
};

const caseLaw = /\b(case law|caselaw|cases?|precedent|authority|authorities|holding|court held|statute|cite a|cite some)\b/i;
const editing: ReadonlySet<string> = new Set(["draft", "rewrite", "persuasive", "concise", "footnote"]);

let asked = 0;
const actionId = () => `ai-sample-${Date.now().toString(36)}-${(asked += 1)}`;

function segment(text: string, cited: readonly Link[], options: { newParagraph?: boolean; trust?: Partial<AiSegment["trust"]> } = {}): AiSegment {
  return {
    text,
    citations: cited.map((link) => ({ kind: "EVIDENCE", id: link.evidenceId, label: link.code, page: null })),
    inference: false,
    newParagraph: options.newParagraph ?? false,
    violations: [],
    trust: {
      status: cited.length ? "VERIFIED" : "UNVERIFIED",
      failures: [],
      notes: cited.length ? [] : [sampleAssistantTexts.noCitation],
      ...options.trust,
    },
  };
}

const linksOf = (fact: Fact, relation: Link["relation"]) => fact.links.filter((link) => link.relation === relation);

function reply(command: DraftAssist["command"], segments: AiSegment[], missing: string | null = null, notes: string | null = null): AiReply {
  const evidence: Record<string, EvidenceSnapshot> = {};
  for (const each of segments) {
    for (const citation of each.citations) {
      const snapshot = sampleSnapshot(rowOfId(citation.id)?.code ?? "");
      if (citation.kind === "EVIDENCE" && snapshot) evidence[citation.id] = snapshot;
    }
  }
  return { actionId: actionId(), command, proposes: editing.has(command) && segments.length > 0, segments, missing, notes, evidence };
}

const rowOfId = (id: string) => sampleEvidence.find((row) => row.id === id);

/** The selection reworded without changing its facts: the sample's stand-in for the assistant's rewrite. */
export function mechanicalRewrite(mode: "rewrite" | "persuasive" | "concise", selection: string, instruction: string | null): string {
  let text = selection;
  if (mode === "concise") {
    text = text
      .replace(/, through its undersigned counsel,/g, "")
      .replace(/respectfully /gi, "")
      .replace(/\bin order to\b/gi, "to")
      .replace(/\bany and all\b/gi, "all")
      .replace(/\bat this point in time\b/gi, "now")
      .replace(/\bthe fact that\b/gi, "that");
  } else if (mode === "persuasive") {
    text = `The record shows that ${text.charAt(0).toLowerCase()}${text.slice(1)}`;
  } else if (instruction && /\bdate\b/i.test(instruction)) {
    const trailing = /^(.*?)[ ,]+on (\d{1,2} [A-Z][a-z]+ \d{4})([.!?]?)$/s.exec(text.trim());
    if (trailing) text = `On ${trailing[2]}, ${trailing[1]!.charAt(0).toLowerCase()}${trailing[1]!.slice(1)}${trailing[3]}`;
  }
  return text;
}

const sentences = (text: string): string[] =>
  text
    .split(/(?<=[.!?])\s+/)
    .map((each) => each.trim())
    .filter(Boolean);

export function sampleAskComposerAi(_matterId: string, ask: DraftAssist): AiReply {
  const command = ask.command;
  const instruction = ask.instruction?.trim() ?? "";
  const selection = ask.selection ?? "";
  const paragraph = ask.paragraph ?? "";
  if ((command === "draft" || command === "ask") && caseLaw.test(instruction)) return reply(command, [], null, sampleAssistantTexts.noCaseLaw);
  switch (command) {
    case "rewrite":
    case "persuasive":
    case "concise": {
      if (!selection.trim()) return reply(command, [], sampleAssistantTexts.selectText);
      const found = matchingFacts(selection);
      const cited = found.flatMap((fact) => linksOf(fact, "supports"));
      const text = mechanicalRewrite(command, selection, instruction || null);
      return reply(command, [segment(text, cited, cited.length ? {} : { trust: { notes: [sampleAssistantTexts.wordingOnly] } })]);
    }
    case "draft": {
      const found = matchingFacts(instruction);
      if (!found.length) return reply(command, [], notInRecord);
      return reply(
        command,
        found.map((fact, index) => segment(fact.statement, linksOf(fact, "supports"), { newParagraph: index === 0 })),
      );
    }
    case "footnote": {
      if (!selection.trim()) return reply(command, [], sampleAssistantTexts.selectSentence);
      const fact = matchingFacts(selection)[0];
      if (!fact) return reply(command, [], notInRecord);
      return reply(command, [segment(`See ${fact.statement}`, linksOf(fact, "supports"))]);
    }
    case "supports": {
      const found = matchingFacts(paragraph);
      if (!found.length) return reply(command, [], notInRecord);
      return reply(command, found.map((fact) => segment(`${fact.code}: ${fact.statement}`, linksOf(fact, "supports"))));
    }
    case "contradicts": {
      const against = matchingFacts(paragraph).flatMap((fact) =>
        linksOf(fact, "contradicts").map((link) => segment(`${link.code} cuts against ${fact.code}: ${fact.statement}`, [link])),
      );
      return against.length ? reply(command, against) : reply(command, [], null, sampleAssistantTexts.noContradiction);
    }
    case "unsupported": {
      const unsupported = sentences(paragraph).filter(
        (sentence) =>
          sentence.split(/\s+/).length >= 5 &&
          !/^\[[^\]]*\][.!?]?$/.test(sentence) &&
          !sentence.includes("[cites ") &&
          matchingFacts(sentence).length === 0,
      );
      if (!unsupported.length) return reply(command, [], null, sampleAssistantTexts.allSupported);
      return reply(
        command,
        unsupported.map((sentence) =>
          segment(sentence, [], { trust: { status: "FAILED", failures: [{ rule: "Record", message: notInRecord }], notes: [] } }),
        ),
      );
    }
    default: {
      const found = matchingFacts(instruction);
      if (!found.length) return reply(command, [], notInRecord);
      return reply(command, found.map((fact) => segment(fact.statement, linksOf(fact, "supports"))));
    }
  }
}
