import { spawn, type ChildProcess } from "node:child_process";
import { resolve } from "node:path";
import { deadlines } from "../../deadlines";
import { waitFor } from "../webdriver";

// What a screen reader hears of the keyboard focus in the program's windows: the accessibility bus's
// focus events, read by support/focus_events.py.

export interface Focused {
  role: string;
  name: string;
  /** Whether a web document holds the object. */
  inPage: boolean;
  /** The process the object is in: every instance of the program has the same name. */
  pid: number;
  /** Whether the object says it is focused when the event is read, which a screen reader checks before it follows the event. */
  focused: boolean;
}

export interface FocusListener {
  /** The focus events heard so far, in order, of the processes `keep` kept. */
  heard: Focused[];
  stop: () => void;
}

/** Starts listening for the program's focus events, for as long as a walk through its windows may take; resolves once it listens. */
export async function listenForFocus(keep: (pid: number) => boolean = () => true): Promise<FocusListener> {
  const seconds = String(Math.ceil(deadlines.walkTest / 1000));
  const listener: ChildProcess = spawn("/usr/bin/python3", [resolve(import.meta.dirname, "focus_events.py"), seconds, "com.brivan.qor.desktop"], { stdio: ["ignore", "pipe", "inherit"] });
  const heard: Focused[] = [];
  let listening = false;
  let said = "";
  listener.stdout?.on("data", (chunk: Buffer) => {
    const lines = (said + chunk.toString()).split("\n");
    said = lines.pop() ?? "";
    for (const line of lines) {
      if (line === "ready") listening = true;
      else {
        const focused = JSON.parse(line) as Focused;
        if (keep(focused.pid)) heard.push(focused);
      }
    }
  });
  await waitFor(async () => listening || undefined, "the focus listener");
  return { heard, stop: () => listener.kill() };
}
