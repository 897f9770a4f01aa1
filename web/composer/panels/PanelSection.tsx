import type { ReactNode } from "react";
import { HintIcon } from "../../shell/kit/fields";

/** One titled section of a panel, with its count and tip. */
export function PanelSection({ title, count, tip, extra, children }: { title: string; count?: number; tip?: string; extra?: ReactNode; children: ReactNode }) {
  return (
    <section className="composer-panel-section" aria-label={title}>
      <header>
        <h3>{title}</h3>
        {count !== undefined && <span className="pill slate">{count}</span>}
        {tip && <HintIcon hint={tip} />}
        <span className="spacer" />
        {extra}
      </header>
      {children}
    </section>
  );
}
