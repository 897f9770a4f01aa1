// Benchmark of typing in the Composer editor.
//   node bench/composer.mjs
// Prints the median time of one keystroke's transaction (the edit, the
// appended tracking and block-id transactions and the view's update) over
// 200 keystrokes in a generated 100-page document (30,000 words) in headless
// chromium, with tracked changes on and off, and their ratio. The aim:
// tracked at most 1.5x untracked, and under a frame (16 ms).
import { launchChromium, serveBuild } from "./support/web.mjs";

const keystrokes = 200;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(page, base, track) {
  await page.goto(`${base}/gallery/index.html?bench=composer&track=${track ? 1 : 0}`);
  await page.waitForFunction(() => window.typeKeystrokes !== undefined);
  // A few keystrokes first, so the code is warm.
  await page.evaluate(() => window.typeKeystrokes(20));
  return median(await page.evaluate((count) => window.typeKeystrokes(count), keystrokes));
}

const { base, server } = await serveBuild({ browserBuild: true });
const browser = await launchChromium();
const figures = {};
try {
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
  figures.off = await measure(page, base, false);
  figures.on = await measure(page, base, true);
} finally {
  await browser.close();
  await server.close();
}

const ms = (v) => `${v.toFixed(2)} ms`;
console.log(`Composer keystroke (30,000 words): untracked ${ms(figures.off)}, tracked ${ms(figures.on)}, ratio ${(figures.on / figures.off).toFixed(2)}x`);
