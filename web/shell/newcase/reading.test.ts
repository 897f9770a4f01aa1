import { afterEach, beforeEach, describe, expect, test, vi } from "vitest";
import { entityPattern, ReadingModel, type RecordedEvent } from "./reading";

// The reading model under fake timers: the replay's scale, the end of a
// stream with and without "done", the pace of the queue, and what each
// finding does to the board.

let reduced = false;
const clock = {
  now: () => Date.now(),
  reducedMotion: () => reduced,
  setTimeout: (run: () => void, ms: number) => setTimeout(run, ms),
  clearTimeout: (h: unknown) => clearTimeout(h as ReturnType<typeof setTimeout>),
};

function model() {
  const m = new ReadingModel(clock, () => {});
  const ticker = setInterval(() => m.tick(), 60);
  return { m, stop: () => clearInterval(ticker) };
}

beforeEach(() => {
  vi.useFakeTimers({ now: 0 });
  reduced = false;
});
afterEach(() => vi.useRealTimers());

const parsed = (n: number, extra: object = {}) => ({ paragraphs: Array.from({ length: n }, (_, i) => ({ n: i + 1, text: `Paragraph ${i + 1}.` })), headings: [], money: [], ...extra });

describe("the reading model", () => {
  test("a replay ending at 67,178 ms pushes its last event at 45.6 s and ends the stream at 45.7 s", () => {
    const m = new ReadingModel(clock, () => {});
    const pushed: [string, number][] = [];
    const push = m.push.bind(m);
    m.push = (event, data) => {
      pushed.push([event, Date.now()]);
      push(event, data);
    };
    const end = m.end.bind(m);
    let endedAt = -1;
    m.end = () => {
      endedAt = Date.now();
      end();
    };
    const events: RecordedEvent[] = [
      { at: 0, event: "parsed", data: parsed(3) },
      { at: 67_178, event: "done", data: { look: [] } },
    ];
    m.play(events);
    vi.advanceTimersByTime(46_000);
    expect(pushed).toEqual([
      ["parsed", 600],
      ["done", 45_600],
    ]);
    expect(endedAt).toBe(45_700);
  });

  test("a stream that ends before done stops part way; a completed one ends without an error and drains", () => {
    const broken = model();
    broken.m.push("parsed", parsed(2));
    broken.m.push("part", { type: "fact", statement: "x", paragraphs: [1] });
    broken.m.end();
    vi.advanceTimersByTime(2_000);
    expect(broken.m.error).toBe("The reading stopped part way. The pleading is saved in the case.");
    broken.stop();

    const whole = model();
    whole.m.push("parsed", parsed(2));
    whole.m.push("part", { type: "fact", statement: "x", paragraphs: [1] });
    whole.m.push("done", { look: [] });
    whole.m.end();
    vi.advanceTimersByTime(2_000);
    expect(whole.m.error).toBeNull();
    expect([whole.m.isDone, whole.m.drained, whole.m.state.status, whole.m.state.progress]).toEqual([true, true, "Read", 1]);
    whole.stop();
  });

  test("an error event stops with its message", () => {
    const { m, stop } = model();
    m.push("error", {});
    expect(m.error).toBe("The reading stopped.");
    m.reset();
    m.push("error", { error: "Scan unreadable." });
    expect(m.error).toBe("Scan unreadable.");
    stop();
  });

  test("findings queue at their pace; with reduced motion each runs on the next tick", () => {
    for (const motion of [false, true]) {
      reduced = motion;
      const { m, stop } = model();
      m.push("parsed", parsed(1));
      for (let i = 0; i < 3; i++) m.push("part", { type: "party", name: `P${i}`, role: "PLAINTIFF" });
      vi.advanceTimersByTime(200);
      // normal pace: the first party at 60 ms, the next ≥ 314 ms later; reduced: one a tick
      expect(m.state.cast.length).toBe(motion ? 3 : 1);
      stop();
      vi.setSystemTime(0);
    }
  });

  test("the board: a count replacing its heading in place, a count without number, duplicate parties, dates in order", () => {
    const { m, stop } = model();
    m.push("parsed", parsed(4, { headings: [{ number: 1, title: "BREACH", first: 2 }], money: [{ amount: "$10", paragraph: 3 }] }));
    vi.advanceTimersByTime(3_000);
    expect(m.state.claims.map((c) => [c.key, c.title, c.pending])).toEqual([["h1", "BREACH", true]]);
    expect(m.state.money).toEqual([{ amount: "$10", paragraph: 3 }]);
    m.push("part", { type: "count", index: 0, number: 1, title: "Breach of contract" });
    m.push("part", { type: "count", index: 1, number: null, title: "Account stated" });
    m.push("part", { type: "against", index: 1, against: ["Acme"] });
    m.push("part", { type: "party", name: "Acme, Inc.", role: "DEFENDANT" });
    m.push("part", { type: "party", name: "ACME INC", role: "DEFENDANT" });
    m.push("part", { type: "person", fullName: "Jo Park", role: null });
    m.push("part", { type: "date", title: "Undated", iso: null, display: "spring", paragraphs: [] });
    m.push("part", { type: "date", title: "Signed", iso: "2024-03-01", display: "March 1, 2024", paragraphs: [2] });
    vi.advanceTimersByTime(10_000);
    expect(m.state.claims.map((c) => [c.key, c.number, c.title, c.pending, c.against])).toEqual([
      ["h1", 1, "Breach of contract", false, []],
      ["a1", 2, "Account stated", false, ["Acme"]],
    ]);
    expect(m.state.cast.map((c) => [c.name, c.role, c.org, c.party])).toEqual([
      ["Acme, Inc.", "Defendant", true, true],
      ["Jo Park", "Named", false, false],
    ]);
    expect(m.state.dates.map((d) => d.title)).toEqual(["Signed", "Undated"]);
    stop();
  });

  test.each([
    ["Acme, Inc.", true],
    ["Brightwater Cold Storage Co", true],
    ["First National Bank N.A.", true],
    ["Corwin Vale", false],
    ["Incoming Freight", false],
  ])("%j is a company: %s", (name, company) => {
    expect(entityPattern.test(name)).toBe(company);
  });
});
