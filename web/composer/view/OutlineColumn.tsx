import type { ExhibitRow, OutlineRow } from "./outline";
import { viewTexts } from "./texts";

const texts = viewTexts.outline;

/** The outline beside the page: its sections, then its exhibits and cited evidence. */
export function OutlineColumn({ rows, exhibits, onRow, onExhibit }: { rows: OutlineRow[]; exhibits: ExhibitRow[]; onRow: (row: OutlineRow) => void; onExhibit: (row: ExhibitRow) => void }) {
  return (
    <nav className="composer-outline" aria-label={texts.title}>
      <h3>{texts.title}</h3>
      {rows.map((row) => (
        <button key={row.ordinal} type="button" className={row.italic ? "composer-outline-row italic" : "composer-outline-row"} style={{ paddingLeft: row.indentPx }} onClick={() => onRow(row)}>
          {row.label}
        </button>
      ))}
      <h3>{texts.exhibits}</h3>
      {exhibits.length === 0 && <span className="composer-outline-none muted">{texts.none}</span>}
      {exhibits.map((row) => (
        <button key={row.evidenceId} type="button" className="composer-outline-row" style={{ paddingLeft: 12 }} onClick={() => onExhibit(row)}>
          {row.label}
        </button>
      ))}
    </nav>
  );
}
