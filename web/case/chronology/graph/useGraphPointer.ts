import { useRef, useState, type Dispatch, type PointerEvent, type SetStateAction } from "react";
import { isDrag, zoomAt, type View } from "./graphLayout";

// The graph's pointer: a press that moves 4 pixels or more pans (with the
// pointer captured), one that does not selects what it was on; two fingers
// pinch, zooming about their midpoint.

interface Press {
  x: number;
  y: number;
  view: View;
  node: string | null;
  dragging: boolean;
}

/** The node id of the box under an event's target, if any. */
export const nodeUnder = (target: EventTarget | null): string | null =>
  target instanceof Element ? (target.closest("[data-node]")?.getAttribute("data-node") ?? null) : null;

const distance = (a: { x: number; y: number }, b: { x: number; y: number }) => Math.hypot(a.x - b.x, a.y - b.y);

export function useGraphPointer(area: HTMLElement | null, view: View, setView: Dispatch<SetStateAction<View>>, select: (node: string | null) => void) {
  const [panning, setPanning] = useState(false);
  const press = useRef<Press | null>(null);
  const fingers = useRef(new Map<number, { x: number; y: number }>());
  const spread = useRef<number | null>(null);

  const end = (event: PointerEvent) => {
    fingers.current.delete(event.pointerId);
    if (fingers.current.size < 2) spread.current = null;
    if (area?.hasPointerCapture(event.pointerId)) area.releasePointerCapture(event.pointerId);
  };

  return {
    panning,
    onPointerDown: (event: PointerEvent) => {
      if (event.pointerType === "touch") fingers.current.set(event.pointerId, { x: event.clientX, y: event.clientY });
      if (fingers.current.size === 2) {
        const [a, b] = [...fingers.current.values()];
        spread.current = distance(a!, b!);
        press.current = null;
        return;
      }
      if (event.button !== 0) return;
      press.current = { x: event.clientX, y: event.clientY, view, node: nodeUnder(event.target), dragging: false };
    },
    onPointerMove: (event: PointerEvent) => {
      if (fingers.current.has(event.pointerId)) fingers.current.set(event.pointerId, { x: event.clientX, y: event.clientY });
      if (spread.current !== null && fingers.current.size === 2 && area) {
        const [a, b] = [...fingers.current.values()];
        const now = distance(a!, b!);
        const box = area.getBoundingClientRect();
        const factor = now / spread.current;
        spread.current = now;
        setView((v) => zoomAt(v, (a!.x + b!.x) / 2 - box.left, (a!.y + b!.y) / 2 - box.top, factor));
        return;
      }
      const p = press.current;
      if (!p) return;
      const dx = event.clientX - p.x;
      const dy = event.clientY - p.y;
      if (!p.dragging && isDrag(dx, dy)) {
        p.dragging = true;
        setPanning(true);
        area?.setPointerCapture(event.pointerId);
      }
      if (p.dragging) setView({ ...p.view, x: p.view.x + dx, y: p.view.y + dy });
    },
    onPointerUp: (event: PointerEvent) => {
      const p = press.current;
      press.current = null;
      end(event);
      if (!p) return;
      if (p.dragging) setPanning(false);
      else select(p.node);
    },
    onPointerCancel: (event: PointerEvent) => {
      press.current = null;
      setPanning(false);
      end(event);
    },
  };
}
