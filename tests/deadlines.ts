// How long the tests may wait, and the one way they wait: for a condition, checked again and again
// until it holds or its deadline passes. A deadline is never how long a test takes, only how long it
// may take before it fails. The figures hold on an ordinary machine; HV_TEST_SLOW (a number of at
// least 1) stretches every one of them on a slow or loaded one, e.g. HV_TEST_SLOW=3.

/** How many times slower than an ordinary machine this one may be. */
export function slowness(setting: string | undefined): number {
  if (setting === undefined || setting.trim() === "") return 1;
  const factor = Number(setting);
  if (!Number.isFinite(factor) || factor < 1) {
    throw new Error(`HV_TEST_SLOW stretches the test deadlines and must be a number of at least 1, such as 2 or 3; it is "${setting}".`);
  }
  return factor;
}

const factor = slowness(process.env.HV_TEST_SLOW);
const stretched = (ms: number) => Math.round(ms * factor);

/** Every deadline of the tests, in ms. */
export const deadlines = {
  /** A unit test. */
  unitTest: stretched(20_000),
  /** A unit test that renders a whole window under jsdom, and its file's warm-up import. */
  windowTest: stretched(30_000),
  /** A browser or desktop test, and its hooks (a browser or a program starts). */
  programTest: stretched(60_000),
  /** A walk through every section of the sample case in one test. */
  walkTest: stretched(240_000),
  /** What checking one screen adds to its test: the accessibility engine over it in light and dark, with a screenshot of each. */
  screenCheck: stretched(20_000),
  /** What a person waits for on a page: a poll, a unit test's wait for its view to show something. */
  shown: stretched(10_000),
  /** A page's action through playwright (a click, a fill, a navigation), which waits for its element. */
  pageAction: stretched(30_000),
  /** What takes a moment longer: a real window's answer through WebDriver, a streamed answer, an upload. */
  working: stretched(15_000),
  /** What takes the program a while: a printed file, a pleading read in, a large upload, a process run. */
  slowWork: stretched(30_000),
  /**
   * How long a test watches for something that must not happen (a call, an event, a message, an
   * error) before it holds that it did not: what did happen has shown itself by then.
   */
  quiet: stretched(500),
  /** How long a screenshot of the display waits for it to stop changing (an animation never does). */
  display: stretched(1_000),
};

/**
 * The deadline of a browser test that checks `screens` screens one after another: a program test's for its
 * start, and a screen check's for each, since its time grows with the screens and the processor, not with
 * what it waits for.
 */
export const screensTest = (screens: number): number => deadlines.programTest + screens * deadlines.screenCheck;

// Taken when this module loads, so that a test's fake timers do not stop its own waits.
const clock = performance.now.bind(performance);
const timer = setTimeout;
const sleep = (ms: number) => new Promise<void>((done) => timer(done, ms));

/** Lets the quiet deadline pass, for a test that then holds that something did not happen. */
export const quietSpell = (): Promise<void> => sleep(deadlines.quiet);

export interface WaitOptions {
  /** The deadline, in ms (one of `deadlines`). */
  within: number;
  /** How long to wait between two checks. */
  every?: number;
  /** Runs the wait between two checks (a unit test runs it inside act, so that React renders meanwhile). */
  around?: (wait: () => Promise<void>) => Promise<unknown>;
}

/**
 * Checks `probe` until it gives a value other than undefined and answers it; fails naming `what` once
 * the deadline has passed. A probe that throws counts as not yet: its last error is in the failure.
 */
export async function waitFor<T>(probe: () => T | undefined | Promise<T | undefined>, what: string, { within, every = 50, around = (wait) => wait() }: WaitOptions): Promise<T> {
  const end = clock() + within;
  let lastError: unknown;
  for (;;) {
    try {
      const value = await probe();
      if (value !== undefined) return value;
    } catch (error) {
      lastError = error;
    }
    if (clock() > end) {
      const last = lastError instanceof Error ? ` (last: ${lastError.message})` : "";
      throw new Error(`timed out after ${within} ms waiting for ${what}${last}`);
    }
    await around(() => sleep(every));
  }
}
