import { useEffect, useState } from "react";
import { graphNodeKinds } from "../api/chronology-graph";
import { GraphCanvas } from "../case/chronology/graph/GraphCanvas";
import { fitView, layoutGraph, type Layout } from "../case/chronology/graph/graphLayout";
import type { GraphView } from "../case/chronology/shared/records";
import { drawn as painted } from "./benchPage";

// A generated case graph of `nodes` nodes and twice as many edges, for the
// graph benchmark: it records the time from the layout's start to the first
// frame painted with the whole graph, its curves too.

declare global {
  interface Window {
    /** Milliseconds from the start of the layout to the first frame painted with the graph's curves. */
    graphReady?: number;
  }
}

/** A deterministic graph: nodes spread over the four kinds, edges between neighbouring columns. */
export function generatedGraph(count: number): GraphView {
  const nodes = Array.from({ length: count }, (_, i) => {
    const kind = graphNodeKinds[i % 4]!;
    return { id: `n${i}`, kind, label: `${kind.toLowerCase()} ${i}`, sublabel: `generated node ${i}`, ref: { kind: "fact" as const, id: String(i) } };
  });
  let seed = 7;
  const next = () => (seed = (seed * 48271) % 2147483647);
  const edges = Array.from({ length: 2 * count }, () => {
    const from = next() % count;
    const to = (from + 1 + 4 * (next() % Math.max(1, Math.floor(count / 4) - 1))) % count;
    return { from: `n${from}`, to: `n${to}`, kind: next() % 7 === 0 ? ("CONTRADICTS" as const) : ("SUPPORTS" as const), label: null };
  });
  return { nodes, edges };
}

export function GraphBench({ count }: { count: number }) {
  const [drawn] = useState(() => {
    const graph = generatedGraph(count);
    const start = performance.now();
    const layout: Layout = layoutGraph(graph);
    return { graph, layout, start };
  });
  useEffect(() => {
    void painted(() => document.querySelector(".chronology-edge") !== null).then(() => (window.graphReady = performance.now() - drawn.start));
  }, [drawn]);
  return (
    <div className="bench" style={{ width: 1280, height: 800 }}>
      <div className="chronology-graph" style={{ height: 800 }}>
        <GraphCanvas graph={drawn.graph} layout={drawn.layout} view={fitView(1280, 800, drawn.layout.width, drawn.layout.height)} selected={null} lit={null} size={{ w: 1280, h: 800 }} />
      </div>
    </div>
  );
}
