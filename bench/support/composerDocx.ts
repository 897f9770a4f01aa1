// Runs in the page of bench/composer-docx.mjs: builds long documents and
// times the Word export and the comparison of two versions.
import { sampleCaseData } from "../../web/api/sample/composer-documents";
import { courtFormatByKey } from "../../web/composer/catalogue/formats";
import { comparisonSummary, diffDocuments } from "../../web/composer/compare/compare";
import { composerToDocx } from "../../web/composer/docx/composerToDocx";
import type { BlockNode, ComposerTree, InlineNode, Mark } from "../../web/composer/model/tree";

const vocabulary =
  "the buyer accepted lot delivery on receipt and its quality hold notice came nineteen days later under the supply agreement which gave five business days to reject nonconforming goods so the balance of $48,200 remains due with interest at 1.5% from June 3, 2024".split(" ");

let seed = 1;
const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
const sentence = (words: number) => Array.from({ length: words }, () => vocabulary[next() % vocabulary.length]).join(" ");
const insertion: Mark = { type: "insertion", attrs: { authorId: "u-1", author: "Dana Whitlock", at: "2026-01-05T10:00:00Z" } };
const deletion: Mark = { type: "deletion", attrs: { authorId: "u-2", author: "Ruth Calloway", at: "2026-01-05T11:00:00Z" } };
const snapshot = { code: "MSC-000101", title: "Supply agreement", batesBegin: "MSC000101", batesEnd: "MSC000140", privilege: "NON_PRIVILEGED", confidentiality: null, date: "2024-03-01" };

function paragraphContent(index: number, words: number): InlineNode[] {
  const content: InlineNode[] = [{ type: "text", text: `${sentence(words)} ` }];
  if (index % 7 === 0) content.push({ type: "evidenceCite", attrs: { id: `c${index}`, evidenceId: "ev-101", page: (index % 30) + 1, snapshot } });
  if (index % 15 === 0) content.push({ type: "footnote", attrs: { id: `f${index}`, text: sentence(20) } });
  if (index % 20 === 0) content.push({ type: "text", text: ` ${sentence(8)}`, marks: [insertion] }, { type: "text", text: ` ${sentence(6)}`, marks: [deletion] });
  content.push({ type: "text", text: "." });
  return content;
}

/** A brief of about a hundred double-spaced pages: caption, contents, headings and numbered paragraphs with cites, footnotes and changes. */
export function longBrief(): ComposerTree {
  seed = 1;
  const content: BlockNode[] = [{ type: "caption", attrs: { blockId: "cap" } }, { type: "tableOfContents", attrs: { blockId: "toc" } }];
  for (let index = 1; index <= 340; index += 1) {
    if (index % 10 === 1) content.push({ type: "heading", attrs: { blockId: `h${index}`, level: 1 }, content: [{ type: "text", text: sentence(4) }] });
    content.push({ type: "paragraph", attrs: { blockId: `p${index}`, numbered: true }, content: paragraphContent(index, 80) });
  }
  content.push({ type: "signatureBlock", attrs: { blockId: "sig" } });
  return { type: "doc", content };
}

/** Two versions of a document of so many paragraphs: one in ten edited, some removed, added and moved. */
export function versions(paragraphs: number): [ComposerTree, ComposerTree] {
  seed = 7;
  const before: BlockNode[] = Array.from({ length: paragraphs }, (_, index) => ({
    type: "paragraph",
    attrs: { blockId: `p${index}`, numbered: true },
    content: [{ type: "text", text: sentence(40) }],
  }));
  const after: BlockNode[] = [];
  before.forEach((block, index) => {
    if (index % 50 === 25) return;
    if (index % 10 === 3 && block.type === "paragraph") {
      const text = block.content?.[0]?.type === "text" ? block.content[0].text : "";
      const words = text.split(" ");
      words.splice(5, 3, "materially", "different", "words");
      after.push({ ...block, content: [{ type: "text", text: words.join(" ") }] });
    } else after.push(block);
    if (index % 40 === 10) after.push({ type: "paragraph", attrs: { blockId: `new${index}` }, content: [{ type: "text", text: sentence(30) }] });
  });
  after.push(...after.splice(paragraphs / 3, 5));
  return [{ type: "doc", content: before }, { type: "doc", content: after }];
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)]!;

async function timed(runs: number, work: () => unknown): Promise<number> {
  await work();
  const times: number[] = [];
  for (let run = 0; run < runs; run += 1) {
    const start = performance.now();
    await work();
    times.push(performance.now() - start);
  }
  return median(times);
}

export async function runBench() {
  const brief = longBrief();
  const options = { format: courtFormatByKey("co-trial"), caseData: sampleCaseData(), title: "Motion for Summary Judgment", exhibits: new Map<string, string>() };
  let bytes = 0;
  const exportMs = await timed(5, async () => {
    bytes = (await composerToDocx(brief, options)).byteLength;
  });
  const compare = (paragraphs: number) => {
    const [from, to] = versions(paragraphs);
    return timed(5, () => comparisonSummary(from, to, diffDocuments(from, to)));
  };
  const small = await compare(500);
  const large = await compare(1500);
  return { exportMs, bytes, blocks: brief.content.length, small, large };
}
