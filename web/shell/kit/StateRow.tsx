import type { ReactNode } from "react";

/** What a grid says in place of its rows (loading, nothing found): a row of one cell, since a grid holds rows only. */
export function StateRow({ className, height, children }: { className: string; height: number; children: ReactNode }) {
  return (
    <div role="row">
      <div role="gridcell" className={className} style={{ height }}>
        {children}
      </div>
    </div>
  );
}
