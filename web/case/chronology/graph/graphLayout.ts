import { graphNodeKinds, type GraphNodeKind } from "../../../api/chronology-graph";
import type { GraphEdgeView, GraphNodeView, GraphView } from "../shared/records";

// The case graph's geometry, as pure functions: nodes in four columns by
// kind, curves between the boxes, the view transform (fit, zoom about a
// point, the wheel) and each node's links. Edges naming a node that is not
// in the answer are left out of everything.

export const graphBox = { width: 196, height: 48, radius: 7 } as const;
export const graphPitch = { column: 290, row: 62 } as const;
export const graphZoom = { min: 0.3, max: 3, fitMax: 1.2, step: 1.2 } as const;
/** How far (in pixels) a press must move before it pans. */
export const dragThreshold = 4;

export interface Point {
  x: number;
  y: number;
}

export interface View {
  x: number;
  y: number;
  k: number;
}

export interface Layout {
  positions: ReadonlyMap<string, Point>;
  /** Edges whose both ends are placed. */
  edges: readonly GraphEdgeView[];
  /** Node id → the distinct nodes it shares an edge with. */
  neighbours: ReadonlyMap<string, ReadonlySet<string>>;
  /** Node id → the edges that touch it. */
  touching: ReadonlyMap<string, readonly GraphEdgeView[]>;
  width: number;
  height: number;
}

export const columnOf = (kind: GraphNodeKind): number => graphNodeKinds.indexOf(kind);

export function layoutGraph(graph: GraphView): Layout {
  const columns: GraphNodeView[][] = graphNodeKinds.map(() => []);
  for (const node of graph.nodes) columns[columnOf(node.kind)]?.push(node);
  const tallest = Math.max(1, ...columns.map((c) => c.length));
  const positions = new Map<string, Point>();
  columns.forEach((nodes, column) => {
    const start = ((tallest - nodes.length) * graphPitch.row) / 2;
    nodes.forEach((node, i) => positions.set(node.id, { x: column * graphPitch.column, y: start + i * graphPitch.row }));
  });
  const edges = graph.edges.filter((e) => positions.has(e.from) && positions.has(e.to));
  // the links are read only once a node is selected, so a large graph opens without making them
  let links: Pick<Layout, "neighbours" | "touching"> | undefined;
  const linked = () => (links ??= linksOf(edges));
  return {
    positions,
    edges,
    get neighbours() {
      return linked().neighbours;
    },
    get touching() {
      return linked().touching;
    },
    width: 3 * graphPitch.column + graphBox.width,
    height: (tallest - 1) * graphPitch.row + graphBox.height,
  };
}

/** Each node's neighbours and the edges that touch it. */
function linksOf(edges: readonly GraphEdgeView[]): Pick<Layout, "neighbours" | "touching"> {
  const neighbours = new Map<string, Set<string>>();
  const touching = new Map<string, GraphEdgeView[]>();
  const note = (id: string, other: string, edge: GraphEdgeView) => {
    let set = neighbours.get(id);
    if (!set) neighbours.set(id, (set = new Set()));
    if (other !== id) set.add(other);
    let list = touching.get(id);
    if (!list) touching.set(id, (list = []));
    list.push(edge);
  };
  for (const edge of edges) {
    note(edge.from, edge.to, edge);
    if (edge.to !== edge.from) note(edge.to, edge.from, edge);
  }
  return { neighbours, touching };
}

const clamp = (k: number, min: number, max: number) => Math.min(max, Math.max(min, k));

type Curve = readonly [Point, Point, Point, Point];

/** The points of a cubic curve split at t: the part before it and the part after. */
function split([a, b, c, d]: Curve, t: number): [Curve, Curve] {
  const at = (p: Point, q: Point): Point => ({ x: p.x + (q.x - p.x) * t, y: p.y + (q.y - p.y) * t });
  const [ab, bc, cd] = [at(a, b), at(b, c), at(c, d)];
  const [abc, bcd] = [at(ab, bc), at(bc, cd)];
  const middle = at(abc, bcd);
  return [
    [a, ab, abc, middle],
    [middle, bcd, cd, d],
  ];
}

/** The part of a curve between t0 and t1 (0 ≤ t0 ≤ t1 ≤ 1), on the same line. */
function part(curve: Curve, t0: number, t1: number): Curve {
  const before = split(curve, t1)[0];
  return t1 === 0 ? before : split(before, t0 / t1)[1];
}

/**
 * An edge's curve starts and ends level, so its height moves by 3t² − 2t³ of the way from one
 * end to the other as t goes from 0 to 1: the t at which it has gone the fraction u of the way.
 */
const parameterAt = (u: number) => 0.5 - Math.sin(Math.asin(1 - 2 * u) / 3);

/** How far past the area's top and bottom a cut edge goes on, in graph units, so that its cut ends are never seen. */
const cutMargin = 8;

const round = (v: number) => Math.round(v * 100) / 100;

/**
 * The curve of an edge: from the right edge of the node further left (the `from` node in one column) to
 * the other's left edge. With the box the area shows, only the part of the curve that passes it: in a
 * large graph, the edges between far rows cross the view as long curves, and the browser would stroke
 * each whole length only to clip it away.
 */
export function edgePath(from: Point, to: Point, box?: Box): string {
  const [start, end] = to.x < from.x ? [to, from] : [from, to];
  const x1 = start.x + graphBox.width;
  const y1 = start.y + graphBox.height / 2;
  const x2 = end.x;
  const y2 = end.y + graphBox.height / 2;
  const mid = (x1 + x2) / 2;
  const whole: Curve = [
    { x: x1, y: y1 },
    { x: mid, y: y1 },
    { x: mid, y: y2 },
    { x: x2, y: y2 },
  ];
  // the fractions of the way from the first end to the second at which the curve enters and leaves the box
  const fraction = (y: number) => clamp((y - y1) / (y2 - y1), 0, 1);
  const [top, bottom] = box && y1 !== y2 ? [fraction(box.y0 - cutMargin), fraction(box.y1 + cutMargin)] : [0, 1];
  const [u0, u1] = top < bottom ? [top, bottom] : [bottom, top];
  const [a, b, c, d] = u0 === 0 && u1 === 1 ? whole : part(whole, parameterAt(u0), parameterAt(u1));
  const point = (p: Point) => `${round(p.x)},${round(p.y)}`;
  return `M${point(a)} C${point(b)} ${point(c)} ${point(d)}`;
}

/** The view that shows the whole graph centred in a w × h area, never above 1.2. */
export function fitView(w: number, h: number, width: number, height: number): View {
  const k = clamp(Math.min(w / (width + 80), h / (height + 110)), graphZoom.min, graphZoom.fitMax);
  return { x: (w - width * k) / 2, y: (h - height * k) / 2 + 12 * k, k };
}

/** How near (in pixels) a node kept in view may come to the area's edge. */
const keptMargin = 16;

/** The shift along one axis that brings [start, start + length] inside [margin, size − margin]; a span too long for it starts at the margin. */
function shiftInto(start: number, length: number, size: number): number {
  if (start < keptMargin) return keptMargin - start;
  const over = start + length - (size - keptMargin);
  return over > 0 ? -Math.min(over, start - keptMargin) : 0;
}

/** The view panned by the least amount that shows a node's box in a w × h area, at the same scale; the same view when it is already shown. */
export function keepInView(view: View, at: Point, w: number, h: number): View {
  const dx = shiftInto(view.x + at.x * view.k, graphBox.width * view.k, w);
  const dy = shiftInto(view.y + at.y * view.k, graphBox.height * view.k, h);
  return dx === 0 && dy === 0 ? view : { ...view, x: view.x + dx, y: view.y + dy };
}

/** Zooms by `factor` about (cx, cy), keeping the point under it in place. */
export function zoomAt(view: View, cx: number, cy: number, factor: number): View {
  const k = clamp(view.k * factor, graphZoom.min, graphZoom.max);
  return { x: cx - ((cx - view.x) * k) / view.k, y: cy - ((cy - view.y) * k) / view.k, k };
}

/** What a wheel movement does: zoom by a factor about the pointer, or pan by the horizontal delta. */
export function wheelAction(deltaX: number, deltaY: number, control: boolean): { zoom: number } | { pan: number } {
  if (control) return { zoom: Math.exp(-deltaY * 0.01) };
  if (Math.abs(deltaY) >= Math.abs(deltaX)) return { zoom: Math.exp(-deltaY * 0.0018) };
  return { pan: -deltaX };
}

export interface Box {
  x0: number;
  y0: number;
  x1: number;
  y1: number;
}

/** The part of the graph a w × h area shows through the view, in graph units. */
export const visibleBox = (view: View, w: number, h: number): Box => ({ x0: (0 - view.x) / view.k, y0: (0 - view.y) / view.k, x1: (w - view.x) / view.k, y1: (h - view.y) / view.k });

/** Whether a node's box lies at least partly in the box. */
export const nodeInBox = (at: Point, box: Box): boolean =>
  at.x + graphBox.width >= box.x0 && at.x <= box.x1 && at.y + graphBox.height >= box.y0 && at.y <= box.y1;

/** Whether an edge's curve may cross the box (its ends' bounding box meets it). */
export const edgeInBox = (from: Point, to: Point, box: Box): boolean =>
  Math.max(from.x, to.x) + graphBox.width >= box.x0 &&
  Math.min(from.x, to.x) <= box.x1 &&
  Math.max(from.y, to.y) + graphBox.height >= box.y0 &&
  Math.min(from.y, to.y) <= box.y1;

/** Whether a pointer that moved (dx, dy) from its press has become a drag. */
export const isDrag = (dx: number, dy: number): boolean => Math.hypot(dx, dy) >= dragThreshold;

/** The nodes drawn at full strength: the selected node and its neighbours, or the nodes matching the filter; null when none is dimmed. */
export function litNodes(graph: GraphView, layout: Layout, selected: string | null, matches: (node: GraphNodeView) => boolean, filtering: boolean): ReadonlySet<string> | null {
  if (selected && layout.positions.has(selected)) return new Set([selected, ...(layout.neighbours.get(selected) ?? [])]);
  if (!filtering) return null;
  return new Set(graph.nodes.filter(matches).map((n) => n.id));
}

export interface NodeLink {
  edge: GraphEdgeView;
  other: GraphNodeView;
}

export interface NodeLinks {
  supports: NodeLink[];
  context: NodeLink[];
  against: NodeLink[];
  /** Edges touching the node whose other end exists. */
  total: number;
}

/** The links of a node for its inspector, each group ordered by the other node's column. */
export function nodeLinks(graph: GraphView, layout: Layout, id: string): NodeLinks {
  const byId = new Map(graph.nodes.map((n) => [n.id, n]));
  const links = (layout.touching.get(id) ?? []).flatMap((edge) => {
    const other = byId.get(edge.from === id ? edge.to : edge.from);
    return other ? [{ edge, other }] : [];
  });
  links.sort((a, b) => columnOf(a.other.kind) - columnOf(b.other.kind));
  return {
    supports: links.filter((l) => l.edge.kind === "SUPPORTS" || l.edge.kind === "CORROBORATES"),
    context: links.filter((l) => l.edge.kind === "CONTEXT"),
    against: links.filter((l) => l.edge.kind === "CONTRADICTS"),
    total: links.length,
  };
}
