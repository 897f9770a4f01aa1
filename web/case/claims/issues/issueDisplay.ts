import type { ViewContext } from "../../../shell/frame/viewContext";
import type { IssueView } from "../data/model";
import { firstCharacters } from "../data/numbering";
import type { NewIssue } from "../data/actions";

// How issues are titled, where "Concerning" leads, and what a new issue sends.

/** The tab title: the code, or the title without one. */
export const issueTabTitle = (i: Pick<IssueView, "code" | "title">): string => i.code || i.title;
/** The window and quick-look title: "{code} · {title}", or the title. */
export const issueWindowTitle = (i: Pick<IssueView, "code" | "title">): string => (i.code ? `${i.code} · ${i.title}` : i.title);

export const isOpenIssue = (i: Pick<IssueView, "status">): boolean => i.status === "OPEN" || i.status === "IN_PROGRESS";

const sections = { PRODUCTION: "productions", REQUEST: "requests", PLEADING: "pleadings", DAMAGE: "damages" } as const;
const items = { EVIDENCE: "evidence", FACT: "fact", PERSON: "witness", COUNT: "count" } as const;

/** What "Concerning" opens for the issue's entity, or null when it opens nothing. */
export function concerningTarget(i: Pick<IssueView, "entityType" | "entityId" | "entityLabel">, ctx: Pick<ViewContext, "openItem" | "openArea">): (() => void) | null {
  const type = i.entityType;
  if (type in items) {
    const kind = items[type as keyof typeof items];
    const id = i.entityId;
    return id ? () => ctx.openItem(kind, id, i.entityLabel ?? id) : null;
  }
  if (type in sections) {
    const section = sections[type as keyof typeof sections];
    return () => ctx.openArea(section);
  }
  return null;
}

/** An issue title is kept to 300 characters as a person counts them, never splitting one. */
export const issueTitleLimit = 300;

export const newIssueFields = (form: NewIssue): NewIssue => ({
  title: firstCharacters(form.title.trim(), issueTitleLimit),
  note: form.note.trim(),
  kind: form.kind,
  severity: form.severity,
});
