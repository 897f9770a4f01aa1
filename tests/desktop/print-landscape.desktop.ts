import { afterAll, beforeAll, describe, expect, test } from "vitest";
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { deadlines } from "../deadlines";
import { startDriver, type Driver } from "./driver";
import { pageActions, stopDriver } from "./support/pages";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// The Reports sheet of the sample case in the program's case window, and printing a report from
// its item window to a PDF file instead of the print dialog
// (HV_PRINT_TO_FILE): a report wider than 7 columns comes out on landscape pages, a narrower one on
// portrait pages, on US letter whatever the machine's default paper, one sheet for each page of the
// preview. The pages are read back with poppler's pdfinfo and pdftotext.

const program = resolve(import.meta.dirname, "../../build/native/halvanto");
const work = mkdtempSync(join(tmpdir(), "hv-print-"));
const printed = join(work, "printed.pdf");

let driver: Driver;
let session: Session;
const { value, until, click, windowOf } = pageActions(() => session);

beforeAll(async () => {
  driver = await startDriver({ HV_PRINT_TO_FILE: printed });
  session = await newSession(driver.url, program);
  await until<boolean>("return window.halvanto && window.halvanto.label ? true : null", "the bridge");
});

afterAll(async () => {
  await session?.close();
  await stopDriver(driver);
  rmSync(work, { recursive: true, force: true });
});

/** The printed file's page size in points, its page count and its first page's text, once the print has finished. */
async function printedPages(): Promise<{ width: number; height: number; pages: number; first: string }> {
  await waitFor(async () => (existsSync(printed) ? true : undefined), "the printed file", deadlines.slowWork);
  const info = execFileSync("pdfinfo", [printed], { encoding: "utf8" });
  const [, width, height] = /Page size:\s+([\d.]+) x ([\d.]+) pts/.exec(info) ?? [];
  const [, pages] = /Pages:\s+(\d+)/.exec(info) ?? [];
  const first = execFileSync("pdftotext", ["-f", "1", "-l", "1", "-layout", printed, "-"], { encoding: "utf8" });
  return { width: Number(width), height: Number(height), pages: Number(pages), first };
}

/** Opens the sample case's report in its item window and prints it from the toolbar. */
async function printReport(slug: string, title: string): Promise<void> {
  rmSync(printed, { force: true });
  await session.switchTo(await windowOf("main"));
  await session.executeAsync(
    `const [slug, title, done] = arguments;
     window.halvanto.invoke("open_item", { matterId: "meridian", kind: "report", id: slug, title }).then(done, done);`,
    slug,
    title,
  );
  await session.switchTo(await windowOf(`item-meridian-report-${slug}`));
  // the report's code and records arrive on first use: wait for its pages
  await until<boolean>(`return document.querySelector(".reports-desk .reports-page tbody tr") ? true : null`, `the pages of ${slug}`);
  await click(".toolbar button", "Print");
}

describe("the Reports sheet in the real case window", () => {
  test("offers every report the sample case has tables for, and opens the chosen one in its window", async () => {
    await session.executeAsync(`const done = arguments[0];
      window.halvanto.invoke("open_case", { matterId: "meridian", title: "Meridian Supply v. Castellan Foods" }).then(done, done);`);
    await session.switchTo(await windowOf("case-meridian"));
    await until<boolean>(`return document.querySelector(".tabstrip") ? true : null`, "the case window");
    // the application menu's item reaches the page as the shell's "menu" event
    await until<boolean>(
      `if (!document.querySelector(".reports-list")) window.halvanto.emit("menu", "file.reports");
       return document.querySelectorAll('.reports-list [role="option"][aria-disabled="false"]').length === 13 || null`,
      "the Reports sheet with its sample reports",
    );
    for (const theme of ["light", "dark"]) {
      await session.execute(`document.documentElement.setAttribute("data-theme", arguments[0]); return null;`, theme);
      await screenshotDisplay(session, `desktop-reports-sheet-${theme}`);
    }
    await click('.reports-list [role="option"]', "Witness directory");
    await click(".sheet button", "Open");
    await session.switchTo(await windowOf("item-meridian-report-witness-directory"));
    await until<boolean>(`return document.querySelector(".reports-desk .reports-page tbody tr") ? true : null`, "the witness directory's pages");
  });
});

describe("printing a report from the real window", () => {
  test.each([
    ["collection-status", "landscape", "Discovery collection status"],
    ["privilege-log", "portrait", "Privilege log"],
  ])("%s prints %s", async (slug, orientation, title) => {
    await printReport(slug, title);
    const { width, height, pages, first } = await printedPages();
    // what a person would hold: the first printed page, as a picture to look at
    execFileSync("pdftoppm", ["-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", printed, `build/screenshots/desktop-print-${slug}`]);
    // US letter, 612 × 792 points, one sheet for each page of the preview
    expect([width, height]).toEqual(orientation === "landscape" ? [792, 612] : [612, 792]);
    expect(pages).toBe(await value<number>(`return document.querySelectorAll(".reports-desk .reports-page").length`));
    // the report's own pages, not the window around them
    expect(first).toContain(title);
    expect(first).toContain("Custodian");
    expect(first).not.toContain("Zoom");
  });
});
