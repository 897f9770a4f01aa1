import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import "../case/chronology/chronology.css";
import { timelineQueries } from "../case/chronology/shared/queries";
import { filterTimeline, prepareTimeline } from "../case/chronology/timeline/timelineDisplay";
import { TimelineSection } from "../case/chronology/timeline/TimelineSection";
import type { ViewContext } from "../shell/frame/viewContext";
import { timelineEvents } from "./timelineEvents";

// The timeline section over a made-up timeline of `count` events, for the
// timeline's benchmark and browser tests ("?bench=timeline&rows=n"). Its
// answer arrives once the page has drawn its first frame; the page records
// how long the events took to show and the longest wait between two frames
// meanwhile, and offers keystrokes and selections that answer how long each
// took until it was drawn.

declare global {
  interface Window {
    timelineBench?: TimelineBenchPage;
  }
}

interface TimelineBenchPage {
  /** Milliseconds from the answer to the first frame painted with events, and the longest gap between two frames meanwhile. */
  opened: { first: number; longestGap: number };
  /** One keystroke at a time: the filter gains the key, or loses its last one; milliseconds until the list was drawn anew. */
  key(key: string | "Backspace"): Promise<number>;
  /** A press on the nth event drawn; milliseconds until it and the inspector were drawn selected. */
  select(nth: number): Promise<number>;
}

const matterId = "bench";
const quiet = () => undefined;
const ctx: ViewContext = {
  matterId,
  openArea: quiet,
  openItem: quiet,
  openWindow: quiet,
  quickLook: quiet,
  inspector: true,
  toggleInspector: quiet,
  setStatus: quiet,
  can: () => true,
  readOnly: false,
  askAi: quiet,
};

const frame = () => new Promise<number>((done) => requestAnimationFrame(done));
/** Resolves at the first frame at which the condition holds, once that frame has been painted. */
async function drawn(condition: () => boolean): Promise<void> {
  while (!condition()) await frame();
  await frame();
}
/** The events the list says it holds: its options' set size, or none when it shows its empty state. */
const listed = () => Number(document.querySelector('[role="option"]')?.getAttribute("aria-setsize") ?? 0);

export function TimelineBench({ count }: { count: number }) {
  // nothing is fetched: the answer is put in at once when the page is ready
  const [client] = useState(() => new QueryClient({ defaultOptions: { queries: { enabled: false, staleTime: Infinity } } }));

  useEffect(() => {
    const events = timelineEvents(count);
    const timeline = prepareTimeline(events);
    let gone = false;
    void frame().then(async () => {
      if (gone) return;
      const start = performance.now();
      let last = start;
      let longestGap = 0;
      const gaps = (now: number) => {
        longestGap = Math.max(longestGap, now - last);
        last = now;
        return now;
      };
      client.setQueryData(timelineQueries.list(matterId).queryKey, { items: events, total: events.length });
      while (!document.querySelector(".chronology-event")) gaps(await frame());
      const first = gaps(await frame()) - start;
      // a few frames more: what the first frame measured may move the rows once
      for (let i = 0; i < 5; i += 1) gaps(await frame());
      const field = document.querySelector<HTMLInputElement>(".toolbar .field input")!;
      const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!;
      window.timelineBench = {
        opened: { first, longestGap },
        key: async (key) => {
          const text = key === "Backspace" ? field.value.slice(0, -1) : field.value + key;
          const expected = filterTimeline(timeline, text, false).byDate.length;
          const at = performance.now();
          setValue.call(field, text);
          field.dispatchEvent(new Event("input", { bubbles: true }));
          await drawn(() => listed() === expected);
          return performance.now() - at;
        },
        select: async (nth) => {
          const option = document.querySelectorAll<HTMLElement>('[role="option"]')[nth]!;
          const title = option.querySelector(".chronology-title span")!.textContent;
          const at = performance.now();
          option.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
          await drawn(() => option.getAttribute("aria-selected") === "true" && document.querySelector("aside.inspector h2")?.textContent === title);
          return performance.now() - at;
        },
      };
    });
    return () => {
      gone = true;
    };
  }, [client, count]);

  return (
    <QueryClientProvider client={client}>
      <div className="bench">
        <div className="tab-body">
          <TimelineSection ctx={ctx} />
        </div>
      </div>
    </QueryClientProvider>
  );
}
