// The reading model: plays what the service finds in a pleading at a pace
// a person can follow, whatever the speed it arrives at. Findings queue as
// operations with a wait each; sums and count headings wait for the cursor
// to reach their paragraph. A 60 ms tick runs the queue and moves the cursor.

export const partyRoleLabels: Readonly<Record<string, string>> = {
  PLAINTIFF: "Plaintiff",
  DEFENDANT: "Defendant",
  COUNTERCLAIMANT: "Counterclaimant",
  COUNTERDEFENDANT: "Counterdefendant",
  THIRD_PARTY_PLAINTIFF: "Third-party plaintiff",
  THIRD_PARTY_DEFENDANT: "Third-party defendant",
  NOMINAL: "Nominal party",
  NON_PARTY: "Named",
};

const entityWords = "inc|llc|l\\.l\\.c|llp|lp|ltd|corp|corporation|company|co|partners|group|bank|trust|holdings|ventures|associates|plc|pc|pllc|n\\.a|foundation|university|county|city|state|department";
/** Whether a name is a company's: one of the company words as a whole word, with an optional ".". */
export const entityPattern = new RegExp(`(?<![\\w.])(?:${entityWords})\\.?(?![\\w])`, "i");

export const normalName = (name: string): string => name.toLowerCase().replace(/[.,]/g, "").replace(/\s+/g, " ").trim();

export interface Claim {
  key: string;
  number: number;
  title: string;
  against: string[];
  elements: { title: string; paragraphs: number[] }[];
  pending: boolean;
  ai: number | null;
}

export interface ReadingState {
  paragraphs: { n: string; text: string }[];
  focus: string | null;
  flash: string | null;
  claims: Claim[];
  cast: { name: string; role: string; org: boolean; party: boolean }[];
  dates: { title: string; iso: string | null; display: string; paragraph: number | null }[];
  money: { amount: string; paragraph: number }[];
  allegations: number;
  status: string;
  progress: number;
  latest: string | null;
}

export const initialReading: ReadingState = {
  paragraphs: [],
  focus: null,
  flash: null,
  claims: [],
  cast: [],
  dates: [],
  money: [],
  allegations: 0,
  status: "Opening",
  progress: 0,
  latest: null,
};

export const readingTexts = {
  reading: "Reading the pleading",
  partWay: "The reading stopped part way. The pleading is saved in the case.",
  stopped: "The reading stopped.",
  read: "Read",
  scan: "Reading the scan",
  saving: "Saving to the case",
  finding: "Finding the claims",
  paragraph: (n: string, count: number) => `Reading ¶ ${n} of ${count}`,
} as const;

type Apply = (s: ReadingState) => ReadingState;
interface Op {
  wait: number;
  apply: Apply;
  then?: () => void;
}

/** A recorded stream event, stamped with milliseconds from the start. */
export interface RecordedEvent {
  at: number;
  event: string;
  data: unknown;
}

type Data = Record<string, unknown>;
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const numbers = (v: unknown): number[] => (Array.isArray(v) ? v.filter((x): x is number => typeof x === "number") : []);
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : []);

/** The operation a "part" finding queues, with its wait. */
function partOp(part: Data): Op | null {
  const first = numbers(part.paragraphs)[0];
  const cite = (s: ReadingState): ReadingState => (first === undefined ? s : { ...s, focus: String(first), flash: String(first) });
  switch (part.type) {
    case "party": {
      const name = text(part.name);
      return {
        wait: 360,
        apply: (s) =>
          s.cast.some((c) => normalName(c.name) === normalName(name))
            ? { ...s, status: "Parties" }
            : { ...s, status: "Parties", latest: `w:${normalName(name)}`, cast: [...s.cast, { name, role: partyRoleLabels[text(part.role)] ?? "Party", org: entityPattern.test(name), party: true }] },
      };
    }
    case "count": {
      const index = Number(part.index);
      const number = typeof part.number === "number" ? part.number : null;
      return {
        wait: 520,
        apply: (s) => {
          const heading = number === null ? -1 : s.claims.findIndex((c) => c.ai === null && c.number === number);
          const claims = [...s.claims];
          let key: string;
          if (heading >= 0) {
            key = claims[heading]!.key;
            claims[heading] = { ...claims[heading]!, title: text(part.title), pending: false, ai: index };
          } else {
            key = `a${index}`;
            claims.push({ key, number: number ?? s.claims.length + 1, title: text(part.title), against: [], elements: [], pending: false, ai: index });
          }
          return { ...s, claims, status: "Claims and what each must prove", latest: `c:${key}` };
        },
      };
    }
    case "against":
      return { wait: 80, apply: (s) => ({ ...s, claims: s.claims.map((c) => (c.ai === Number(part.index) ? { ...c, against: names(part.against) } : c)) }) };
    case "element":
      return {
        wait: 420,
        apply: (s) =>
          cite({
            ...s,
            latest: `e:${Number(part.count)}:${text(part.title)}`,
            claims: s.claims.map((c) => (c.ai === Number(part.count) ? { ...c, elements: [...c.elements, { title: text(part.title), paragraphs: numbers(part.paragraphs) }] } : c)),
          }),
      };
    case "person": {
      const name = text(part.fullName);
      return {
        wait: 340,
        apply: (s) =>
          s.cast.some((c) => normalName(c.name) === normalName(name))
            ? { ...s, status: "People" }
            : { ...s, status: "People", latest: `w:${normalName(name)}`, cast: [...s.cast, { name, role: text(part.role) || "Named", org: false, party: false }] },
      };
    }
    case "fact":
      return { wait: 150, apply: (s) => cite({ ...s, allegations: s.allegations + 1, status: "Allegations" }) };
    case "date":
      return {
        wait: 330,
        apply: (s) =>
          cite({
            ...s,
            status: "Dates",
            latest: `d:${text(part.title)}`,
            dates: [...s.dates, { title: text(part.title), iso: typeof part.iso === "string" ? part.iso : null, display: text(part.display), paragraph: first ?? null }].sort((a, b) =>
              (a.iso ?? "9999").localeCompare(b.iso ?? "9999"),
            ),
          }),
      };
    default:
      return null;
  }
}

export interface ReadingClock {
  now: () => number;
  reducedMotion: () => boolean;
  setTimeout: (run: () => void, ms: number) => unknown;
  clearTimeout: (handle: unknown) => void;
}

export class ReadingModel {
  state: ReadingState = initialReading;
  payload: unknown = null;
  error: string | null = null;
  drained = false;
  took = 0;
  elapsed = 0;
  parts: Data[] = [];

  private queue: Op[] = [];
  private deferred = new Map<string, Op[]>();
  private cursor = { index: -1, nextAt: 0, laps: 0 };
  private ended = false;
  private done = false;
  private stopped = false;
  private start: number;
  private nextOpAt = 0;
  private timers = new Set<unknown>();

  constructor(
    private clock: ReadingClock,
    private changed: () => void,
  ) {
    this.start = clock.now();
  }

  get isDone(): boolean {
    return this.done;
  }

  private set(apply: Apply) {
    this.state = apply(this.state);
    this.changed();
  }

  private defer(paragraph: number, op: Op) {
    const key = String(paragraph);
    this.deferred.set(key, [...(this.deferred.get(key) ?? []), op]);
  }

  push(event: string, data: unknown): void {
    const d = (data ?? {}) as Data;
    if (event === "parsed") {
      for (const h of (Array.isArray(d.headings) ? d.headings : []) as Data[]) {
        const number = Number(h.number);
        this.defer(Number(h.first), {
          wait: 0,
          apply: (s) =>
            s.claims.some((c) => c.number === number)
              ? s
              : { ...s, latest: `c:h${number}`, claims: [...s.claims, { key: `h${number}`, number, title: text(h.title), against: [], elements: [], pending: true, ai: null }] },
        });
      }
      for (const m of (Array.isArray(d.money) ? d.money : []) as Data[]) {
        this.defer(Number(m.paragraph), { wait: 0, apply: (s) => ({ ...s, latest: `m:${s.money.length}`, money: [...s.money, { amount: text(m.amount), paragraph: Number(m.paragraph) }] }) });
      }
      const paragraphs = ((Array.isArray(d.paragraphs) ? d.paragraphs : []) as Data[]).map((p) => ({ n: String(p.n), text: text(p.text) }));
      this.set((s) => ({ ...s, paragraphs, status: readingTexts.reading, progress: 0.06 }));
    } else if (event === "part") {
      this.parts.push(d);
      const op = partOp(d);
      if (op) this.queue.push(op);
    } else if (event === "stage") {
      const status = d.stage === "ocr" ? readingTexts.scan : readingTexts.saving;
      this.queue.push({ wait: 0, apply: (s) => ({ ...s, status }) });
    } else if (event === "done") {
      for (const ops of this.deferred.values()) for (const op of ops) this.queue.push({ ...op, wait: 140 });
      this.deferred.clear();
      this.queue.push({
        wait: 0,
        apply: (s) => ({ ...s, status: readingTexts.read, progress: 1, focus: null, flash: null }),
        then: () => {
          this.done = true;
          this.payload = data;
          this.took = this.clock.now() - this.start;
        },
      });
    } else if (event === "error") {
      this.fail(text(d.error) || readingTexts.stopped);
    }
  }

  /** Stops the reading with a message. */
  fail(message: string): void {
    this.stopped = true;
    this.error = message;
    this.changed();
  }

  status(status: string): void {
    this.set((s) => ({ ...s, status }));
  }

  /** The stream is over: nothing more will be pushed. */
  end(): void {
    this.ended = true;
  }

  tick(): void {
    const now = this.clock.now();
    if (!this.done && !this.stopped) this.elapsed = now - this.start;
    const op = this.queue[0];
    if (op && now >= this.nextOpAt) {
      this.queue.shift();
      op.then?.();
      this.nextOpAt = this.clock.reducedMotion() ? now : now + Math.max(70, op.wait - 22 * this.queue.length);
      const parts = this.parts.length;
      this.drained = false;
      this.set((s) => {
        const next = op.apply(s);
        return { ...next, progress: this.done ? 1 : Math.max(next.progress, 0.35 + 0.6 * (1 - Math.exp(-parts / 45))) };
      });
      return;
    }
    if (this.queue.length > 0) return;
    if (this.done) {
      if (!this.drained) {
        this.drained = true;
        this.changed();
      }
      return;
    }
    // a stream that ended without "done" stopped part way; a finished reading never does
    if (this.ended && !this.stopped) {
      this.fail(readingTexts.partWay);
      return;
    }
    if (this.stopped || this.state.paragraphs.length === 0 || now < this.cursor.nextAt) return;
    this.moveCursor(now);
  }

  private moveCursor(now: number) {
    const { paragraphs } = this.state;
    const count = paragraphs.length;
    const index = (this.cursor.index + 1) % count;
    if (index === 0 && this.state.focus !== null) this.cursor.laps += 1;
    this.cursor.index = index;
    const paragraph = paragraphs[index]!;
    let taken: Op[] = [];
    if (this.cursor.laps === 0) {
      this.cursor.nextAt = now + Math.max(70, Math.min(260, 16_000 / count));
      taken = this.deferred.get(paragraph.n) ?? [];
    } else this.cursor.nextAt = now + 320;
    this.deferred.delete(paragraph.n);
    const first = this.cursor.laps === 0;
    const noPart = this.parts.length === 0;
    this.set((s) => {
      let next: ReadingState = { ...s, focus: paragraph.n };
      if (noPart) next.status = first ? readingTexts.paragraph(paragraph.n, count) : readingTexts.finding;
      if (first && noPart) next.progress = Math.max(next.progress, 0.06 + (0.29 * (index + 1)) / count);
      for (const op of taken) next = op.apply(next);
      return next;
    });
    if (taken.length > 0) this.cursor.nextAt = now + 380;
  }

  /** Replays a recording, squeezed to 45 s when longer. */
  play(events: readonly RecordedEvent[], transform?: (event: string, data: unknown) => unknown): void {
    const last = events.length > 0 ? events[events.length - 1]!.at : 0;
    const scale = last > 45_000 ? 45_000 / last : 1;
    this.status(readingTexts.reading);
    for (const e of events) this.later(600 + e.at * scale, () => this.push(e.event, transform ? transform(e.event, e.data) : e.data));
    this.later(700 + last * scale, () => this.end());
  }

  private later(ms: number, run: () => void) {
    const handle = this.clock.setTimeout(() => {
      this.timers.delete(handle);
      run();
    }, ms);
    this.timers.add(handle);
  }

  /** Clears the replay's timers, for a model going away. */
  dispose(): void {
    for (const handle of this.timers) this.clock.clearTimeout(handle);
    this.timers.clear();
  }

  /** Clears every timer and starts again from the initial state. */
  reset(): void {
    this.dispose();
    this.queue = [];
    this.deferred.clear();
    this.cursor = { index: -1, nextAt: 0, laps: 0 };
    this.parts = [];
    this.ended = this.done = this.stopped = false;
    this.nextOpAt = 0;
    this.start = this.clock.now();
    this.state = initialReading;
    this.payload = null;
    this.error = null;
    this.drained = false;
    this.took = this.elapsed = 0;
    this.changed();
  }
}
