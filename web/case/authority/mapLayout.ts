import type { AuthorityWeight, MapEdge, MapNode } from "../../api/authority";

// The citation map's drawing: one lane per court on a time axis, nodes in
// order of year and title, labels alternating below and above in a lane
// (cut where they would run into the next label on their side), and curved
// arrows from citing to cited decisions.

export const mapConstants = {
  width: 1000,
  laneHeight: 140,
  top: 10,
  left: 110,
  right: 70,
  radius: 9,
  bigRadius: 11,
  labelAbove: 18,
  labelBelow: 28,
  yearAbove: 34,
  yearBelow: 44,
  arrowStart: 10,
  arrowEnd: 12,
  /** An upper estimate of one character's width in the 12-unit label font, whatever font the system gives it. */
  labelChar: 7.2,
  /** The least space between two labels on one side of a lane. */
  labelGap: 8,
} as const;

const rankedCourts = ["Colo.", "Colo. App."];
const noCourt = "—";

export interface PlacedNode {
  node: MapNode;
  x: number;
  y: number;
  lane: number;
  labelBelow: boolean;
  /** The title as drawn: cut with "…" to its room, empty when not even a letter fits. */
  label: string;
  /** Whether the year fits under or over the node. */
  year: boolean;
  /** A controlling decision of the highest court. */
  big: boolean;
}

export interface PlacedEdge {
  edge: MapEdge;
  path: string;
}

export interface MapLayout {
  lanes: string[];
  nodes: PlacedNode[];
  edges: PlacedEdge[];
  height: number;
}

/** The lanes: distinct courts in order of first appearance, then the ranked courts first. */
export function mapLanes(nodes: readonly MapNode[]): string[] {
  const seen: string[] = [];
  for (const n of nodes) {
    const court = n.court ?? noCourt;
    if (!seen.includes(court)) seen.push(court);
  }
  const rank = (court: string) => {
    const at = rankedCourts.indexOf(court);
    return at < 0 ? rankedCourts.length : at;
  };
  return seen.map((court, order) => ({ court, order })).sort((a, b) => rank(a.court) - rank(b.court) || a.order - b.order).map((l) => l.court);
}

const isBig = (n: MapNode, weight: AuthorityWeight = n.weight) => weight === "controlling" && n.court === rankedCourts[0];

const labelWidth = (text: string) => [...text].length * mapConstants.labelChar;

/** The title cut with "…" to fit `room` units (by the estimated width); empty when not even one letter and "…" fit. */
export function fitLabel(title: string, room: number): string {
  if (labelWidth(title) <= room) return title;
  const keep = Math.floor(room / mapConstants.labelChar) - 1;
  return keep < 1 ? "" : `${[...title].slice(0, keep).join("").trimEnd()}…`;
}

/**
 * How wide each label may be, centred on its node: inside the drawing, and reaching at most halfway
 * to the nearest label on its line (the same side of the same lane) less half the gap, so two labels
 * of a line never meet. Labels on the other side sit on another line.
 */
function labelRooms(placed: readonly { x: number; lane: number; labelBelow: boolean }[]): number[] {
  const c = mapConstants;
  const rooms = placed.map((p) => 2 * Math.min(p.x, c.width - p.x) - c.labelGap);
  const previous = new Map<string, number>();
  placed.forEach((p, i) => {
    const line = `${p.lane} ${p.labelBelow}`;
    const before = previous.get(line);
    if (before !== undefined) {
      const room = p.x - placed[before]!.x - c.labelGap;
      rooms[i] = Math.min(rooms[i]!, room);
      rooms[before] = Math.min(rooms[before]!, room);
    }
    previous.set(line, i);
  });
  return rooms;
}

export function layoutMap(nodes: readonly MapNode[], edges: readonly MapEdge[]): MapLayout {
  const c = mapConstants;
  const lanes = mapLanes(nodes);
  const ordered = [...nodes].sort((a, b) => (a.year ?? 0) - (b.year ?? 0) || a.title.localeCompare(b.title));
  const step = (c.width - c.left - c.right) / Math.max(1, ordered.length - 1);
  const perLane = new Map<number, number>();
  const spots = ordered.map((node, i) => {
    const lane = lanes.indexOf(node.court ?? noCourt);
    const inLane = perLane.get(lane) ?? 0;
    perLane.set(lane, inLane + 1);
    return { node, x: 130 + i * step * 0.96, y: c.top + lane * c.laneHeight + c.laneHeight / 2, lane, labelBelow: inLane % 2 === 0 };
  });
  const rooms = labelRooms(spots);
  const placed = spots.map((spot, i): PlacedNode => {
    const room = rooms[i]!;
    return { ...spot, label: fitLabel(spot.node.title, room), year: spot.node.year !== null && labelWidth(String(spot.node.year)) <= room, big: isBig(spot.node) };
  });
  const byId = new Map(placed.map((p) => [p.node.id, p]));
  const curves = edges.flatMap((edge): PlacedEdge[] => {
    const from = byId.get(edge.from);
    const to = byId.get(edge.to);
    // An edge onto itself or to a node that is not drawn has no direction to point in.
    if (!from || !to || from === to) return [];
    const dx = to.x - from.x;
    const dy = to.y - from.y;
    const length = Math.hypot(dx, dy);
    if (length === 0) return [];
    const ux = dx / length;
    const uy = dy / length;
    const sx = from.x + c.arrowStart * ux;
    const sy = from.y + c.arrowStart * uy;
    const ex = to.x - c.arrowEnd * ux;
    const ey = to.y - c.arrowEnd * uy;
    const k = from.y === to.y ? 0.4 : 0.1;
    const qx = (sx + ex) / 2 - dy * 0.18;
    const qy = (sy + ey) / 2 + dx * 0.18 * k;
    return [{ edge, path: `M ${round(sx)} ${round(sy)} Q ${round(qx)} ${round(qy)} ${round(ex)} ${round(ey)}` }];
  });
  return { lanes, nodes: placed, edges: curves, height: c.top + lanes.length * c.laneHeight + 20 };
}

const round = (n: number) => Math.round(n * 100) / 100;
