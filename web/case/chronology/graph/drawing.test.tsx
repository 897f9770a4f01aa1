// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { describe, expect, test } from "vitest";
import { render, until } from "../../../../tests/web/render";
import { graphNodeKinds } from "../../../api/chronology-graph";
import type { GraphView } from "../shared/records";
import { GraphCanvas } from "./GraphCanvas";
import { edgePath, layoutGraph, visibleBox, type View } from "./graphLayout";

// A graph of thousands of edges is drawn in parts, after its boxes: every
// curve in view is drawn once, in the layout's order, as before, whatever part
// it falls in; the selection lights the curves of every part.

const nodes = Array.from({ length: 40 }, (_, i) => {
  const kind = graphNodeKinds[i % 4]!;
  return { id: `n${i}`, kind, label: `node ${i}`, sublabel: null, ref: { kind: "fact" as const, id: String(i) } };
});
// between neighbouring columns, every seventh one cutting against
const edges = Array.from({ length: 2_500 }, (_, i) => {
  const from = i % 40;
  return { from: `n${from}`, to: `n${(from + 1 + 4 * (i % 9)) % 40}`, kind: i % 7 === 0 ? ("CONTRADICTS" as const) : ("SUPPORTS" as const), label: null };
});
const graph: GraphView = { nodes, edges };
const layout = layoutGraph(graph);
const size = { w: 2_000, h: 1_000 };
const view: View = { x: 0, y: 20, k: 1 };

/** Each drawn curve with its path's class, in the page's order. */
const drawnCurves = (container: HTMLElement) =>
  [...container.querySelectorAll("path.chronology-edge")].flatMap((path) =>
    path
      .getAttribute("d")!
      .split(/(?=M)/)
      .map((d) => ({ d: d.trim(), className: path.getAttribute("class") })),
  );

describe("drawing a large graph", () => {
  test("every curve in view is drawn once in the layout's order, and a selection lights its curves in every part", async () => {
    const box = visibleBox(view, size.w, size.h);
    const expected = layout.edges.map((edge) => ({ d: edgePath(layout.positions.get(edge.from)!, layout.positions.get(edge.to)!, box), className: `chronology-edge ${edge.kind}` }));
    const queries = new QueryClient();
    const canvas = (selected: string | null, lit: ReadonlySet<string> | null) => <GraphCanvas graph={graph} layout={layout} view={view} selected={selected} lit={lit} size={size} />;
    const shown = await render(canvas(null, null), queries);
    await until(() => drawnCurves(shown.container).length >= expected.length, "the curves");
    expect(drawnCurves(shown.container)).toEqual(expected);
    expect(shown.container.querySelectorAll("[data-node]")).toHaveLength(nodes.length);

    // n39's edges are among the last of the layout's, in another part than n0's
    const touching = edges.filter((e) => e.from === "n39" || e.to === "n39").length;
    await act(async () => shown.root.render(canvas("n39", new Set(["n39", ...layout.neighbours.get("n39")!]))));
    await until(() => drawnCurves(shown.container).filter((c) => c.className?.endsWith(" lit")).length === touching, "the selected node's curves lit");
    expect(drawnCurves(shown.container).map((c) => c.d)).toEqual(expected.map((c) => c.d));
    shown.unmount();
  });
});
