import type { BlockNode, CaseData, ComposerTree, EvidenceSnapshot, InlineNode } from "../composer-content";
import { buildFromTemplate, templateByKey } from "../../composer/templates/catalogue";
import type { TemplateFacts } from "../../composer/templates/facts";
import { evidenceSnapshot } from "../../composer/model/snapshot";
import { countWords } from "../../composer/model/text";
import { sampleCountRecords, sampleElementRecords } from "./claims-records";
import { sampleDocumentHeads, type SampleDocumentHead, type SampleDocumentRecord } from "./composer-heads";
import { sampleEvidence } from "./evidence-rows";
import { builtInMatters, sampleCaseMatterId, sampleMatterDetail } from "./matters";
import { sampleFirm, sampleMe } from "./user";

// The Composer documents of the full sample case: a motion to compel written
// out in full, a complaint and discovery responses built from the templates
// with the sample facts. People, parties, codes and dates are those the other
// sections show; all of it is fictitious.

export const sampleFormatKey = "co-trial";
export const sampleLead = { id: sampleMe.id, name: sampleMe.name };
export const sampleParalegal = { id: "u-nand", name: "Priya Nand" };

const summary = builtInMatters.find((matter) => matter.id === sampleCaseMatterId)!;
const client = "Meridian Industrial Supply, Inc.";
const buyer = "Castellan Foods, LLC";
const principal = "Tobias Castellan";

export function sampleCaseData(): CaseData {
  const detail = sampleMatterDetail(sampleCaseMatterId);
  return {
    court: summary.court,
    division: detail.division ?? null,
    caseNumber: summary.caseNumber,
    judge: detail.judge ?? null,
    magistrate: null,
    juryDemand: true,
    plaintiffs: [client],
    defendants: [buyer, principal],
    representing: `Plaintiff ${client}`,
    firm: { name: sampleFirm.name, address: "410 Harbor Street, Suite 900\nAlder City, WN 98011", phone: "555-0140" },
    attorneys: [
      { id: sampleMe.id, name: sampleMe.name, email: sampleMe.email, barNumber: "48211", phone: "555-0141" },
      { id: "u-calloway", name: "Ruth Calloway", email: "ruth.calloway@hollisbrandt.example", barNumber: "51907", phone: null },
    ],
    defaultSignerId: sampleMe.id,
  };
}

/** The template facts of the sample case: its parties and the three counts with their elements. */
export function sampleTemplateFacts(): TemplateFacts {
  const elements = sampleElementRecords();
  return {
    matterName: summary.name,
    parties: [
      { name: client, role: "PLAINTIFF", kind: "ORGANIZATION" },
      { name: buyer, role: "DEFENDANT", kind: "ORGANIZATION" },
      { name: principal, role: "DEFENDANT", kind: "INDIVIDUAL" },
    ],
    counts: sampleCountRecords().map((count) => ({
      number: count.number,
      title: count.title,
      claimText: count.claimText,
      against: count.assertedAgainst,
      elements: elements
        .filter((element) => element.countNumber === count.number)
        .map((element) => ({ title: element.title, statement: element.statement })),
    })),
    complaint: sampleCountRecords().flatMap((count) => count.paragraphs.map((number) => ({ number }))),
    juryDemand: true,
    representingSide: "Plaintiff",
  };
}

/** The snapshot a cite of a sample document takes. */
export function sampleSnapshot(code: string): EvidenceSnapshot | null {
  const row = sampleEvidence.find((each) => each.code === code);
  return row ? evidenceSnapshot(row) : null;
}

const evidenceIdOf = (code: string) => sampleEvidence.find((each) => each.code === code)?.id ?? code.toLowerCase();

let serial = 0;
const blockId = (name: string) => `b-motion-${name}`;
const cite = (code: string, page: number | null, pinCite: string | null = null): InlineNode => ({
  type: "evidenceCite",
  attrs: { id: `c-motion-${(serial += 1)}`, evidenceId: evidenceIdOf(code), page, pinCite, quote: null, snapshot: sampleSnapshot(code), origin: "HUMAN" },
});
const words = (text: string): InlineNode => ({ type: "text", text });
const numbered = (name: string, ...content: InlineNode[]): BlockNode => ({
  type: "paragraph",
  attrs: { blockId: blockId(name), numbered: true },
  content,
});
const plain = (name: string, text: string, align?: "center"): BlockNode => ({
  type: "paragraph",
  attrs: { blockId: blockId(name), ...(align ? { textAlign: align } : {}) },
  content: [words(text)],
});
const heading = (name: string, level: 1 | 2, text: string): BlockNode => ({
  type: "heading",
  attrs: { blockId: blockId(name), level },
  content: [words(text)],
});

/** The sentence the motion's open comment thread quotes. */
export const commentedSentence = "Castellan has produced no internal communication about the April quality hold.";

/** The motion to compel production, written out in full. */
export function motionContent(): ComposerTree {
  serial = 0;
  return {
    type: "doc",
    content: [
      { type: "caption", attrs: { blockId: blockId("caption"), overrides: {} } },
      heading("intro-h", 1, "Introduction"),
      numbered(
        "p1",
        words(`Plaintiff ${client} moves under Rule 37 to compel ${buyer} to produce the documents it withheld from its response to Plaintiff's first requests for production, served on June 28, 2024.`),
      ),
      numbered(
        "p2",
        words("The dispute turns on lot 22. Castellan's own receiving log records the lot as accepted on delivery "),
        cite("CFL-000412", 1),
        words(", and its quality hold notice came nineteen days later "),
        cite("CFL-000455", 1),
        words("."),
      ),
      heading("facts-h", 1, "Background"),
      numbered(
        "p3",
        words("The Supply Agreement gave Castellan five business days after delivery to reject nonconforming goods "),
        cite("MSC-000101", 6, "§ 6.1"),
        words(". "),
        words(commentedSentence),
        words(" Its purchasing manager nonetheless acknowledged the balance in writing "),
        cite("MSC-000300", 1),
        { type: "footnote", attrs: { id: "f-motion-1", text: "Castellan has not disputed the authenticity of the email.", evidenceId: null } },
        words("."),
      ),
      heading("argument-h", 1, "Argument"),
      numbered(
        "p4",
        words("The withheld documents are relevant to Castellan's only defence, that the goods were out of tolerance, and no privilege is claimed for them. The [number] requests at issue should be answered in full within fourteen days."),
      ),
      plain("conclusion", "For these reasons, the Court should grant the motion and award Plaintiff its reasonable expenses."),
      { type: "signatureBlock", attrs: { blockId: blockId("signature"), signerId: sampleMe.id, overrides: {}, variant: "full", dated: true } },
      { type: "pageBreak", attrs: { blockId: blockId("break") } },
      heading("service-h", 2, "Certificate of Service"),
      plain(
        "service",
        "I certify that on the date above I served this motion on counsel for Defendants, Marcus Oyelaran of Pryce Holloway LLP, through the court's electronic filing system.",
      ),
      { type: "signatureBlock", attrs: { blockId: blockId("service-signature"), signerId: sampleMe.id, overrides: {}, variant: "short", dated: false } },
    ],
  };
}

function record(
  { id, title, docType, status, updatedAt }: SampleDocumentHead,
  content: ComposerTree,
  versions: { id: string; label: string; createdAt: string }[],
): SampleDocumentRecord {
  return {
    meta: {
      id,
      title,
      docType,
      status,
      formatKey: sampleFormatKey,
      updatedAt,
      updatedBy: sampleLead.name,
      lock: null,
      revision: versions.length,
      words: countWords(content),
      location: "HALVANTO",
      path: null,
    },
    content,
    trackChanges: false,
    versions: versions.map((version) => ({ ...version, createdBy: sampleLead.name, content: structuredClone(content) })),
    exhibits: [],
  };
}

function fromTemplate(key: string): ComposerTree {
  return buildFromTemplate(templateByKey(key)!, sampleTemplateFacts());
}

/** The three documents of the sample case, newest first. */
export function sampleComposerDocuments(): SampleDocumentRecord[] {
  const motion = record(sampleDocumentHeads.motion, motionContent(), [
    { id: "v-motion-2", label: "Sent for review", createdAt: "2024-07-02T15:10:00Z" },
    { id: "v-motion-1", label: "First draft", createdAt: "2024-07-01T18:30:00Z" },
  ]);
  motion.exhibits = [evidenceIdOf("MSC-000101")];
  const complaint = record(sampleDocumentHeads.complaint, fromTemplate("complaint"), [
    { id: "v-complaint-1", label: "Created", createdAt: "2024-06-10T17:00:00Z" },
  ]);
  const responses = record(sampleDocumentHeads.responses, fromTemplate("discovery-response"), [
    { id: "v-responses-1", label: "Created", createdAt: "2024-07-01T12:00:00Z" },
  ]);
  responses.meta.lock = { userId: sampleParalegal.id, name: sampleParalegal.name, until: "2099-01-01T00:00:00Z", mine: false };
  return [motion, responses, complaint];
}
