import { createStore } from "../../../shell/stores/store";
import type { RunningTimer } from "./model";

// The running timer of this window: one at a time, on this matter or another.

export const runningTimer = createStore<RunningTimer | null>(null);
