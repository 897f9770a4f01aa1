import { useEffect } from "react";
import { queryParams } from "../shell/environment";
import { GridDemo } from "./GridDemo";

// The data grid alone, for the benchmark ("?bench=1&rows=n"): it tells when
// its first frame was painted.

const rows = Number(queryParams.rows ?? 200);

declare global {
  interface Window {
    /** Milliseconds from navigation to the grid's first painted frame. */
    gridReady?: number;
  }
}

export function BenchGrid() {
  useEffect(() => {
    requestAnimationFrame(() => requestAnimationFrame(() => (window.gridReady = performance.now())));
  }, []);
  return (
    <div className="bench">
      <GridDemo count={rows} withInspector={false} />
    </div>
  );
}
