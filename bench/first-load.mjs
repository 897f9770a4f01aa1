// Benchmark of what a window downloads before it shows its first screen.
//   node bench/first-load.mjs
// Builds the product build, serves it, and opens its windows in chromium on
// the sample backend: the launch window (the case list the plain address
// shows, and the sign-in screen), and a case window on its first section
// (overview) and after opening evidence. For each it sums the minified
// script responses the page really fetched, until the network is idle.
// The aims: at most 300 KiB for the launch window and at most 600 KiB for a
// case window's first section. A figure over its aim is reported, not failed.
import { launchChromium, serveBuild } from "./support/web.mjs";

const KiB = 1024;
const aims = { launch: 300 * KiB, section: 600 * KiB };

const windows = [
  { name: "Launch window, case list", path: "/index.html", aim: aims.launch },
  { name: "Launch window, sign-in", path: "/index.html?stage=signin", aim: aims.launch },
  { name: "Case window, overview", path: "/index.html?view=case&matter=meridian", aim: aims.section },
  {
    name: "Case window, evidence",
    path: "/index.html?view=case&matter=meridian",
    aim: aims.section,
    then: async (page) => {
      await page.getByRole("tab", { name: "Evidence" }).click();
      await page.locator('.grid-rows [role="row"]').first().waitFor();
    },
  },
];

/** The scripts a fresh page fetches for one window: file name → bytes as served (minified, uncompressed). */
async function scriptsOf(browser, base, window) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const bodies = [];
  page.on("response", (response) => {
    if (response.request().resourceType() === "script") bodies.push(response.body().then((b) => [new URL(response.url()).pathname, b.length]));
  });
  await page.goto(`${base}${window.path}`, { waitUntil: "networkidle" });
  if (window.then) {
    await window.then(page);
    await page.waitForLoadState("networkidle");
  }
  const scripts = new Map(await Promise.all(bodies));
  await context.close();
  return scripts;
}

const { base, server } = await serveBuild({ browserBuild: false });
const browser = await launchChromium();
const figures = [];
try {
  for (const window of windows) figures.push({ window, scripts: await scriptsOf(browser, base, window) });
} finally {
  await browser.close();
  await server.close();
}

const kib = (bytes) => `${(bytes / KiB).toFixed(1)} KiB`;
for (const { window, scripts } of figures) {
  const total = [...scripts.values()].reduce((sum, n) => sum + n, 0);
  const verdict = total > window.aim ? `OVER the aim of ${kib(window.aim)}` : `aim ${kib(window.aim)}`;
  console.log(`First-load script, ${window.name}: ${kib(total)} minified in ${scripts.size} files (${verdict})`);
  if (process.argv.includes("--files")) {
    for (const [file, n] of [...scripts].sort((a, b) => b[1] - a[1])) console.log(`  ${kib(n).padStart(10)}  ${file}`);
  }
}
