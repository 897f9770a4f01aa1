import { useQuery } from "@tanstack/react-query";
import { useEffect } from "react";
import { timeQueries } from "../shared/queries";
import { runningTimer } from "../shared/timerStore";

/** The timer query while the section is shown; it keeps the window's running timer in step with the service. */
export function useTimer(matterId: string) {
  const timer = useQuery(timeQueries.timer(matterId));
  const data = timer.data;
  useEffect(() => {
    if (!data) return;
    const entry = data.entry?.status === "RUNNING" ? data.entry : null;
    if (entry?.id) {
      runningTimer.set({ entryId: entry.id, matterId: entry.matterId, narrative: entry.narrative, startedAt: entry.startedAt });
    } else {
      // the service answers the user's one timer, whichever matter it runs on: none running means none anywhere
      runningTimer.set(null);
    }
  }, [data, matterId]);
  return timer;
}
