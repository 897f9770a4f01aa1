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

// The one table of case sections: the navigator's, in its order, with their
// groups; the section ids and the registry's look-up order come from it.

export const groupIds = ["Case", "Proof", "Discovery", "Work"] as const;
export type GroupId = (typeof groupIds)[number];

interface SectionRow {
  id: string;
  label: string;
  group: GroupId;
  icon: LucideIcon;
  /** The field of the matter's badges counted beside the section. */
  badge?: keyof Badges;
  /** Shown by the placeholder of a section that has no list view yet. */
  phase: number;
  /** The user needs any one of these; none means everybody may open it. */
  needs?: readonly Capability[];
  /** Where the section comes in the registry's order, in which an item view is looked for by its kind. */
  lookup: number;
}

const table = [
  { id: "overview", label: "Overview", group: "Case", icon: LayoutDashboard, phase: 1, lookup: 0 },
  { id: "counts", label: "Counts", group: "Case", icon: Scale, phase: 2, lookup: 2 },
  { id: "facts", label: "Facts", group: "Case", icon: ListChecks, phase: 2, lookup: 3 },
  { id: "issues", label: "Issues", group: "Case", icon: TriangleExclamationPoint, phase: 2, lookup: 4 },
  { id: "contradictions", label: "Contradictions", group: "Case", icon: GitCompare, phase: 2, lookup: 5 },
  { id: "review", label: "Review queue", group: "Case", icon: Sparkles, badge: "review", phase: 3, needs: ["ai.query"], lookup: 19 },
  { id: "evidence", label: "Evidence", group: "Proof", icon: FileText, badge: "evidence", phase: 1, lookup: 1 },
  { id: "witnesses", label: "Witnesses", group: "Proof", icon: Users, phase: 2, lookup: 6 },
  { id: "people", label: "People", group: "Proof", icon: User, badge: "unresolved", phase: 2, lookup: 7 },
  { id: "affidavits", label: "Affidavits", group: "Proof", icon: ScrollText, badge: "affidavits", phase: 2, lookup: 8 },
  { id: "timeline", label: "Timeline", group: "Proof", icon: Clock, phase: 2, lookup: 9 },
  { id: "transactions", label: "Transactions", group: "Proof", icon: DollarSign, phase: 2, lookup: 10 },
  { id: "damages", label: "Damages", group: "Proof", icon: DollarSign, phase: 2, lookup: 11 },
  { id: "graph", label: "Case graph", group: "Proof", icon: Network, phase: 2, lookup: 12 },
  { id: "gaps", label: "Gaps", group: "Discovery", icon: Search, badge: "gaps", phase: 2, lookup: 13 },
  { id: "requests", label: "Requests", group: "Discovery", icon: Inbox, phase: 2, lookup: 14 },
  { id: "disclosures", label: "Disclosures", group: "Discovery", icon: FileText, phase: 2, lookup: 15 },
  { id: "productions", label: "Productions", group: "Discovery", icon: Package, phase: 2, lookup: 16 },
  { id: "pleadings", label: "Pleadings", group: "Discovery", icon: ScrollText, phase: 2, lookup: 17 },
  { id: "composer", label: "Composer", group: "Work", icon: PenLine, phase: 4, needs: ["composer.read", "composer.review"], lookup: 21 },
  { id: "authority", label: "Authority", group: "Work", icon: BookOpen, phase: 2, needs: ["authority.read"], lookup: 18 },
  { id: "time", label: "Time", group: "Work", icon: Timer, phase: 3, needs: ["time.record"], lookup: 20 },
] as const satisfies readonly SectionRow[];

export type SectionId = (typeof table)[number]["id"];

export interface Section extends Omit<SectionRow, "id" | "lookup"> {
  id: SectionId;
}

export const sections: readonly Section[] = table;

/** The section ids in the registry's look-up order. */
export const lookupOrder: readonly SectionId[] = [...table].sort((a, b) => a.lookup - b.lookup).map((s) => s.id);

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
