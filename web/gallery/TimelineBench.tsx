import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import "../case/chronology/chronology.css";
import { timelineQueries } from "../case/chronology/shared/queries";
import { filterTimeline, prepareTimeline } from "../case/chronology/timeline/timelineDisplay";
import { TimelineSection } from "../case/chronology/timeline/TimelineSection";
import { benchContext, drawn, filterField, frame, timedOpening, type, typed, type Opening } from "./benchPage";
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
  opened: Opening;
  /** One keystroke at a time: the filter gains the key, or loses its last one; milliseconds until the list was drawn anew. */
  key(key: string | "Backspace"): Promise<number>;
  /** A press on the nth event drawn; milliseconds until it and the inspector were drawn selected. */
  select(nth: number): Promise<number>;
}

const matterId = "bench";
const ctx = benchContext(matterId);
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
      const opened = await timedOpening(
        () => client.setQueryData(timelineQueries.list(matterId).queryKey, { items: events, total: events.length }),
        () => document.querySelector(".chronology-event") !== null,
      );
      const field = filterField();
      window.timelineBench = {
        opened,
        key: async (key) => {
          const text = typed(field, key);
          const expected = filterTimeline(timeline, text, false).byDate.length;
          const at = performance.now();
          type(field, text);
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
