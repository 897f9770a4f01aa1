import { useEffect, useRef, useState } from "react";
import { ReadingModel, type ReadingClock } from "./reading";

// The reading model inside a component: its 60 ms tick, and a render for
// every change. Its timers end with the component.

export const reducedMotion = (): boolean => typeof window !== "undefined" && window.matchMedia?.("(prefers-reduced-motion: reduce)").matches === true;

const browserClock: ReadingClock = {
  now: () => Date.now(),
  reducedMotion,
  setTimeout: (run, ms) => window.setTimeout(run, ms),
  clearTimeout: (handle) => window.clearTimeout(handle as number),
};

export const tickMs = 60;

export function useReading(): ReadingModel {
  const [, setVersion] = useState(0);
  const model = useRef<ReadingModel | null>(null);
  model.current ??= new ReadingModel(browserClock, () => setVersion((v) => v + 1));
  useEffect(() => {
    const reading = model.current!;
    const ticker = window.setInterval(() => reading.tick(), tickMs);
    return () => {
      window.clearInterval(ticker);
      reading.dispose();
    };
  }, []);
  return model.current;
}
