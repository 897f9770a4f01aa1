import { AppWindow, FileText, Hash, Scale, User, ArrowLeftRight, Plus, type LucideIcon } from "lucide-react";
import type { MouseEvent, ReactNode } from "react";
import type { CountRef, LinkRef } from "../../../api/common";
import { toRoman } from "../../../api/count-numerals";
import type { Capability } from "../../../api/enums";
import { isApiError } from "../../../shell/errors";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { ChipLine } from "../../../shell/kit/ChipLine";
import { InspectorSection, LinkRow } from "../../../shell/kit/inspector";
import type { ToneLabel } from "../../../shell/kit/labels";
import { chronologyTexts } from "./texts";

// The small pieces the chronology's views share: evidence chips (in a grid
// cell, as many as fit), linked records, pills, item states and the "Open in
// New Window" button.

/** An editing capability counts only while the matter is not read-only. */
export const allowed = (ctx: Pick<ViewContext, "can" | "readOnly">, capability: Capability): boolean => ctx.can(capability) && !ctx.readOnly;

/** Keeps a press on a chip from selecting the row beneath it. */
const keepRow = (event: MouseEvent) => event.stopPropagation();

/**
 * An evidence code that opens its item. `pointerOnly` draws it as plain text with the same clicks, for a
 * place whose content is presentational (a listbox's option), where a button could be reached by neither
 * the keyboard nor a screen reader.
 */
export function EvidenceChip({ ctx, evidence, pointerOnly = false }: { ctx: Pick<ViewContext, "openItem">; evidence: LinkRef; pointerOnly?: boolean }) {
  const Chip = pointerOnly ? "span" : "button";
  return (
    <Chip
      type={pointerOnly ? undefined : "button"}
      className="chronology-chip"
      title={evidence.label}
      onMouseDown={keepRow}
      onDoubleClick={keepRow}
      onClick={(event) => {
        event.stopPropagation();
        ctx.openItem("evidence", evidence.id, evidence.label);
      }}
    >
      {evidence.label}
    </Chip>
  );
}

export function EvidenceChips({ ctx, evidence, pointerOnly = false }: { ctx: Pick<ViewContext, "openItem">; evidence: readonly LinkRef[]; pointerOnly?: boolean }) {
  return (
    <span className="chronology-chips">
      {evidence.map((e) => (
        <EvidenceChip key={e.id} ctx={ctx} evidence={e} pointerOnly={pointerOnly} />
      ))}
    </span>
  );
}

/** Evidence chips in a grid cell: whole chips on its one line, "+n" for the others. */
export function CellEvidenceChips({ ctx, evidence }: { ctx: Pick<ViewContext, "openItem">; evidence: readonly LinkRef[] }) {
  return <ChipLine items={evidence} chipClass="chronology-chip" label={(e) => e.label} chip={(e) => <EvidenceChip key={e.id} ctx={ctx} evidence={e} />} />;
}

export function TonePill({ of }: { of: ToneLabel }) {
  return <Pill tone={of.tone}>{of.label}</Pill>;
}

/** Count numbers in Roman numerals joined by ", ", or "—". */
export const romanCounts = (counts: readonly CountRef[]): string => (counts.length ? counts.map((c) => toRoman(c.number)).join(", ") : "—");

const section = (ctx: ViewContext, title: string, icon: LucideIcon, refs: readonly LinkRef[], kind: string | null) =>
  refs.length > 0 && (
    <InspectorSection title={title} count={refs.length}>
      {refs.map((r) => (
        <LinkRow key={r.id} icon={icon} label={r.label} click={kind ? () => ctx.openItem(kind, r.id, r.label) : undefined} />
      ))}
    </InspectorSection>
  );

/** The linked sections of an inspector: evidence, facts, counts, people (as witnesses) and transactions. */
export function LinkedSections({ ctx, evidence = [], facts = [], counts = [], people = [], transactions = [], peopleTitle = chronologyTexts.people }: {
  ctx: ViewContext;
  evidence?: readonly LinkRef[];
  facts?: readonly LinkRef[];
  counts?: readonly CountRef[];
  people?: readonly LinkRef[];
  transactions?: readonly LinkRef[];
  peopleTitle?: string;
}) {
  const countRefs = counts.map((c) => ({ id: c.id, label: `Count ${toRoman(c.number)}` }));
  return (
    <>
      {section(ctx, chronologyTexts.evidence, FileText, evidence, "evidence")}
      {section(ctx, chronologyTexts.facts, Hash, facts, "fact")}
      {section(ctx, chronologyTexts.counts, Scale, countRefs, "count")}
      {section(ctx, peopleTitle, User, people, "witness")}
      {section(ctx, chronologyTexts.transactions, ArrowLeftRight, transactions, "transaction")}
    </>
  );
}

/** A list toolbar's add button. */
export function AddButton({ label, add }: { label: string; add: () => void }) {
  return (
    <button type="button" className="btn" onClick={add}>
      <Plus className="i" aria-hidden />
      {label}
    </button>
  );
}

export function OpenWindowButton({ open }: { open: () => void }) {
  return (
    <button type="button" className="icon-btn" aria-label={chronologyTexts.openInNewWindow} title={chronologyTexts.openInNewWindow} onClick={open}>
      <AppWindow className="i" />
    </button>
  );
}

/** An item view that has no record to show: opening, not found, or another failure. */
export function ItemState({ error }: { error?: unknown }) {
  const text = error === undefined ? chronologyTexts.opening : isApiError(error) && error.status === 404 ? chronologyTexts.notFound : chronologyTexts.cannotOpen;
  return <div className="empty chronology-state">{text}</div>;
}

/** A panel of an item view with its heading and, when given, a count. */
export function Panel({ title, count, children }: { title?: string; count?: number; children: ReactNode }) {
  return (
    <section className="panel">
      {title && (
        <div className="ph">
          {title} {count !== undefined && <span className="muted">{count}</span>}
        </div>
      )}
      {children}
    </section>
  );
}

/** A grid's open, open-in-window and quick-look actions for one item kind. */
export function openers<R extends { id: string }>(ctx: Pick<ViewContext, "openItem" | "openWindow" | "quickLook">, kind: string, title: (row: R) => string) {
  return {
    onOpen: (row: R) => ctx.openItem(kind, row.id, title(row)),
    onOpenWindow: (row: R) => ctx.openWindow(kind, row.id, title(row)),
    onQuickLook: (row: R) => ctx.quickLook(kind, row.id, title(row)),
  };
}

/** Copies text to the clipboard; a refusal (no permission, no focus) is not worth an error. */
export function copyText(text: string): void {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}
