import type { KeyboardEvent, ReactNode } from "react";
import type { LucideIcon } from "lucide-react";
import { keyBelongsToControl } from "../keys";

// The inspector side panel and its pieces.

/**
 * The panel beside a list. `busy` while the next selection's details load and the previous ones stay
 * shown: the panel keeps its elements, so that only the texts that differ change when the new details
 * come, and a screen reader is not told of a whole panel dropped and made again on every move. Busy
 * details take no pointer presses (kit.css); `inert` would take none at all, but it also takes the
 * panel out of the accessibility tree and puts it back, which is what keeping the panel avoids.
 */
export function Inspector({ children, label = "Inspector", busy = false }: { children: ReactNode; label?: string; busy?: boolean }) {
  return (
    <aside className="inspector selectable" aria-label={label} aria-busy={busy || undefined}>
      {children}
    </aside>
  );
}

/** Shown when there is no single selection: nothing. */
export function EmptyInspector() {
  return null;
}

export function InspectorHead({ icon: Icon, title, sub }: { icon: LucideIcon; title: string; sub?: ReactNode }) {
  return (
    <div className="head">
      <span className="ficon">
        <Icon className="i" aria-hidden />
      </span>
      <div>
        <h2>{title}</h2>
        {sub && <div className="sub">{sub}</div>}
      </div>
    </div>
  );
}

export type KeyValueRow = [label: string, value: ReactNode];

/** A definition list; rows without a value are left out. */
export function KeyValueList({ rows }: { rows: readonly KeyValueRow[] }) {
  const kept = rows.filter(([, v]) => v !== null && v !== undefined && v !== "");
  return (
    <dl className="kv">
      {kept.map(([label, value]) => (
        <div key={label} style={{ display: "contents" }}>
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  );
}

export function InspectorSection({ title, count, children }: { title: string; count?: number; children: ReactNode }) {
  return (
    <section className="section">
      <h3>
        {title}
        {count !== undefined && <span className="pill brand">{count}</span>}
      </h3>
      {children}
    </section>
  );
}

/** What a row that acts as a button takes: the focus, a click, and Enter or Space on the row; a button inside it keeps its own keys. */
export function rowButton(click: () => void) {
  return {
    role: "button",
    tabIndex: 0,
    onClick: click,
    onKeyDown: (event: KeyboardEvent) => {
      if ((event.key !== "Enter" && event.key !== " ") || keyBelongsToControl(event)) return;
      event.preventDefault();
      click();
    },
  };
}

export function LinkRow({ icon: Icon, label, detail, click }: { icon: LucideIcon; label: string; detail?: ReactNode; click?: () => void }) {
  return (
    <div className="link-row" {...(click ? rowButton(click) : {})}>
      <Icon className="i" aria-hidden />
      <span className="label" title={label}>
        {label}
      </span>
      {detail !== undefined && <span className="detail">{detail}</span>}
    </div>
  );
}

export function Prose({ children }: { children: ReactNode }) {
  return <div className="prose">{children}</div>;
}
