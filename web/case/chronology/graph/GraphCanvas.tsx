import { memo, useDeferredValue, useMemo } from "react";
import { graphNodeKinds } from "../../../api/chronology-graph";
import { cut } from "../shared/forms";
import type { GraphView } from "../shared/records";
import { graphColumnLabels } from "../shared/texts";
import { edgeRuns, shownEdges } from "./edgeRuns";
import { columnOf, graphBox, graphPitch, nodeInBox, visibleBox, type Box, type Layout, type View } from "./graphLayout";

// The drawing of the case graph: column headings, curves and boxes, with
// the selected node's neighbourhood (or the filter's matches) at full
// strength and the rest dimmed. Only what the area shows is drawn, so a
// large graph costs what is on screen; until the area is measured (before
// its first paint) nothing is.

interface Props {
  graph: GraphView;
  layout: Layout;
  view: View;
  selected: string | null;
  /** The nodes drawn at full strength; null when none is dimmed. */
  lit: ReadonlySet<string> | null;
  /** The drawing area's size; unknown draws no node and no edge. */
  size: { w: number; h: number } | null;
}

type Shown = { box: Box };

/** How many of the layout's edges one part of the drawing cuts: a part takes a few milliseconds, so a render in the background can stop between parts for a frame. */
const edgeSlice = 1_000;

const EdgeSlice = memo(function EdgeSlice({ layout, from, selected, lit, box }: Pick<Props, "layout" | "selected" | "lit"> & Shown & { from: number }) {
  const shown = useMemo(() => shownEdges(layout, box, from, from + edgeSlice), [layout, box, from]);
  return edgeRuns(shown, selected, lit).map(({ at, className, strokeOpacity, d }) => <path key={at} d={d} className={className} strokeOpacity={strokeOpacity} />);
});

/**
 * The curves, a part at a time, from a layout the drawing takes up after the boxes: a large graph's
 * curves take longer to cut than a frame, so they follow its boxes a few frames later (and a new
 * answer's curves replace the old ones once all are cut) instead of holding the window meanwhile.
 */
const Edges = memo(function Edges({ layout, selected, lit, box }: Pick<Props, "layout" | "selected" | "lit"> & Shown) {
  const drawn = useDeferredValue<Layout | null>(layout, null);
  if (!drawn) return null;
  const starts = Array.from({ length: Math.ceil(drawn.edges.length / edgeSlice) }, (_, i) => i * edgeSlice);
  return (
    <g>
      {starts.map((from) => (
        <EdgeSlice key={from} layout={drawn} from={from} selected={selected} lit={lit} box={box} />
      ))}
    </g>
  );
});

const Nodes = memo(function Nodes({ graph, layout, selected, lit, box }: Omit<Props, "view" | "size"> & Shown) {
  return (
    <g>
      {graph.nodes.map((node) => {
        const at = layout.positions.get(node.id);
        if (!at || !nodeInBox(at, box)) return null;
        const tip = node.sublabel ? `${node.label} · ${node.sublabel}` : node.label;
        return (
          <g
            key={node.id}
            data-node={node.id}
            className={node.id === selected ? "chronology-node sel" : "chronology-node"}
            transform={`translate(${at.x},${at.y})`}
            opacity={lit !== null && !lit.has(node.id) ? 0.2 : 1}
          >
            <title>{tip}</title>
            <rect className="box" width={graphBox.width} height={graphBox.height} rx={graphBox.radius} />
            <rect className={`bar ${node.kind}`} x={0} y={6} width={4} height={36} rx={2} />
            <text className={node.kind === "EVIDENCE" ? "label mono" : "label"} x={14} y={19} dominantBaseline="middle">
              {cut(node.label, 24)}
            </text>
            {node.sublabel && (
              <text className="sublabel" x={14} y={36} dominantBaseline="middle">
                {cut(node.sublabel, 28)}
              </text>
            )}
          </g>
        );
      })}
    </g>
  );
});

export function GraphCanvas({ graph, layout, view, selected, lit, size }: Props) {
  // one box while the view and the area stay as they are, so a keystroke or a selection cuts no curve again
  const box = useMemo(() => (size ? visibleBox(view, size.w, size.h) : null), [view, size]);
  return (
    <svg role="img" aria-hidden>
      <g transform={`translate(${view.x},${view.y}) scale(${view.k})`}>
        {graphNodeKinds.map((kind) => (
          <text key={kind} className="chronology-colhead" x={columnOf(kind) * graphPitch.column} y={-18}>
            {graphColumnLabels[kind]}
          </text>
        ))}
        {box && <Edges layout={layout} selected={selected} lit={lit} box={box} />}
        {box && <Nodes graph={graph} layout={layout} selected={selected} lit={lit} box={box} />}
      </g>
    </svg>
  );
}
