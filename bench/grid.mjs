// Benchmark of the data grid.
//   node bench/grid.mjs
// Prints, for 200 and 20,000 rows in chromium, the time from navigation to
// the grid's first painted frame, the time to scroll to the last row and the
// time from Down in the grid to the frame that shows the next row selected
// (median of five runs each, the selection the median of ten presses), and
// their ratios. The aim: at most 1.5x for 100 times the rows. (What the
// windows download first: first-load.mjs.)
import { launchChromium, serveBuild } from "./support/web.mjs";

const runs = 5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(page, base, rows) {
  await page.goto(`${base}/gallery/index.html?bench=1&rows=${rows}`);
  await page.waitForFunction(() => window.gridReady !== undefined);
  const firstRender = await page.evaluate(() => window.gridReady);
  const scroll = await page.evaluate(
    (lastCode) =>
      new Promise((resolve) => {
        const grid = document.querySelector(".grid");
        const start = performance.now();
        grid.scrollTop = grid.scrollHeight;
        const check = () => {
          const codes = [...grid.querySelectorAll('.grid-rows [role="row"] [role="gridcell"]:first-child')].map((c) => c.textContent);
          if (codes.includes(lastCode)) requestAnimationFrame(() => resolve(performance.now() - start));
          else requestAnimationFrame(check);
        };
        requestAnimationFrame(check);
      }),
    `MSC-${String(100_000 + rows).padStart(6, "0")}`,
  );
  const selections = [];
  for (let i = 0; i < 10; i++)
    selections.push(
      await page.evaluate(
        () =>
          new Promise((resolve) => {
            const grid = document.querySelector(".grid");
            grid.focus();
            const before = grid.querySelector(".grid-row.current")?.dataset.id;
            const start = performance.now();
            grid.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true }));
            const check = () => {
              const now = grid.querySelector(".grid-row.current")?.dataset.id;
              if (now !== undefined && now !== before) requestAnimationFrame(() => resolve(performance.now() - start));
              else requestAnimationFrame(check);
            };
            requestAnimationFrame(check);
          }),
      ),
    );
  return { firstRender, scroll, select: median(selections) };
}

const { base, server } = await serveBuild({ browserBuild: true });
const browser = await launchChromium();
const figures = {};
try {
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
  for (const rows of [200, 20_000]) {
    const samples = [];
    for (let i = 0; i < runs; i++) samples.push(await measure(page, base, rows));
    figures[rows] = Object.fromEntries(["firstRender", "scroll", "select"].map((key) => [key, median(samples.map((s) => s[key]))]));
  }
} finally {
  await browser.close();
  await server.close();
}

const ms = (v) => `${v.toFixed(1)} ms`;
console.log(`DataGrid first render: 200 rows ${ms(figures[200].firstRender)}, 20,000 rows ${ms(figures[20_000].firstRender)}, ratio ${(figures[20_000].firstRender / figures[200].firstRender).toFixed(2)}x`);
console.log(`DataGrid scroll to end: 200 rows ${ms(figures[200].scroll)}, 20,000 rows ${ms(figures[20_000].scroll)}, ratio ${(figures[20_000].scroll / figures[200].scroll).toFixed(2)}x`);
console.log(`DataGrid selecting the next row: 200 rows ${ms(figures[200].select)}, 20,000 rows ${ms(figures[20_000].select)}, ratio ${(figures[20_000].select / figures[200].select).toFixed(2)}x`);
