// Benchmark of the case sections whose lists come whole.
//   node bench/lists.mjs
// Prints, for each section over the sample case's list made 200 and 5,000
// items long in chromium (median of three page loads each, the two sizes in
// turn): the time from the list's answer to the first frame painted with
// items, the longest gap between two frames meanwhile and until the section
// is drawn whole (the graph's curves follow its boxes), a keystroke in the
// filter until the list is drawn anew (the median of six, typing a key that
// matches nothing and taking it back), a press that selects an item until
// it is drawn selected (the median of six), and the item elements in the
// page, with the ratios. The aims: at 5,000 items each figure at most 1.5x
// its figure at 200, so that neither the times nor the elements in the page
// grow with the items. A figure over its aim is reported, not failed.
//   node bench/lists.mjs issues graph   measures only the sections named
import { launchChromium, serveBuild } from "./support/web.mjs";

const lists = ["counts", "issues", "contradictions", "witnesses", "affidavits", "transactions", "damages", "gaps", "requests", "productions", "pleadings", "folder", "documents", "graph"];
const names = {
  counts: "Counts",
  issues: "Issues",
  contradictions: "Contradictions",
  witnesses: "Witnesses",
  affidavits: "Affidavits",
  transactions: "Transactions",
  damages: "Damages",
  gaps: "Gaps",
  requests: "Requests",
  productions: "Productions",
  pleadings: "Pleadings",
  folder: "Authority folder",
  documents: "Composer documents",
  graph: "Case graph",
};
const chosen = process.argv.slice(2);
for (const name of chosen) if (!lists.includes(name)) throw new Error(`no list ${name}: ${lists.join(", ")}`);
const runs = 3;
const sizes = [200, 5_000];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(page, base, list, items) {
  await page.goto(`${base}/gallery/index.html?bench=list&list=${list}&rows=${items}`);
  await page.waitForFunction(() => window.listBench !== undefined);
  const { first, longestGap } = await page.evaluate(() => window.listBench.opened);
  const drawn = await page.evaluate(() => window.listBench.drawn());
  const keys = [];
  for (let i = 0; i < 6; i++) keys.push(await page.evaluate((key) => window.listBench.key(key), i % 2 === 0 ? "¤" : "Backspace"));
  const selections = [];
  for (let i = 0; i < 6; i++) selections.push(await page.evaluate((nth) => window.listBench.select(nth), 2 + (i % 2)));
  return { first, longestGap, key: median(keys), select: median(selections), drawn };
}

const figures = {};
const { base, server } = await serveBuild({ browserBuild: true });
const browser = await launchChromium();
try {
  const page = await (await browser.newContext({ viewport: { width: 1280, height: 800 } })).newPage();
  for (const list of chosen.length > 0 ? chosen : lists) {
    // the sizes take turns, so that neither has the browser's warm-up to itself
    const samples = Object.fromEntries(sizes.map((n) => [n, []]));
    for (let i = 0; i < runs; i++) for (const items of sizes) samples[items].push(await measure(page, base, list, items));
    figures[list] = Object.fromEntries(sizes.map((n) => [n, Object.fromEntries(Object.keys(samples[n][0]).map((k) => [k, median(samples[n].map((s) => s[k]))]))]));
  }
} finally {
  await browser.close();
  await server.close();
}

const aim = 1.5;
const ms = (v) => `${v.toFixed(1)} ms`;
const measures = [
  ["first items", "first", ms],
  ["longest gap between frames", "longestGap", ms],
  ["keystroke in the filter", "key", ms],
  ["selecting an item", "select", ms],
  ["item elements in the page", "drawn", String],
];
for (const [list, bySize] of Object.entries(figures)) {
  const [small, large] = sizes.map((n) => bySize[n]);
  console.log(`${names[list]}, 200 items: ${measures.map(([name, key, format]) => `${name} ${format(small[key])}`).join(", ")}`);
  const over = measures.filter(([, key]) => large[key] / small[key] > aim).map(([name]) => name);
  const ratios = measures.map(([name, key, format]) => `${name} ${format(large[key])} (${(large[key] / small[key]).toFixed(2)}x)`).join(", ");
  console.log(`${names[list]}, 5,000 items: ${ratios}; ${over.length > 0 ? `over the aim of ${aim}x: ${over.join(", ")}` : `within the aim of ${aim}x`}`);
}
