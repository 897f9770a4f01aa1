import { ChevronRight, Info } from "lucide-react";
import type { ReactNode } from "react";
import type { ElementStatus, HealthBand } from "../../api/enums";
import { percentText } from "./format";
import { barStatusLabels } from "./texts";

// The overview's small parts: panels and their rows, the completeness ring,
// the sparkline, the count status bar, dots and tips.

/** The colour of a band: the theme's green, amber and red; "empty" is the strong line colour. */
export const bandColour: Readonly<Record<HealthBand, string>> = {
  green: "var(--green)",
  amber: "var(--amber)",
  red: "var(--red)",
  empty: "var(--line-strong)",
};

export function Tip({ text }: { text: string }) {
  return (
    <span className="ov-tip" title={text} aria-label={text} role="img">
      <Info className="i" aria-hidden />
    </span>
  );
}

interface PanelProps {
  title: string;
  id?: string;
  /** Makes the title a button that opens this. */
  open?: (() => void) | undefined;
  tip?: string;
  right?: ReactNode;
  children: ReactNode;
}

export function Panel({ title, id, open, tip, right, children }: PanelProps) {
  return (
    <section className="ov-panel" id={id} aria-label={title}>
      <header className="ov-ph">
        {open ? (
          <button type="button" className="ov-ph-btn" onClick={open}>
            {title}
            <ChevronRight className="i" aria-hidden />
          </button>
        ) : (
          <h2 className="ov-ph-title">{title}</h2>
        )}
        {tip && <Tip text={tip} />}
        {right !== undefined && <div className="ov-ph-right">{right}</div>}
      </header>
      {children}
    </section>
  );
}

/** A row that opens something, or a static one when there is nothing to open. */
export function Row({ open, className, title, children }: { open?: (() => void) | null; className: string; title?: string; children: ReactNode }) {
  return open ? (
    <button type="button" className={`ov-row ${className}`} title={title} onClick={open}>
      {children}
    </button>
  ) : (
    <div className={`ov-row static ${className}`} title={title}>
      {children}
    </div>
  );
}

export const Empty = ({ children }: { children: ReactNode }) => <div className="ov-empty">{children}</div>;

export const Dot = ({ colour }: { colour: string }) => <span className="ov-dot" style={{ background: colour }} aria-hidden />;

export function Mini({ tone, title, children }: { tone: "red" | "amber" | "violet" | "slate" | "brand" | "green"; title?: string; children: ReactNode }) {
  return (
    <span className={`ov-mini pill ${tone}`} title={title}>
      {children}
    </span>
  );
}

/** The completeness ring: a sunken circle, the ratio's arc from the top in its band colour, the percentage in the middle. */
export function Ring({ ratio, band, size = 64 }: { ratio: number | null; band: HealthBand; size?: number }) {
  const stroke = size >= 56 ? 6 : 4;
  const radius = (size - stroke) / 2;
  const circumference = 2 * Math.PI * radius;
  const arc = ratio !== null && ratio > 0 ? circumference * Math.min(1, ratio) : 0;
  const centre = size / 2;
  return (
    <span className="ov-ring" style={{ width: size, height: size }}>
      <svg width={size} height={size} viewBox={`0 0 ${size} ${size}`} aria-hidden>
        <circle cx={centre} cy={centre} r={radius} fill="none" stroke="var(--sunken)" strokeWidth={stroke} />
        {arc > 0 && (
          <circle
            className="ov-ring-arc"
            cx={centre}
            cy={centre}
            r={radius}
            fill="none"
            stroke={bandColour[band]}
            strokeWidth={stroke}
            strokeLinecap="round"
            strokeDasharray={`${arc} ${circumference}`}
            transform={`rotate(-90 ${centre} ${centre})`}
          />
        )}
      </svg>
      <span className="ov-ring-v" style={{ fontSize: size >= 56 ? 15 : 12 }}>
        {percentText(ratio)}
      </span>
    </span>
  );
}

/** The points of the sparkline: 120 by 24, each coordinate with one decimal. */
export function sparkPoints(values: readonly number[]): string {
  const step = 120 / Math.max(1, values.length - 1);
  const top = Math.max(1, ...values);
  return values.map((v, i) => `${(i * step).toFixed(1)},${(22 - (v / top) * 20).toFixed(1)}`).join(" ");
}

export function Sparkline({ values }: { values: readonly number[] }) {
  return (
    <svg className="ov-spark" width={120} height={24} viewBox="0 0 120 24" aria-hidden>
      <polyline points={sparkPoints(values)} fill="none" stroke="var(--brand)" strokeWidth={1.5} strokeLinejoin="round" />
    </svg>
  );
}

const barColours: Readonly<Record<ElementStatus, string>> = {
  SUPPORTED: "var(--green)",
  PARTIALLY_SUPPORTED: "var(--amber)",
  ATTORNEY_REVIEW: "var(--brand)",
  EVIDENCE_NEEDED: "var(--line-strong)",
  CONTRADICTED: "var(--red)",
};

/** One segment per status, as wide as its number, with the non-zero ones in the tooltip. */
export function CountBar({ statuses, elements }: { statuses: Readonly<Record<ElementStatus, number>>; elements: number }) {
  const shown = elements === 0 ? [] : barStatusLabels.filter(([s]) => statuses[s] > 0);
  const tip = shown.map(([s, label]) => `${label}: ${statuses[s]}`).join("\n");
  return (
    <span className="ov-bar" title={tip || undefined}>
      {shown.map(([s]) => (
        <span key={s} style={{ flexGrow: statuses[s], background: barColours[s] }} />
      ))}
    </span>
  );
}

export const BarLegend = () => (
  <span className="ov-legend">
    {barStatusLabels.slice(0, 4).map(([s, label]) => (
      <span key={s}>
        <Dot colour={barColours[s]} />
        {label}
      </span>
    ))}
  </span>
);
