import { describe, expect, test } from "vitest";
import type { CaseGraph } from "../../../api/chronology-graph";
import { graphView, type GraphNodeView } from "../shared/records";
import { edgeRuns } from "./edgeRuns";
import { edgeInBox, edgePath, fitView, keepInView, nodeInBox, visibleBox, isDrag, layoutGraph, litNodes, nodeLinks, wheelAction, zoomAt } from "./graphLayout";

const node = (id: string, kind: GraphNodeView["kind"], label = id, sublabel: string | null = null): CaseGraph["nodes"][number] => ({
  id,
  kind,
  label,
  sublabel,
  ref: { kind: kind === "PERSON" ? "witness" : kind === "COUNT" ? "count" : kind === "FACT" ? "fact" : "evidence", id: id.slice(2) },
});

describe("layout", () => {
  test("a graph of counts only is one column from the top at x = 870", () => {
    const layout = layoutGraph(graphView({ nodes: [node("c:1", "COUNT"), node("c:2", "COUNT")], edges: [] }));
    expect([...layout.positions.values()]).toEqual([
      { x: 870, y: 0 },
      { x: 870, y: 62 },
    ]);
    expect([layout.width, layout.height]).toEqual([1066, 110]);
  });

  test("columns of 1 and 5 centre the single node at y = 124", () => {
    const people = ["a", "b", "c", "d", "e"].map((s) => node(`p:${s}`, "PERSON"));
    const layout = layoutGraph(graphView({ nodes: [...people, node("f:f1", "FACT")], edges: [] }));
    expect(layout.positions.get("f:f1")).toEqual({ x: 580, y: 124 });
    expect(layout.positions.get("p:e")).toEqual({ x: 0, y: 248 });
  });

  test("an empty graph measures one row", () => {
    const layout = layoutGraph({ nodes: [], edges: [] });
    expect(layout.height).toBe(48);
  });

  test("an edge naming a missing node is left out of edges, links and counts", () => {
    const graph = graphView({
      nodes: [node("p:a", "PERSON", "Ann"), node("f:f1", "FACT", "F1"), node("c:1", "COUNT")],
      edges: [
        { from: "p:a", to: "f:f1", relation: "SUPPORTS", label: null },
        { from: "p:a", to: "f:gone", relation: "CONTRADICTS", label: null },
        { from: "f:f1", to: "c:1", relation: "CONTRADICTS", label: "p. 3" },
        { from: "e:gone", to: "c:1", relation: "CONTEXT", label: null },
      ],
    });
    const layout = layoutGraph(graph);
    expect(layout.edges).toHaveLength(2);
    expect([...layout.neighbours.get("p:a")!]).toEqual(["f:f1"]);
    const links = nodeLinks(graph, layout, "f:f1");
    expect(links.total).toBe(2);
    expect(links.supports.map((l) => l.other.id)).toEqual(["p:a"]);
    expect(links.against.map((l) => l.other.id)).toEqual(["c:1"]);
    expect(nodeLinks(graph, layout, "c:1").context).toEqual([]);
    expect(litNodes(graph, layout, "p:a", () => true, false)).toEqual(new Set(["p:a", "f:f1"]));
    expect(litNodes(graph, layout, null, (n) => n.label === "Ann", true)).toEqual(new Set(["p:a"]));
    expect(litNodes(graph, layout, null, () => true, false)).toBeNull();
  });

  test("counts and facts are relabelled", () => {
    const graph = graphView({ nodes: [node("c:4", "COUNT", "whatever"), node("c:12", "COUNT"), node("f:f7", "FACT", "F-7")], edges: [] });
    expect(graph.nodes.map((n) => n.label)).toEqual(["Count IV", "Count 12", "Fact 7"]);
  });
});

describe("drawing and the view", () => {
  test("an edge runs from the node further left, right edge to left edge", () => {
    expect(edgePath({ x: 580, y: 62 }, { x: 0, y: 0 })).toBe("M196,24 C388,24 388,86 580,86");
    expect(edgePath({ x: 290, y: 0 }, { x: 290, y: 124 })).toBe("M486,24 C388,24 388,148 290,148");
  });

  // The points of a path "M x,y C x,y x,y x,y", and the point of such a curve at t.
  const points = (d: string) => d.match(/-?[\d.]+,-?[\d.]+/g)!.map((p) => p.split(",").map(Number) as [number, number]);
  const on = (curve: [number, number][], t: number) =>
    [0, 1].map((axis) => {
      const [a, b, c, d] = curve.map((p) => p[axis]!);
      return (1 - t) ** 3 * a! + 3 * (1 - t) ** 2 * t * b! + 3 * (1 - t) * t ** 2 * c! + t ** 3 * d!;
    }) as [number, number];
  /** The x of the whole curve where it passes the height y: its height only ever goes one way. */
  const xAt = (curve: [number, number][], y: number) => {
    let [lo, hi] = [0, 1];
    const rising = curve[3]![1] > curve[0]![1];
    for (let i = 0; i < 60; i += 1) {
      const mid = (lo + hi) / 2;
      if (on(curve, mid)[1] < y === rising) lo = mid;
      else hi = mid;
    }
    return on(curve, lo)[0];
  };

  test.each([
    ["down, across three columns", { x: 0, y: 0 }, { x: 870, y: 60_000 }],
    ["up, between neighbouring columns", { x: 290, y: 40_000 }, { x: 580, y: 0 }],
    ["down, within a column", { x: 290, y: 0 }, { x: 290, y: 9_000 }],
  ])("an edge crossing the view from far away (%s) is drawn from just above the view to just below it, on the same curve", (_, from, to) => {
    const box = { x0: -100, y0: 3_000, x1: 1_200, y1: 5_000 };
    const whole = points(edgePath(from, to));
    const cut = points(edgePath(from, to, box));
    const ends = [cut[0]![1], cut[3]![1]].sort((a, b) => a - b);
    expect(ends[0]).toBeCloseTo(box.y0 - 8, 1);
    expect(ends[1]).toBeCloseTo(box.y1 + 8, 1);
    for (const t of [0, 0.25, 0.5, 0.75, 1]) {
      const [x, y] = on(cut, t);
      expect(x).toBeCloseTo(xAt(whole, y), 1);
    }
  });

  test("an edge that the view holds whole, or one it holds only the end of, keeps that end where it was", () => {
    const box = { x0: 0, y0: -100, x1: 1_200, y1: 1_000 };
    expect(edgePath({ x: 580, y: 62 }, { x: 0, y: 0 }, box)).toBe("M196,24 C388,24 388,86 580,86");
    const whole = points(edgePath({ x: 0, y: 0 }, { x: 290, y: 20_000 }));
    const cut = points(edgePath({ x: 0, y: 0 }, { x: 290, y: 20_000 }, box));
    expect(cut[0]).toEqual(whole[0]);
    expect(cut[3]![1]).toBeCloseTo(1_008, 1);
  });

  test("fitting centres the graph and never zooms past 1.2", () => {
    expect(fitView(4000, 4000, 1066, 110)).toEqual({ k: 1.2, x: (4000 - 1066 * 1.2) / 2, y: (4000 - 110 * 1.2) / 2 + 12 * 1.2 });
    expect(fitView(100, 100, 1066, 2000).k).toBe(0.3);
  });

  test("zooming keeps the point under the pointer in place, within 0.3 and 3", () => {
    const view = { x: 40, y: -20, k: 0.8 };
    const after = zoomAt(view, 300, 200, 1.2);
    const graphPoint = (v: typeof view) => [(300 - v.x) / v.k, (200 - v.y) / v.k];
    expect(graphPoint(after)[0]).toBeCloseTo(graphPoint(view)[0]!, 9);
    expect(graphPoint(after)[1]).toBeCloseTo(graphPoint(view)[1]!, 9);
    expect(zoomAt(view, 0, 0, 100).k).toBe(3);
    expect(zoomAt(view, 0, 0, 0.01).k).toBe(0.3);
  });

  // A 500 × 300 area; node boxes are 196 × 48 graph units and keep 16 pixels from the edges.
  test.each([
    ["a node far right comes in just past the right edge", { x: 0, y: 0, k: 1 }, { x: 400, y: 100 }, 500, { x: -112, y: 0 }],
    ["a node left of the area comes in at the left edge", { x: 0, y: 0, k: 1 }, { x: -50, y: 100 }, 500, { x: 66, y: 0 }],
    ["a node below comes up to the bottom edge", { x: 0, y: 0, k: 1 }, { x: 100, y: 280 }, 500, { x: 0, y: -44 }],
    ["a box wider than the area starts at the left edge", { x: 0, y: 0, k: 1 }, { x: 100, y: 100 }, 150, { x: -84, y: 0 }],
    ["the scale counts, and stays", { x: 0, y: 0, k: 0.5 }, { x: 800, y: 0 }, 500, { x: -14, y: 16 }],
  ])("keeping a node in view: %s", (_, view, at, w, moved) => {
    expect(keepInView(view, at, w, 300)).toEqual({ ...moved, k: view.k });
  });

  test("keeping a node in view that is already shown leaves the view as it is", () => {
    const view = { x: 0, y: 0, k: 1 };
    expect(keepInView(view, { x: 100, y: 100 }, 500, 300)).toBe(view);
  });

  test("the wheel zooms faster with Control held, and pans sideways otherwise", () => {
    const fast = wheelAction(0, -10, true) as { zoom: number };
    const slow = wheelAction(0, -10, false) as { zoom: number };
    const ratio = Math.log(fast.zoom) / Math.log(slow.zoom);
    expect(ratio).toBeGreaterThan(5);
    expect(ratio).toBeLessThan(6);
    expect(wheelAction(30, 5, false)).toEqual({ pan: -30 });
  });

  test("only what the area shows is drawn", () => {
    const box = visibleBox({ x: -290, y: 0, k: 0.5 }, 400, 100);
    expect(box).toEqual({ x0: 580, y0: 0, x1: 1380, y1: 200 });
    expect(nodeInBox({ x: 580, y: 150 }, box)).toBe(true);
    expect(nodeInBox({ x: 290, y: 0 }, box)).toBe(false);
    expect(nodeInBox({ x: 580, y: 210 }, box)).toBe(false);
    expect(edgeInBox({ x: 0, y: 0 }, { x: 870, y: 5000 }, box)).toBe(true);
    expect(edgeInBox({ x: 0, y: 0 }, { x: 290, y: 62 }, box)).toBe(false);
  });

  // Four curves in order: a supports b, a contradicts c, b supports d, c supports d.
  const edge = (from: string, to: string, kind: "SUPPORTS" | "CONTRADICTS" = "SUPPORTS") => ({ edge: { from, to, kind, label: null }, d: `M${from} ${to}` });
  const curves = [edge("a", "b"), edge("a", "c", "CONTRADICTS"), edge("b", "d"), edge("c", "d")];
  const plain = "chronology-edge SUPPORTS";
  test.each([
    ["nothing selected or filtered: alike neighbours share a path, in order", null, null, [[0, plain, 0.9, "Ma b"], [1, "chronology-edge CONTRADICTS", 0.9, "Ma c"], [2, plain, 0.9, "Mb d Mc d"]]],
    ["a filter that matches nothing dims them all", null, [], [[0, plain, 0.12, "Ma b"], [1, "chronology-edge CONTRADICTS", 0.12, "Ma c"], [2, plain, 0.12, "Mb d Mc d"]]],
    ["d selected: its edges are lit, the rest dimmed", "d", ["d", "b", "c"], [[0, plain, 0.12, "Ma b"], [1, "chronology-edge CONTRADICTS", 0.12, "Ma c"], [2, `${plain} lit`, 0.9, "Mb d Mc d"]]],
    ["b selected: a run breaks where a lit edge comes between", "b", ["b", "a", "d"], [[0, `${plain} lit`, 0.9, "Ma b"], [1, "chronology-edge CONTRADICTS", 0.12, "Ma c"], [2, `${plain} lit`, 0.9, "Mb d"], [3, plain, 0.12, "Mc d"]]],
  ])("edges are drawn in runs: %s", (_, selected, lit, runs) => {
    expect(edgeRuns(curves, selected, lit && new Set(lit))).toEqual(runs.map(([at, className, strokeOpacity, d]) => ({ at, className, strokeOpacity, d })));
  });

  test.each([
    [3, 0, false],
    [0, 3.9, false],
    [4, 0, true],
    [3, 3, true],
  ])("a move of (%d, %d) drags: %s", (dx, dy, drag) => {
    expect(isDrag(dx, dy)).toBe(drag);
  });
});
