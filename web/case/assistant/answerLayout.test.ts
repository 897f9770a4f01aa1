import { describe, expect, test } from "vitest";
import type { AnswerSegment, AssistantAnswer } from "../../api/assistant";
import { answerSections, linkCitations, resolveCitation, splitParagraphs, splitSentences, stripCitationTokens } from "./answerLayout";
import { answerFileName, answerPrintHtml, answerText } from "./answerText";
import { abbreviations } from "./texts";

// The answer's layout, shared by the view and the three export forms.

const seg = (text: string, over: Partial<AnswerSegment> = {}): AnswerSegment => ({ text, citations: [], ...over });
const answerOf = (segments: AnswerSegment[], over: Partial<AssistantAnswer> = {}): AssistantAnswer => ({ segments, missing: null, followUps: [], ...over });
const sources = [
  { handle: "E:abc12345", label: "MSC-000300", kind: "EVIDENCE", id: "abc12345" },
  { handle: "F:def67890", label: "Fact 7", kind: "FACT", id: "def67890" },
  { handle: "X:odd00000", label: "Ledger", kind: "LEDGER", id: "odd00000" },
];

describe("sentences", () => {
  test.each<[string, string, string[]]>([
    ["a rule cited by its parts ends no sentence", "Summary judgment is proper under Fed. R. Civ. P. 56 when no fact is disputed. The court agreed.", [
      "Summary judgment is proper under Fed. R. Civ. P. 56 when no fact is disputed.",
      "The court agreed.",
    ]],
    ["a year before a full stop ends one", "It was signed in 2019. The goods came later.", ["It was signed in 2019.", "The goods came later."]],
    ["a stop inside a quotation ends nothing", "He wrote “we will pay. Soon.” Then he stopped.", ["He wrote “we will pay. Soon.” Then he stopped."]],
    ["closing marks are kept with the sentence", "She said (as recorded.) Then she left.", ["She said (as recorded.)", "Then she left."]],
    ["a lower-case word after a stop continues it", "Ex. 4 is a memo. it was late.", ["Ex. 4 is a memo. it was late."]],
    ["initials and party names", "See Castellan Foods, Inc. v. Meridian. U.S. courts agree! Why? Because.", [
      "See Castellan Foods, Inc. v. Meridian.",
      "U.S. courts agree!",
      "Why?",
      "Because.",
    ]],
    ["a paragraph mark makes an abbreviation", "Under ¶12. The claim stands.", ["Under ¶12. The claim stands."]],
    ["a sentence may open with a bracket or a quote; a stop inside quotes ends none", "It failed. (See the log.) [Sic] it was. “Yes.” Then he left.", [
      "It failed.",
      "(See the log.)",
      "[Sic] it was.",
      "“Yes.” Then he left.",
    ]],
  ])("%s", (_, text, sentences) => expect(splitSentences(text)).toEqual(sentences));

  test("the abbreviation list holds its 57 words", () => expect(new Set(abbreviations).size).toBe(57));
});

describe("paragraphs", () => {
  const sentence = (n: number, letter = "A") => `${letter}${"x".repeat(n - 2)}.`;
  test.each<[string, string, number[]]>([
    ["line breaks with blank lines between make the paragraphs", "One.\n\n\nTwo.\r\nThree.", [4, 4, 6]],
    ["one short line is one paragraph", "Short line.", [11]],
    ["nothing gives nothing", "  \n ", []],
    ["a long line regroups by three sentences", Array.from({ length: 6 }, () => sentence(100)).join(" "), [302, 302]],
    ["two sentences over 280 close a paragraph", [sentence(150), sentence(150), sentence(150)].join(" "), [301, 150]],
    ["a last sentence joins the previous paragraph below 420", [sentence(100), sentence(100), sentence(100), sentence(50)].join(" "), [353]],
    ["a last sentence too long to join stands alone", [sentence(150), sentence(140), sentence(140)].join(" "), [291, 140]],
  ])("%s", (_, text, lengths) => expect(splitParagraphs(text).map((p) => p.length)).toEqual(lengths));

  test("a single line of 359 characters stays whole; of 360 it is cut into sentences", () => {
    const line = (n: number) => `${sentence(n - 104)} ${sentence(50)} ${sentence(50)}`;
    expect(splitParagraphs(line(359))).toHaveLength(1);
    expect(splitParagraphs(`${line(360)} ${sentence(60)}`)).toHaveLength(2);
  });
});

describe("chips", () => {
  const answer = answerOf([seg("x")], { sources });
  const parts = (text: string, segment = answer.segments[0]!) => linkCitations(text, answer, segment);

  test("a bracketed group of two becomes one blank and two chips; a bare token one chip; short tokens stay text", () => {
    expect(parts("Late (E:abc12345; F:def67890).")).toEqual([
      { kind: "text", text: "Late" },
      { kind: "text", text: " " },
      { kind: "chip", token: "E:abc12345", citation: { kind: "EVIDENCE", id: "abc12345", label: "MSC-000300" } },
      { kind: "chip", token: "F:def67890", citation: { kind: "FACT", id: "def67890", label: "Fact 7" } },
      { kind: "text", text: "." },
    ]);
    expect(parts("See E:abc12345 and [E:abc12345, and F:def67890]").filter((p) => p.kind === "chip")).toHaveLength(3);
    expect(parts("Code E:abc1 stays")).toEqual([{ kind: "text", text: "Code E:abc1 stays" }]);
  });

  test("a token resolves to the segment's citation, then a source by handle or id, then any segment's; else nothing", () => {
    const own = seg("x", { citations: [{ kind: "PERSON", id: "abc12345", label: "Paul Iverson" }] });
    const elsewhere = seg("y", { citations: [{ kind: "COUNT", id: "zzz99999", label: "Count II" }] });
    const a = answerOf([own, elsewhere], { sources });
    expect(resolveCitation("E:abc12345", a, own)?.label).toBe("Paul Iverson");
    expect(resolveCitation("E:abc12345", a, elsewhere)?.label).toBe("MSC-000300");
    expect(resolveCitation("Q:def67890", a, own)).toEqual({ kind: "FACT", id: "def67890", label: "Fact 7" });
    expect(resolveCitation("X:odd00000", a, own)?.kind).toBe("EVIDENCE");
    expect(resolveCitation("C:zzz99999", a, own)?.label).toBe("Count II");
    expect(resolveCitation("E:nothere00", a, own)).toBeNull();
  });

  test("a citation no token names trails the segment; an unresolved token copies as [source]", () => {
    const cited = seg("The log shows it E:abc12345. Nobody knows E:unknown000.", {
      citations: [
        { kind: "EVIDENCE", id: "abc12345", label: "Receiving log" },
        { kind: "EVIDENCE", id: "trail0001", label: "MSC-000220" },
      ],
    });
    const a = answerOf([cited]);
    expect(answerSections(a)[0]!.trailing.map((c) => c.label)).toEqual(["MSC-000220"]);
    expect(answerText(" Why? ", a)).toBe("Why?\n\nThe log shows it [Receiving log]. Nobody knows [source]. [MSC-000220]\n\nAI answer — needs review");
  });
});

describe("sections and exports", () => {
  test("one plain answer shows no headings; two supporting segments show their heading once", () => {
    expect(answerText("Q", answerOf([seg("Only.")]))).toBe("Q\n\nOnly.\n\nAI answer — needs review");
    const a = answerOf([seg("Yes."), seg("First.", { role: "supporting" }), seg("Second.", { role: "supporting" })], { missing: "The hold's reason." });
    expect(answerSections(a).map((s) => s.repeat)).toEqual([false, false, true]);
    expect(answerText("Q", a)).toBe(
      "Q\n\nAnswer\nYes.\n\nWhat supports it\nFirst.\n\nSecond.\n\nNot in the record\nThe hold's reason.\n\nAI answer — needs review",
    );
  });

  test("the printed page escapes quotes and markup in every text", () => {
    const a = answerOf([seg(`He said "<script>alert('x')</script>" & left.`)], { missing: `A "quote"` });
    const html = answerPrintHtml(`Is "<b>" safe?`, a);
    expect(html).toBe(
      "<h1>Is &quot;&lt;b&gt;&quot; safe?</h1>" +
        "<p>He said &quot;&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;&quot; &amp; left.</p>" +
        "<h2>Not in the record</h2><p>A &quot;quote&quot;</p>" +
        '<p class="foot">AI answer — needs review</p>',
    );
    expect(html).not.toMatch(/<script/);
  });

  test.each<[string, string]>([
    ["What did Iverson say about payment timing in June?", "Ask AI – What did Iverson say about payment timing.docx"],
    ['Is a/b "c" <d>?', "Ask AI – Is a b c d.docx"],
    ['\\/:*?"<>|', "Ask AI – answer.docx"],
  ])("the answer of %j is saved as %j", (question, name) => expect(answerFileName(question)).toBe(name));
});

describe("drafts", () => {
  test.each<[string, string]>([
    ["Castellan accepted the lot (E:abc12345; F:def67890). It paid", "Castellan accepted the lot. It paid"],
    ["The log shows acceptance (E:abc1", "The log shows acceptance "],
    ["The log shows acceptance [E:abc12345; F:de", "The log shows acceptance "],
    ["It was USA", "It was USA"],
    ["Empty ( ; ) brackets  go , away", "Empty brackets go, away"],
  ])("%j shows as %j", (draft, shown) => expect(stripCitationTokens(draft)).toBe(shown));
});
