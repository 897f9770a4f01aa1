import type { GraphEdgeView } from "../shared/records";
import { edgeInBox, edgePath, type Box, type Layout } from "./graphLayout";

// The case graph's edges as the drawing paints them. A large graph has
// thousands of curves crossing the view, and an element for each costs the
// browser more to make, style and paint than the curves themselves; so the
// edges are drawn in runs: neighbours in the layout's order that look alike
// share one path. The order is kept, so the curves overlap as before.

export interface ShownEdge {
  edge: GraphEdgeView;
  d: string;
}

export interface EdgeRun {
  /** The place of its first edge among the shown edges, which names the run. */
  at: number;
  className: string;
  strokeOpacity: number;
  d: string;
}

/** The edges the box shows among the layout's edges from `start` to before `end`, each with its curve cut to the box, in the layout's order. */
export function shownEdges(layout: Layout, box: Box, start = 0, end = layout.edges.length): ShownEdge[] {
  return layout.edges.slice(start, end).flatMap((edge) => {
    const from = layout.positions.get(edge.from)!;
    const to = layout.positions.get(edge.to)!;
    return edgeInBox(from, to, box) ? [{ edge, d: edgePath(from, to, box) }] : [];
  });
}

/**
 * The shown edges in runs: an edge touching the selected node is lit, one with an end outside `lit`
 * (when it is not null) is dimmed. stroke-opacity looks as opacity does on a lone stroke, without a
 * layer of its own for each path.
 */
export function edgeRuns(shown: readonly ShownEdge[], selected: string | null, lit: ReadonlySet<string> | null): EdgeRun[] {
  const runs: (Omit<EdgeRun, "d"> & { curves: string[] })[] = [];
  shown.forEach(({ edge, d }, at) => {
    const dim = lit !== null && (!lit.has(edge.from) || !lit.has(edge.to));
    const touches = selected !== null && (edge.from === selected || edge.to === selected);
    const className = touches ? `chronology-edge ${edge.kind} lit` : `chronology-edge ${edge.kind}`;
    const strokeOpacity = dim ? 0.12 : 0.9;
    const last = runs.at(-1);
    if (last?.className === className && last.strokeOpacity === strokeOpacity) last.curves.push(d);
    else runs.push({ at, className, strokeOpacity, curves: [d] });
  });
  return runs.map(({ curves, ...run }) => ({ ...run, d: curves.join(" ") }));
}
