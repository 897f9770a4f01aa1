import { useQuery } from "@tanstack/react-query";
import { Maximize, ZoomIn, ZoomOut } from "lucide-react";
import { useCallback, useDeferredValue, useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent, type SetStateAction } from "react";
import { graphNodeKinds } from "../../../api/chronology-graph";
import type { ListViewProps } from "../../../shell/frame/viewContext";
import { matchesFilter } from "../../../shell/kit/format";
import { graphQueries } from "../shared/queries";
import type { GraphNodeView } from "../shared/records";
import { SectionFrame } from "../shared/SectionFrame";
import { chronologyTexts, graphKindNames, graphTexts } from "../shared/texts";
import { GraphCanvas } from "./GraphCanvas";
import { GraphInspector } from "./GraphInspector";
import { fitView, graphZoom, keepInView, layoutGraph, litNodes, nodeLinks, wheelAction, zoomAt, type View } from "./graphLayout";
import { useGraphFreshness } from "./useGraphFreshness";
import { nodeUnder, useGraphPointer } from "./useGraphPointer";

// The case graph: people, evidence, facts and counts in four columns, with
// pan and zoom (Ctrl+wheel or pinch about the pointer), selection with its
// neighbourhood, and the inspector of the selected node.

function Legend() {
  return (
    <div className="chronology-legend">
      {graphNodeKinds.map((kind) => (
        <span key={kind}>
          <span className={`swatch ${kind}`} />
          {graphKindNames[kind]}
        </span>
      ))}
      <span>
        <span className="line" />
        {graphTexts.supports}
      </span>
      <span>
        <span className="line against" />
        {graphTexts.cutsAgainst}
      </span>
    </div>
  );
}

export function GraphSection({ ctx }: ListViewProps) {
  const { matterId } = ctx;
  const query = useQuery(graphQueries.list(matterId));
  useGraphFreshness(matterId);
  // A big answer is laid out and drawn in the background, the section saying it is loading meanwhile,
  // so that the window goes on answering; a later answer replaces the graph as soon as it is drawn.
  const answer = useDeferredValue(query.data);
  const loading = query.isPending || (answer === undefined && query.data !== undefined);
  const graph = useMemo(() => answer ?? { nodes: [], edges: [] }, [answer]);
  const layout = useMemo(() => layoutGraph(graph), [graph]);
  const [selected, setSelected] = useState<string | null>(null);
  const [filter, setFilter] = useState("");
  const [view, setView] = useState<View>({ x: 40, y: 40, k: 1 });
  const [size, setSize] = useState<{ w: number; h: number } | null>(null);
  // The area size the view was last made for (null before the first fit), which is the size the
  // graph is drawn for, so that no curve is cut for a view about to be replaced; and whether the
  // view is still a fit: any zoom or pan of the user's makes it theirs until "Fit to Window".
  const [madeFor, setMadeFor] = useState<{ w: number; h: number } | null>(null);
  const automatic = useRef(true);
  const moveView = useCallback((update: SetStateAction<View>) => {
    automatic.current = false;
    setView(update);
  }, []);
  // the drawing area is mounted only once there is a graph, so its element is state
  const [area, setArea] = useState<HTMLDivElement | null>(null);

  useLayoutEffect(() => {
    if (!area) return;
    // the observer's first call reports the size just measured: the same size keeps its object, so nothing is cut again
    const measure = () => {
      const [w, h] = [area.clientWidth, area.clientHeight];
      if (w > 0) setSize((s) => (s?.w === w && s.h === h ? s : { w, h }));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(area);
    return () => observer.disconnect();
  }, [area]);

  const byId = useMemo(() => new Map(graph.nodes.map((n) => [n.id, n])), [graph]);
  const node = selected ? byId.get(selected) : undefined;
  const selectedAt = node ? layout.positions.get(node.id) : undefined;

  const fit = () => {
    if (!size) return;
    automatic.current = true;
    setView(fitView(size.w, size.h, layout.width, layout.height));
  };
  // The first fit, and the area changing size (the inspector opening or closing, the window
  // resized): a view that is still a fit is fitted again, so every column stays in sight; a view
  // the user zoomed or panned stays theirs, moved only as far as keeps the selected node in sight.
  // Data changes alone keep the view as it is.
  useLayoutEffect(() => {
    if (!size || !answer || graph.nodes.length === 0) return;
    if (madeFor && madeFor.w === size.w && madeFor.h === size.h) return;
    setMadeFor(size);
    if (!madeFor || automatic.current) setView(fitView(size.w, size.h, layout.width, layout.height));
    else if (selectedAt) setView((v) => keepInView(v, selectedAt, size.w, size.h));
  }, [size, madeFor, answer, graph.nodes.length, layout, selectedAt]);

  // The page never scrolls from the wheel over the graph, so the listener cannot be passive.
  useEffect(() => {
    if (!area) return;
    const onWheel = (event: WheelEvent) => {
      event.preventDefault();
      const box = area.getBoundingClientRect();
      const action = wheelAction(event.deltaX, event.deltaY, event.ctrlKey || event.metaKey);
      moveView((v) => ("zoom" in action ? zoomAt(v, event.clientX - box.left, event.clientY - box.top, action.zoom) : { ...v, x: v.x + action.pan }));
    };
    area.addEventListener("wheel", onWheel, { passive: false });
    return () => area.removeEventListener("wheel", onWheel);
  }, [area, moveView]);

  const lit = useMemo(() => litNodes(graph, layout, node ? node.id : null, (n) => matchesFilter(filter, n.label, n.sublabel), filter.trim() !== ""), [graph, layout, node, filter]);

  const open = (n: GraphNodeView) => ctx.openItem(n.ref.kind, n.ref.id, n.label);
  const pointer = useGraphPointer(area, view, moveView, setSelected);
  const zoomBy = (factor: number) => size && moveView((v) => zoomAt(v, size.w / 2, size.h / 2, factor));

  // The arrows choose a node as a press does, one after another down each column and on to the next
  // (the layout's order), brought into sight; the status line names it for a screen reader.
  const order = useMemo(() => [...layout.positions.keys()], [layout]);
  const step = (key: string): string | undefined => {
    const at = node ? order.indexOf(node.id) : -1;
    if (key === "Home") return order[0];
    if (key === "End") return order.at(-1);
    if (key === "ArrowDown") return order[at < 0 ? 0 : Math.min(order.length - 1, at + 1)];
    if (key === "ArrowUp") return order[at < 0 ? 0 : Math.max(0, at - 1)];
    return undefined;
  };
  const onKey = (event: KeyboardEvent) => {
    const next = step(event.key);
    if (next !== undefined) {
      setSelected(next);
      const at = layout.positions.get(next);
      if (at && size) setView((v) => keepInView(v, at, size.w, size.h));
    } else if (event.key === "Escape") setSelected(null);
    else if (event.key === "Enter" && node) open(node);
    else if (event.key === "=" || event.key === "+") zoomBy(graphZoom.step);
    else if (event.key === "-") zoomBy(1 / graphZoom.step);
    else if (event.key === "0") fit();
    else return;
    event.preventDefault();
  };

  const status = node ? graphTexts.selectedStatus(node.label, layout.neighbours.get(node.id)?.size ?? 0) : graphTexts.status(layout.positions.size, layout.edges.length);

  const toolbar = (
    <>
      <button type="button" className="icon-btn" aria-label={graphTexts.zoomOut} title={graphTexts.zoomOut} onClick={() => zoomBy(1 / graphZoom.step)}>
        <ZoomOut className="i" />
      </button>
      <span className="chronology-zoom">{Math.round(view.k * 100)}%</span>
      <button type="button" className="icon-btn" aria-label={graphTexts.zoomIn} title={graphTexts.zoomIn} onClick={() => zoomBy(graphZoom.step)}>
        <ZoomIn className="i" />
      </button>
      <button type="button" className="icon-btn" aria-label={graphTexts.fit} title={graphTexts.fit} onClick={fit}>
        <Maximize className="i" />
      </button>
    </>
  );

  const body = loading ? (
    <div className="grid-state">{chronologyTexts.loading}</div>
  ) : graph.nodes.length === 0 ? (
    <div className="grid-state empty">{graphTexts.nothing}</div>
  ) : (
    <div
      ref={setArea}
      className={pointer.panning ? "chronology-graph panning" : "chronology-graph"}
      tabIndex={0}
      role="application"
      aria-label={graphTexts.area}
      onPointerDown={pointer.onPointerDown}
      onPointerMove={pointer.onPointerMove}
      onPointerUp={pointer.onPointerUp}
      onPointerCancel={pointer.onPointerCancel}
      onDoubleClick={(event) => {
        const hit = byId.get(nodeUnder(event.target) ?? "");
        if (hit) open(hit);
      }}
      onKeyDown={onKey}
    >
      <GraphCanvas graph={graph} layout={layout} view={view} selected={node ? node.id : null} lit={lit} size={madeFor} />
      <Legend />
    </div>
  );

  return (
    <SectionFrame
      ctx={ctx}
      title={graphTexts.title}
      total={layout.positions.size}
      extra={toolbar}
      filter={filter}
      onFilter={setFilter}
      status={status}
      body={body}
      inspector={node ? <GraphInspector node={node} links={nodeLinks(graph, layout, node.id)} open={() => open(node)} pick={setSelected} /> : null}
    />
  );
}
