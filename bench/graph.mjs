// Benchmark of the case graph.
//   node bench/graph.mjs
// Prints, for generated graphs of 1,000 and 4,000 nodes (twice as many
// edges) in headless chromium, the time from the start of the layout to the
// first frame painted with its curves (median of five runs each) and their
// ratio. The aim: at most 5x for four times the nodes, and a whole graph of
// 4,000 nodes that a user would not wait on.
import { build, preview } from "vite";
import { chromium } from "playwright-core";

const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

process.env.HV_BROWSER_BUILD = "1";
await build({ configFile: "vite.config.ts", logLevel: "warn" });
const server = await preview({ configFile: "vite.config.ts", preview: { port: 0, host: "127.0.0.1" }, logLevel: "warn" });
const base = server.resolvedUrls.local[0].replace(/\/$/, "");
const browser = await chromium.launch({
  executablePath: process.env.HV_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update"],
});
const figures = {};
try {
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
  for (const nodes of [1000, 4000]) {
    const samples = [];
    for (let i = 0; i < runs; i++) {
      await page.goto(`${base}/gallery/index.html?bench=graph&rows=${nodes}`);
      await page.waitForFunction(() => window.graphReady !== undefined);
      samples.push(await page.evaluate(() => window.graphReady));
    }
    figures[nodes] = median(samples);
  }
} finally {
  await browser.close();
  await server.close();
}

const ms = (v) => `${v.toFixed(1)} ms`;
console.log(`Case graph layout and first frame with its curves: 1,000 nodes ${ms(figures[1000])}, 4,000 nodes ${ms(figures[4000])}, ratio ${(figures[4000] / figures[1000]).toFixed(2)}x (aim: at most 5x)`);
