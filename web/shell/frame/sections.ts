import {
  BookOpen,
  Briefcase,
  Clock,
  DollarSign,
  FileText,
  Files,
  FolderSearch,
  GitCompare,
  Inbox,
  LayoutDashboard,
  ListChecks,
  Network,
  NotebookPen,
  Package,
  PenLine,
  Scale,
  ScrollText,
  Search,
  Sparkles,
  Timer,
  TriangleExclamationPoint,
  User,
  Users,
  type LucideIcon,
} from "lucide-react";
import type { Badges } from "../../api/matters";
import type { Capability } from "../../api/enums";

// The navigator's fixed table of case sections, in order, and their groups.

export const sectionIds = [
  "overview",
  "counts",
  "facts",
  "issues",
  "contradictions",
  "review",
  "evidence",
  "witnesses",
  "people",
  "affidavits",
  "timeline",
  "transactions",
  "damages",
  "graph",
  "gaps",
  "requests",
  "disclosures",
  "productions",
  "pleadings",
  "composer",
  "authority",
  "time",
] as const;
export type SectionId = (typeof sectionIds)[number];

export const groupIds = ["Case", "Proof", "Discovery", "Work"] as const;
export type GroupId = (typeof groupIds)[number];

export interface Section {
  id: SectionId;
  label: string;
  group: GroupId;
  icon: LucideIcon;
  /** The field of the matter's badges counted beside the section. */
  badge?: keyof Badges;
  /** Shown by the placeholder of a section that has no list view yet. */
  phase: number;
  /** The user needs any one of these; none means everybody may open it. */
  needs?: readonly Capability[];
}

export const sections: readonly Section[] = [
  { id: "overview", label: "Overview", group: "Case", icon: LayoutDashboard, phase: 1 },
  { id: "counts", label: "Counts", group: "Case", icon: Scale, phase: 2 },
  { id: "facts", label: "Facts", group: "Case", icon: ListChecks, phase: 2 },
  { id: "issues", label: "Issues", group: "Case", icon: TriangleExclamationPoint, phase: 2 },
  { id: "contradictions", label: "Contradictions", group: "Case", icon: GitCompare, phase: 2 },
  { id: "review", label: "Review queue", group: "Case", icon: Sparkles, badge: "review", phase: 3, needs: ["ai.query"] },
  { id: "evidence", label: "Evidence", group: "Proof", icon: FileText, badge: "evidence", phase: 1 },
  { id: "witnesses", label: "Witnesses", group: "Proof", icon: Users, phase: 2 },
  { id: "people", label: "People", group: "Proof", icon: User, badge: "unresolved", phase: 2 },
  { id: "affidavits", label: "Affidavits", group: "Proof", icon: ScrollText, badge: "affidavits", phase: 2 },
  { id: "timeline", label: "Timeline", group: "Proof", icon: Clock, phase: 2 },
  { id: "transactions", label: "Transactions", group: "Proof", icon: DollarSign, phase: 2 },
  { id: "damages", label: "Damages", group: "Proof", icon: DollarSign, phase: 2 },
  { id: "graph", label: "Case graph", group: "Proof", icon: Network, phase: 2 },
  { id: "gaps", label: "Gaps", group: "Discovery", icon: Search, badge: "gaps", phase: 2 },
  { id: "requests", label: "Requests", group: "Discovery", icon: Inbox, phase: 2 },
  { id: "disclosures", label: "Disclosures", group: "Discovery", icon: FileText, phase: 2 },
  { id: "productions", label: "Productions", group: "Discovery", icon: Package, phase: 2 },
  { id: "pleadings", label: "Pleadings", group: "Discovery", icon: ScrollText, phase: 2 },
  { id: "composer", label: "Composer", group: "Work", icon: PenLine, phase: 4, needs: ["composer.read", "composer.review"] },
  { id: "authority", label: "Authority", group: "Work", icon: BookOpen, phase: 2, needs: ["authority.read"] },
  { id: "time", label: "Time", group: "Work", icon: Timer, phase: 3, needs: ["time.record"] },
];

export const groupIcons: Readonly<Record<GroupId, LucideIcon>> = {
  Case: Briefcase,
  Proof: Files,
  Discovery: FolderSearch,
  Work: NotebookPen,
};

const byId = new Map(sections.map((s) => [s.id, s]));

export function sectionOf(id: string): Section | undefined {
  return byId.get(id as SectionId);
}

export const isSectionId = (id: string): id is SectionId => byId.has(id as SectionId);

/** A section without needs is open to all; otherwise the user needs any one of them. */
export function sectionAllowed(section: Section, can: (capability: Capability) => boolean): boolean {
  return !section.needs || section.needs.some(can);
}
