import { memo, useMemo } from "react";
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

const Edges = memo(function Edges({ layout, selected, lit, box }: Pick<Props, "layout" | "selected" | "lit"> & Shown) {
  const shown = useMemo(() => shownEdges(layout, box), [layout, box]);
  return (
    <g>
      {edgeRuns(shown, selected, lit).map(({ at, className, strokeOpacity, d }) => (
        <path key={at} d={d} className={className} strokeOpacity={strokeOpacity} />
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
