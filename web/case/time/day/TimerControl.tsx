import { Timer } from "lucide-react";
import { useState } from "react";
import { useStore } from "../../../shell/stores/store";
import { useTimeActions } from "../shared/actions";
import { formatElapsed } from "../shared/clock";
import { timeTexts } from "../shared/texts";
import { runningTimer } from "../shared/timerStore";
import { TimerDot, useElapsed } from "./TimerStatus";

// The timer in every tab's toolbar: the running timer with "Stop", or a
// field and "Start". A timer of another matter shows as "Another case".

export function TimerControl({ matterId }: { matterId: string }) {
  const timer = useStore(runningTimer);
  const actions = useTimeActions(matterId);
  const [text, setText] = useState("");
  const [busy, setBusy] = useState(false);
  const seconds = useElapsed(timer?.startedAt ?? null);

  const run = async (action: () => Promise<boolean>, after?: () => void) => {
    setBusy(true);
    const ok = await action();
    setBusy(false);
    if (ok) after?.();
  };

  if (timer) {
    const label = timer.matterId === matterId ? timer.narrative : timeTexts.anotherCase;
    return (
      <span className="time-control running">
        <TimerDot />
        <span className="time-elapsed">{formatElapsed(seconds)}</span>
        <span className="time-control-text" title={timer.narrative}>
          {label}
        </span>
        <button type="button" className="btn danger" disabled={busy} onClick={() => void run(actions.stopTimer)}>
          {timeTexts.stop}
        </button>
      </span>
    );
  }
  return (
    <span className="time-control">
      <label className="field time-control-field">
        <Timer className="i" aria-hidden />
        <input
          value={text}
          placeholder={timeTexts.timerPlaceholder}
          aria-label={timeTexts.timerName}
          spellCheck={false}
          onChange={(e) => setText(e.target.value)}
          onKeyDown={(e) => e.key === "Enter" && !busy && void run(() => actions.startTimer(text), () => setText(""))}
        />
      </label>
      <button type="button" className="btn secondary" disabled={busy} onClick={() => void run(() => actions.startTimer(text), () => setText(""))}>
        {timeTexts.start}
      </button>
    </span>
  );
}
