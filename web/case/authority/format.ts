import type { AuthorityRelation, AuthorityWeight, FolderItemKind, FolderVisibility, PropositionStanding } from "../../api/authority";
import type { Tone } from "../../shell/kit/labels";

// Labels, tones and short forms of the research section.

/** The citation without a trailing parenthesised part (court and year); "—" when none. */
export function shortCitation(citation: string | null | undefined): string {
  const text = (citation ?? "").replace(/\s*\([^()]*\)\s*$/, "").trim();
  return text || "—";
}

const opinionKinds: Readonly<Record<string, string>> = {
  "010combined": "Opinion",
  "020lead": "Majority opinion",
  "025plurality": "Plurality opinion",
  "030concurrence": "Concurrence",
  "040dissent": "Dissent",
};
export const opinionKindLabel = (kind: string): string => opinionKinds[kind] ?? "Opinion";

export const weightTones: Readonly<Record<AuthorityWeight, Tone>> = {
  controlling: "green",
  potentially: "violet",
  persuasive: "slate",
  outside: "slate",
  unknown: "amber",
};

export const relations: Readonly<Record<AuthorityRelation, { label: string; tone: Tone }>> = {
  SUPPORTS: { label: "Supports", tone: "green" },
  PROVIDES_RULE: { label: "Provides the rule", tone: "green" },
  DEFINES_STANDARD: { label: "Defines the standard", tone: "green" },
  CONTRADICTS: { label: "Cuts against", tone: "red" },
  DISTINGUISHES: { label: "Distinguishable", tone: "amber" },
  BACKGROUND: { label: "Background", tone: "slate" },
  OTHER: { label: "Other", tone: "slate" },
};

export type LinkGroup = "Supporting" | "Contrary" | "Background";

export function linkGroup(relation: AuthorityRelation): LinkGroup {
  if (relation === "SUPPORTS" || relation === "PROVIDES_RULE" || relation === "DEFINES_STANDARD") return "Supporting";
  if (relation === "CONTRADICTS" || relation === "DISTINGUISHES") return "Contrary";
  return "Background";
}

export const standings: Readonly<Record<PropositionStanding, { label: string; tone: Tone }>> = {
  NEEDS_AUTHORITY: { label: "Needs authority", tone: "amber" },
  SUPPORTED: { label: "Supported", tone: "green" },
  CONTESTED: { label: "Contested", tone: "red" },
};

export const visibilityLabels: Readonly<Record<FolderVisibility, string>> = {
  PRIVATE: "Only me",
  TEAM: "Case team",
  ATTORNEYS: "Attorneys",
  CLIENT_SHARED: "Shared with client",
};

export const itemKindLabels: Readonly<Record<FolderItemKind, string>> = { AUTHORITY: "Case", PASSAGE: "Passage", NOTE: "Note", QUERY: "Search" };

/** A saved kind the section does not know reads "NOTE". */
export const savedKind = (kind: string): FolderItemKind => (kind in itemKindLabels ? (kind as FolderItemKind) : "NOTE");

const stateNames: Readonly<Record<string, string>> = { CO: "Colorado" };
export const stateName = (state: string | null): string | null => (state ? (stateNames[state] ?? state) : null);

/** "1 saved item" or "{n} saved items". */
export const plural = (n: number, one: string, many: string): string => `${n} ${n === 1 ? one : many}`;
