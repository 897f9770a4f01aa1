import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./time.css";
import { TimerStatus } from "./day/TimerStatus";
import { useTimePing } from "./shared/ping";

// The time area: the time section and the time-entry item view, loaded the
// first time they are shown, and the two light parts it lends every case
// window: the running timer in the status bar, and the time ping.

export const timeViews: CaseArea["sections"] = {
  time: {
    List: lazyView(() => import("./TimeSection").then((m) => m.TimeSection)),
    items: { timeEntry: lazyView(() => import("./day/EntryView").then((m) => m.EntryView)) },
  },
};

export const views: CaseArea = {
  sections: timeViews,
  frame: { TimerStatus, useTimePing },
};
