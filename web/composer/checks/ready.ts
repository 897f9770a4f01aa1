import { sourceNote } from "../catalogue/source-note";
import { typedCitations } from "../citations/typed";
import { documentAuthorityLinks, documentEvidenceLinks } from "../model/links";
import { containsPrompt, findPrompts } from "../model/outline";
import { plainText } from "../model/text";
import type { CaseData, ComposerTree, CourtFormat } from "../model/tree";
import { type CheckInputs, type Finding, checksBeforeFiling, headingsContaining } from "./findings";

export interface ReadyRow {
  key: string;
  label: string;
  state: "ok" | "warn" | "none";
  value: string;
  blockId?: string;
  hint?: string;
}

export interface ReadyToFile {
  rows: ReadyRow[];
  /** The findings no row shows, in their sorted order. */
  other: Finding[];
}

/** The summary's title and tip; its count is the number of rows that warn. */
export const readySummary = {
  title: "Ready to file",
  tip: "What is missing or unfinished. Whether to file is counsel’s decision.",
};

const optional = <K extends "blockId" | "hint">(key: K, value: string | null | undefined) =>
  value ? ({ [key]: value } as Record<K, string>) : {};

/**
 * The rows of the "Ready to file" summary, built from the findings before
 * filing: each row takes the findings it shows, and the rest are listed apart.
 */
export function readyToFile(
  tree: ComposerTree,
  meta: { docType: string; title: string },
  caseData: CaseData,
  format: CourtFormat,
  inputs: Omit<CheckInputs, "template" | "title" | "caseData">,
): ReadyToFile {
  const findings = checksBeforeFiling(tree, { ...inputs, template: meta.docType, title: meta.title, caseData });
  const used = new Set<Finding>();
  const take = (test: (finding: Finding) => boolean) => {
    const taken = findings.filter(test);
    taken.forEach((finding) => used.add(finding));
    return taken;
  };
  const byKey = (key: string) => take((finding) => finding.key === key)[0];
  const rows: ReadyRow[] = [];

  // Citations.
  const citeFindings = take((finding) => finding.key.startsWith("drift-") || finding.key.startsWith("authority-"));
  const typed = typedCitations(tree);
  const evidenceLinks = documentEvidenceLinks(tree);
  const linked = evidenceLinks.length + documentAuthorityLinks(tree).length;
  const citeWarnings = [
    citeFindings.length === 1 ? "1 needs looking at" : citeFindings.length > 1 ? `${citeFindings.length} need looking at` : "",
    typed.length > 0 ? `${typed.length} typed, unverified` : "",
  ].filter(Boolean);
  rows.push({
    key: "citations",
    label: "Citations verified",
    state: citeWarnings.length > 0 ? "warn" : linked > 0 ? "ok" : "none",
    value: citeWarnings.length > 0 ? citeWarnings.join(" · ") : linked > 0 ? `${linked} from the record and library` : "None",
    ...optional("blockId", citeFindings[0]?.blockId ?? typed[0]?.blockIds[0]),
    ...optional("hint", citeFindings.map((finding) => finding.title).join(" · ")),
  });

  // Exhibits.
  const exhibitFindings = take((finding) => finding.key.startsWith("exhibit-"));
  const attached = new Set(inputs.exhibits.map((exhibit) => exhibit.evidenceId));
  const notAttached = evidenceLinks.filter(
    (link, index) =>
      link.evidenceId &&
      !attached.has(link.evidenceId) &&
      evidenceLinks.findIndex((other) => other.evidenceId === link.evidenceId) === index,
  );
  const problems = [
    ...exhibitFindings.map((finding) => finding.title),
    ...notAttached.map((link) => `${link.snapshot?.code || "A document"} cited, not attached`),
  ];
  rows.push({
    key: "exhibits",
    label: "Exhibits attached",
    state: problems.length > 0 ? "warn" : inputs.exhibits.length > 0 ? "ok" : "none",
    value:
      problems.length > 0
        ? `${problems[0]}${problems.length > 1 ? ` · ${problems.length - 1} more` : ""}`
        : inputs.exhibits.length > 0
          ? `${inputs.exhibits.length} attached`
          : "None",
    ...optional("blockId", notAttached[0]?.blockId),
    ...optional("hint", problems.length > 1 ? problems.join(" · ") : null),
  });

  // Placeholders.
  byKey("prompts");
  const prompts = findPrompts(tree);
  rows.push({
    key: "prompts",
    label: "Placeholders left",
    state: prompts.length > 0 ? "warn" : "ok",
    value: prompts.length > 0 ? `${prompts.length} left` : "None",
    ...optional("blockId", prompts[0]?.blockId),
    ...optional(
      "hint",
      prompts
        .slice(0, 6)
        .map((prompt) => prompt.text)
        .join(" · "),
    ),
  });

  // The conferral certificate of a motion.
  if (meta.docType === "motion") {
    const [heading] = headingsContaining(tree, "conferral");
    const after = heading ? tree.content[tree.content.indexOf(heading) + 1] : undefined;
    // The certificate is the text under its heading: nothing there, or only the next heading, is no certificate.
    const written = after && after.type !== "heading" ? plainText(after) : "";
    const value = !heading ? "Missing" : written.trim() === "" || containsPrompt(written) ? "Incomplete" : "Present";
    rows.push({
      key: "conferral",
      label: "Conferral certificate",
      state: value === "Present" ? "ok" : "warn",
      value,
      ...optional("blockId", after?.attrs?.blockId),
    });
  }

  // The certificate of service.
  const certificate = byKey("certificate");
  if (certificate || headingsContaining(tree, "certificate of service").length > 0) {
    rows.push({
      key: "service",
      label: "Certificate of service",
      state: certificate ? "warn" : "ok",
      value: certificate ? "Missing" : "Present",
    });
  }

  // The court format: caption and signature.
  const formKeys = ["caption", "caption-overridden", "signature", "signature-details"];
  const formFindings = take((finding) => formKeys.includes(finding.key)).sort(
    (a, b) => formKeys.indexOf(a.key) - formKeys.indexOf(b.key),
  );
  const formWarning = formFindings.find((finding) => finding.key !== "caption-overridden");
  rows.push({
    key: "format",
    label: "Court format",
    state: formWarning ? "warn" : "ok",
    value: formWarning?.title ?? format.label,
    ...optional("blockId", formFindings.find((finding) => finding.blockId)?.blockId),
    hint: format.sourceNote || sourceNote(format),
  });

  // Tracked changes and comments.
  const changes = byKey("tracked-changes");
  rows.push({
    key: "changes",
    label: "Tracked changes",
    state: changes ? "warn" : "ok",
    value: changes ? changes.title.replace(" not yet accepted or rejected", " pending") : "None pending",
  });
  byKey("open-comments");
  rows.push({
    key: "comments",
    label: "Comments",
    state: inputs.openComments > 0 ? "warn" : "ok",
    value: inputs.openComments > 0 ? `${inputs.openComments} open` : "None open",
  });

  return { rows, other: findings.filter((finding) => !used.has(finding)) };
}
