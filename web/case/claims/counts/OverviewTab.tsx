import { Clock, DollarSign, StickyNote } from "lucide-react";
import type { CountDetailView, ElementDetailView } from "../data/model";
import { elementRef } from "../data/numbering";
import { elementStatusLabels } from "../data/vocabulary";
import { LabelPill, SupportMeter } from "../pieces/pills";
import { countTexts } from "../texts";
import type { CountTab } from "./countTabs";

// The count's overview, its notes, and the tabs that lead to other sections.

export function OverviewTab({ count, go, pick }: { count: CountDetailView; go: (tab: CountTab) => void; pick: (element: ElementDetailView) => void }) {
  const stats: [label: string, value: string | number, tab: CountTab][] = [
    ["Supported", `${count.elementsSupported} of ${count.elementCount}`, "elements"],
    ["Allegations", count.allegationCount, "allegations"],
    ["Evidence", count.evidenceCount, "evidence"],
    ["Witnesses", count.witnessCount, "witnesses"],
    ["Open gaps", count.openGaps, "gaps"],
  ];
  return (
    <div className="claims-scroll">
      <div className="claims-stats">
        {stats.map(([label, value, tab]) => (
          <button key={label} type="button" onClick={() => go(tab)}>
            <span className="l">{label}</span>
            <span className="v">{value}</span>
          </button>
        ))}
      </div>
      <section className="panel">
        <div className="ph">Claim</div>
        <div className="pr claims-stmt">{count.claimText}</div>
        {count.theory && (
          <div className="pr">
            <div className="claims-label">Theory</div>
            <div className="claims-stmt">{count.theory}</div>
          </div>
        )}
        <div className="pr muted">
          Asserted by {count.assertedBy.join("; ")} · Against {count.assertedAgainst.join("; ")}
        </div>
      </section>
      <section className="panel">
        <div className="ph">
          Elements <span className="muted">{count.elements.length}</span>
        </div>
        {count.elements.map((e) => (
          <button key={e.id} type="button" className="pr claims-overview-el" onClick={() => pick(e)}>
            <span className="mono">{elementRef(e.countNumber, e.ordinal)}</span>
            <span className="ellipsis">{e.title}</span>
            <SupportMeter level={e.supportLevel} status={e.status} />
            <span>
              <LabelPill of={elementStatusLabels[e.status]} />
            </span>
          </button>
        ))}
      </section>
    </div>
  );
}

export function NotesTab({ notes }: { notes: string | null }) {
  if (!notes) {
    return (
      <div className="empty claims-state">
        <StickyNote className="i" aria-hidden />
        <div className="t">{countTexts.noNotes}</div>
      </div>
    );
  }
  return (
    <div className="claims-scroll">
      <section className="panel">
        <div className="ph">Attorney notes</div>
        <div className="pr claims-stmt">{notes}</div>
      </section>
    </div>
  );
}

/** A tab whose content lives in another section of the case. */
export function OpenSectionTab({ name, open }: { name: "Damages" | "Timeline"; open: () => void }) {
  const Icon = name === "Damages" ? DollarSign : Clock;
  return (
    <div className="empty claims-state">
      <Icon className="i" aria-hidden />
      <div className="t">{name}</div>
      <button type="button" className="btn secondary" onClick={open}>
        Open {name}
      </button>
    </div>
  );
}
