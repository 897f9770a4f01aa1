// Benchmark of the Composer's Word export and version comparison.
//   node bench/composer-docx.mjs
// In headless chromium on the development server: the median time to write a
// brief of about 100 double-spaced pages (340 numbered paragraphs with
// headings, cites, footnotes and tracked changes, a caption and a table of
// contents) as a DOCX file, and the median time to compare two versions of a
// document (diff and summary) of 500 and of 1,500 paragraphs, with their ratio.
// The aims: export under 2 s, compare under 1 s, and the compare growing no
// faster than the word tables it builds (3x the paragraphs: about 3x the time;
// a table over whole documents would be 9x).
import { resolve } from "node:path";
import { createServer } from "vite";
import { launchChromium } from "./support/web.mjs";

const server = await createServer({ configFile: "vite.config.ts", logLevel: "warn", server: { port: 0, host: "127.0.0.1" } });
await server.listen();
const base = server.resolvedUrls.local[0].replace(/\/$/, "");
const browser = await launchChromium();
let figures;
try {
  const page = await (await browser.newContext()).newPage();
  // A blank page of the server's origin, so the page may import the server's modules.
  await page.route(`${base}/bench-docx.html`, (route) => route.fulfill({ contentType: "text/html", body: "<!doctype html><title>bench</title>" }));
  await page.goto(`${base}/bench-docx.html`);
  const module = `/@fs${resolve(import.meta.dirname, "support/composerDocx.ts")}`;
  figures = await page.evaluate(async (path) => (await import(path)).runBench(), module);
} finally {
  await browser.close();
  await server.close();
}

const ms = (value) => `${value.toFixed(1)} ms`;
console.log(
  `Composer DOCX export (${figures.blocks} blocks, about 100 pages, ${(figures.bytes / 1024).toFixed(0)} KiB): ${ms(figures.exportMs)} (aim < 2,000 ms)`,
);
console.log(
  `Composer compare: 500 paragraphs ${ms(figures.small)}, 1,500 paragraphs ${ms(figures.large)} (aim < 1,000 ms), ratio ${(figures.large / figures.small).toFixed(2)}x (3x the paragraphs)`,
);
