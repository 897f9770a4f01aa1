// Benchmark of switching tabs in the case window.
//   node bench/tabs.mjs
// Builds the browser build, opens the sample case's window in chromium and switches between its
// Overview and Evidence tabs, as a press on the tab does: the time from the press to the next painted
// frame, and the elements made and dropped inside the two tabs over one round trip (median of nine
// trips). Every element a switch makes or drops is also an object a screen reader is told about, so
// the aim is none.
import { launchChromium, serveBuild } from "./support/web.mjs";

const trips = 9;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/** Presses the named tab and answers the ms until the frame after it is painted. */
const press = (page, name) =>
  page.evaluate(
    (name) =>
      new Promise((resolve) => {
        const tab = [...document.querySelectorAll('[role="tab"]')].find((t) => t.textContent === name);
        const start = performance.now();
        tab.dispatchEvent(new MouseEvent("mousedown", { bubbles: true }));
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - start)));
      }),
    name,
  );

const { base, server } = await serveBuild({ browserBuild: true });
const browser = await launchChromium();
const samples = [];
try {
  const page = await (await browser.newContext({ viewport: { width: 1440, height: 900 } })).newPage();
  await page.goto(`${base}/index.html?view=case&matter=meridian`);
  await page.getByRole("tab", { name: "Evidence" }).click();
  await page.locator('.tab-body:not([hidden]) .grid-rows [role="row"]').first().waitFor();
  await page.evaluate(() => {
    const counts = { made: 0, dropped: 0 };
    const size = (nodes) => [...nodes].reduce((n, node) => n + (node instanceof Element ? 1 + node.querySelectorAll("*").length : 0), 0);
    const observer = new MutationObserver((records) => {
      for (const r of records) {
        counts.made += size(r.addedNodes);
        counts.dropped += size(r.removedNodes);
      }
    });
    for (const tab of document.querySelectorAll(".tab-body")) observer.observe(tab, { childList: true, subtree: true });
    window.benchCounts = counts;
  });
  for (let i = 0; i < trips; i++) {
    const before = await page.evaluate(() => ({ ...window.benchCounts }));
    const toOverview = await press(page, "Overview");
    const toEvidence = await press(page, "Evidence");
    const after = await page.evaluate(() => ({ ...window.benchCounts }));
    samples.push({ toOverview, toEvidence, made: after.made - before.made, dropped: after.dropped - before.dropped });
  }
} finally {
  await browser.close();
  await server.close();
}

const figure = (key) => median(samples.map((s) => s[key]));
console.log(`Tab switch to the next frame: to Overview ${figure("toOverview").toFixed(1)} ms, back to Evidence ${figure("toEvidence").toFixed(1)} ms`);
console.log(`Elements made and dropped by a round trip: ${figure("made")} made, ${figure("dropped")} dropped (aim: none)`);
