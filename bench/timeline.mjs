// Benchmark of the timeline section's month view.
//   node bench/timeline.mjs
// Prints, for made-up timelines of 200 and 5,000 events in chromium (median
// of five page loads each, the two sizes in turn): the time from the list's answer to the first
// frame painted with events, the longest gap between two frames meanwhile, a
// keystroke in the filter until the list is drawn anew (the median of ten,
// typing "z" and taking it back, which keeps a third of the events and then
// all again), a press that selects an event until it and its inspector are
// drawn (the median of ten), and the event elements in the page; then the
// ratios. The aims: at 5,000 events each figure at most 1.5x its figure at
// 200, so that neither the times nor the elements in the page grow with the
// events (the elements differ a little with how many month headings share
// the window). A figure over its aim is reported, not failed.
import { launchChromium, serveBuild } from "./support/web.mjs";

const runs = 5;
const sizes = [200, 5_000];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(page, base, events) {
  await page.goto(`${base}/gallery/index.html?bench=timeline&rows=${events}`);
  await page.waitForFunction(() => window.timelineBench !== undefined);
  const { first, longestGap } = await page.evaluate(() => window.timelineBench.opened);
  const drawn = await page.evaluate(() => document.querySelectorAll(".chronology-event").length);
  const keys = [];
  for (let i = 0; i < 10; i++) keys.push(await page.evaluate((key) => window.timelineBench.key(key), i % 2 === 0 ? "z" : "Backspace"));
  const selections = [];
  for (let i = 0; i < 10; i++) selections.push(await page.evaluate((nth) => window.timelineBench.select(nth), 2 + (i % 2)));
  return { first, longestGap, key: median(keys), select: median(selections), drawn };
}

const { base, server } = await serveBuild({ browserBuild: true });
const browser = await launchChromium();
const figures = {};
try {
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
  // the sizes take turns, so that neither has the browser's warm-up to itself
  const samples = Object.fromEntries(sizes.map((n) => [n, []]));
  for (let i = 0; i < runs; i++) for (const events of sizes) samples[events].push(await measure(page, base, events));
  for (const events of sizes) figures[events] = Object.fromEntries(Object.keys(samples[events][0]).map((k) => [k, median(samples[events].map((s) => s[k]))]));
} finally {
  await browser.close();
  await server.close();
}

const [small, large] = sizes.map((n) => figures[n]);
const ms = (v) => `${v.toFixed(1)} ms`;
const aim = 1.5;
const line = (name, key, format) => {
  const ratio = large[key] / small[key];
  const over = ratio > aim ? `, over the aim of ${aim}x` : "";
  console.log(`Timeline ${name}: 200 events ${format(small[key])}, 5,000 events ${format(large[key])}, ratio ${ratio.toFixed(2)}x${over}`);
};
line("first events", "first", ms);
line("longest gap between frames while opening", "longestGap", ms);
line("keystroke in the filter", "key", ms);
line("selecting an event", "select", ms);
line("event elements in the page", "drawn", String);
