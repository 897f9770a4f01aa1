import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { readFileSync } from "node:fs";
import { reportBySlug, reportCatalogue } from "../../web/case/reports/catalogue";
import { hasSampleReport, sampleReport } from "../../web/api/sample/reports";
import { newContext, openPage, screenshotPath, sharedBrowser } from "./browser";
import { toasts } from "./locators";

// Reports and the audit log of the sample case, as item windows: the paged
// preview (portrait and landscape), zoom, the CSV file byte by byte, and the
// audit log's filters, inspector and CSV.

const browser = sharedBrowser();

const item = (kind: string, id: string) => `${inject("baseUrl")}/index.html?view=item&matter=meridian&kind=${kind}&id=${id}`;
const pages = (page: Page) => page.locator(".reports-desk .reports-page");
const shoot = async (page: Page, name: string) => {
  for (const scheme of ["light", "dark"] as const) {
    await page.emulateMedia({ colorScheme: scheme });
    await page.screenshot({ path: screenshotPath(`reports-${name}-${scheme}`) });
  }
};

describe("reports on the sample case", () => {
  test("a 7-column report is portrait, an 8-column one landscape with its header repeated on every page", async () => {
    const page = await openPage(browser(), item("report", "privilege-log"), { width: 1180, height: 820 });
    await expect.poll(() => pages(page).count()).toBeGreaterThan(0);
    await expect.poll(() => page.locator(".reports-desk").getAttribute("data-orientation")).toBe("portrait");
    expect(await pages(page).first().evaluate((el) => [el.clientWidth, el.clientHeight])).toEqual([816, 1056]);
    await expect.poll(() => page.locator(".toolbar .pill").first().textContent()).toBe("Work product");
    // the print layer takes over the printout only while this report prints
    await expect.poll(() => page.locator(".reports-print style").count()).toBe(0);
    await shoot(page, "privilege-log");

    await page.goto(item("report", "collection-status"));
    await expect.poll(() => pages(page).count()).toBeGreaterThan(1);
    await expect.poll(() => page.locator(".reports-desk").getAttribute("data-orientation")).toBe("landscape");
    expect(await pages(page).first().evaluate((el) => [el.clientWidth, el.clientHeight])).toEqual([1056, 816]);
    const printed = async () => {
      await page.emulateMedia({ media: "print" });
      const shown = await page.evaluate(() => [...document.body.children].filter((c) => getComputedStyle(c).display !== "none").map((c) => c.className));
      await page.emulateMedia({ media: "screen" });
      return shown;
    };
    // before (and after) this report prints, a print of the window is the window
    const plain = await printed();
    expect(plain).not.toContain("reports-print");
    expect(plain.length).toBeGreaterThan(0);
    // a print dialog that stays open: the layer stays until the print is over
    await page.evaluate(() => (window.print = () => undefined));
    await page.getByRole("button", { name: "Print", exact: true }).click();
    await expect.poll(() => page.locator(".reports-print style").textContent()).toContain("size: letter landscape");
    expect(await printed()).toEqual(["reports-print"]);
    await page.evaluate(() => window.dispatchEvent(new Event("afterprint")));
    await expect.poll(() => page.locator(".reports-print style").count()).toBe(0);
    expect(await printed()).toEqual(plain);
    const count = await pages(page).count();
    for (let p = 0; p < count; p++) {
      await expect.poll(() => pages(page).nth(p).locator("thead th").first().textContent()).toBe("Evidence ID");
      await expect.poll(() => pages(page).nth(p).locator(".reports-running.foot").textContent()).toBe(`Discovery collection statusPage ${p + 1} of ${count}`);
    }
    // nothing spills below a page's bottom margin
    for (let p = 0; p < count; p++) {
      const [body, content] = await pages(page).nth(p).locator(".reports-body").evaluate((el) => [el.clientHeight, el.scrollHeight]);
      expect(content).toBeLessThanOrEqual(body! + 1);
    }
    await shoot(page, "collection-status");

    await page.getByRole("button", { name: "Zoom Out" }).click();
    await expect.poll(() => page.getByLabel("Zoom", { exact: true }).textContent()).toBe("90%");
    for (let i = 0; i < 4; i++) await page.getByRole("button", { name: "Zoom Out" }).click();
    await expect.poll(() => page.getByLabel("Zoom", { exact: true }).textContent()).toBe("50%");
    await expect.poll(() => page.getByRole("button", { name: "Zoom Out" }).isDisabled()).toBe(true);
    await expect.poll(() => page.getByRole("button", { name: "Excel" }).count()).toBe(0);

    const [csv] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "CSV", exact: true }).click()]);
    expect(csv.suggestedFilename()).toBe("meridian-supply-v.-castellan-foods-collection-status.csv");
    const text = readFileSync((await csv.path())!, "utf8");
    expect(text.startsWith("Evidence ID,Title,Custodian,Format,Size,Kept on,Privilege,Production stage\r\nMSC-")).toBe(true);
    expect(text.endsWith("\r\n")).toBe(false);
    await expect.poll(() => toasts(page)).toContain("Saved meridian-supply-v.-castellan-foods-collection-status.csv");
    await page.close();
  });

  test("a report without sample tables, and one not in the catalogue", async () => {
    const page = await openPage(browser(), item("report", "publication-matrix"));
    await expect.poll(() => page.locator(".reports-state").textContent()).toBe("Defamation publication matrixLive only");
    await page.goto(item("report", "nothing"));
    await expect.poll(() => page.locator(".reports-state").textContent()).toBe("No such report");
    await page.close();
  });
});

describe("every report the sample case answers", () => {
  const bodyRows = (page: Page) => page.locator(".reports-desk .reports-page tbody tr");
  const cellsOf = (page: Page) => bodyRows(page).evaluateAll((trs) => trs.map((tr) => [...tr.querySelectorAll("td")].map((td) => td.textContent ?? "")));

  test("opens from its item window with every row of its tables, none lost between pages", async () => {
    const page = await openPage(browser(), "about:blank", { width: 1180, height: 820 });
    const held = reportCatalogue.filter((r) => hasSampleReport(r.slug));
    expect(held).toHaveLength(13);
    for (const entry of held) {
      await page.goto(item("report", entry.slug));
      await expect.poll(() => pages(page).count(), { message: entry.slug }).toBeGreaterThan(0);
      const tables = sampleReport("meridian", entry)!.tables;
      const expected = tables.flatMap((t) => t.rows.map((r) => r.map((c) => (c === null ? "" : String(c)))));
      expect(expected.length, entry.slug).toBeGreaterThan(0);
      await expect.poll(() => bodyRows(page).count(), { message: entry.slug }).toBe(expected.length);
      expect(await cellsOf(page), entry.slug).toEqual(expected);
      expect(await page.locator(".reports-desk").getAttribute("data-orientation"), entry.slug).toBe(tables.some((t) => t.columns.length > 7) ? "landscape" : "portrait");
    }
    await page.close();
  });

  test("its figures are the section's own: transactions and damages as their grids show them", async () => {
    const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`, { width: 1440, height: 900 });
    const gridRows = page.locator('.tab-body:not([hidden]) .grid-rows [role="row"]');
    await page.locator('.rail-btn[aria-label="Proof"]').click();
    const section = async (name: string) => {
      await page.locator(".nav-item", { hasText: name }).first().click();
      await expect.poll(() => page.locator('.tabstrip [role="tab"][aria-selected="true"]').textContent()).toBe(name);
      await expect.poll(() => gridRows.count()).toBeGreaterThan(0);
      return gridRows.evaluateAll((rs) => rs.map((r) => r.textContent ?? ""));
    };
    const transactions = await section("Transactions");
    const damages = await section("Damages");

    const report = await openPage(browser(), item("report", "transactions"), { width: 1180, height: 820 });
    await expect.poll(() => bodyRows(report).count()).toBeGreaterThan(0);
    const rows = await cellsOf(report);
    // the same transactions in the same order, each with the amount its row shows
    expect(rows.map((r) => r[0])).toEqual(transactions.map((t) => /TX-\d+/.exec(t)![0]));
    rows.forEach((r, i) => expect(transactions[i]).toContain(r[3]!.replace("—", "")));
    await shoot(report, "transactions");

    await report.goto(item("report", "damages-computation"));
    await expect.poll(() => bodyRows(report).count()).toBeGreaterThan(0);
    const items = (await cellsOf(report)).filter((r) => r.length === 8);
    expect(items.map((r) => r[0])).toEqual(damages.map((d) => /D-\d+/.exec(d)![0]));
    items.forEach((r, i) => expect(damages[i]).toContain(r[5]!.replace(" (computed)", "")));
    await shoot(report, "damages");

    for (const slug of ["count-evidence", "production-log"]) {
      await report.goto(item("report", slug));
      await expect.poll(() => bodyRows(report).count()).toBeGreaterThan(0);
      await shoot(report, slug);
    }
    expect(reportBySlug("production-log")!.workProduct).toBe(false);
    await expect.poll(() => report.locator(".toolbar .pill").first().textContent()).toBe("Producible");
    await report.close();
    await page.close();
  });
});

describe("the audit log of the sample case", () => {
  const rows = (page: Page) => page.locator('.grid-rows [role="row"]');
  // the grid draws only the rows in view; the toolbar counts them all
  const count = async (page: Page) => Number(await page.locator(".toolbar .n").textContent());
  test("names, the AI, filters, the inspector's change, and the CSV", async () => {
    const page = await openPage(browser(), item("audit", "log"), { width: 1400, height: 860 });
    await expect.poll(() => count(page)).toBe(43);
    const who = await rows(page).locator('[role="gridcell"]:nth-child(2)').allTextContents();
    expect(who).toContain("Dana Whitlock");
    expect(who.some((w) => w.includes("<"))).toBe(false);
    await shoot(page, "audit");

    const person = page.locator(".reports-filters select").first();
    await expect.poll(() => person.locator("option").allTextContents()).toEqual(["Everyone", "Dana Whitlock", "Priya Nand", "Brivan QOR AI"]);
    await person.selectOption("ai");
    await expect.poll(() => count(page)).toBeLessThan(43);
    await expect.poll(() => rows(page).locator(".pill.violet").count()).toBe(await count(page));
    await page.getByRole("button", { name: "Clear" }).click();
    await expect.poll(() => count(page)).toBe(43);

    await page.locator(".reports-filters select").nth(1).selectOption("element");
    await expect.poll(() => count(page)).toBeLessThan(43);
    await rows(page).first().click();
    await expect.poll(() => page.locator("aside.inspector .reports-change .after").count()).toBeGreaterThan(0);
    await shoot(page, "audit-inspector");

    const [csv] = await Promise.all([page.waitForEvent("download"), page.getByRole("button", { name: "Export CSV" }).click()]);
    expect(csv.suggestedFilename()).toBe("meridian-audit-log.csv");
    const lines = readFileSync((await csv.path())!, "utf8").split("\r\n");
    expect(lines[0]).toBe("When (UTC),Who,Action,Record type,Record,Channel,IP,Before,After");
    expect(lines.slice(1).every((l) => l.includes(",element."))).toBe(true);
    expect(lines).toHaveLength((await count(page)) + 1);
    await page.close();
  });
});

describe("reading in a pleading on the sample case", () => {
  test("choose a PDF or Word document, watch the reading, review and add what was picked", async () => {
    const context = await newContext(browser(), { viewport: { width: 1440, height: 900 } });
    const page = await context.newPage();
    await page.clock.install();
    await page.goto(`${inject("baseUrl")}/index.html?view=case&matter=meridian`);
    await page.getByRole("tab", { name: "Evidence" }).click();
    const readIn = page.getByRole("button", { name: "Read In a Pleading" });
    await expect.poll(() => readIn.count()).toBe(1);
    await readIn.click();
    const dialog = page.getByRole("dialog", { name: "Read In a Pleading" });
    await expect.poll(() => dialog.locator(".nc-pick").count()).toBeGreaterThan(0);
    await dialog.getByPlaceholder("Filter PDF and Word documents").fill("agreement");
    const first = (await dialog.locator(".nc-pick").first().textContent()) ?? "";
    await shoot(page, "readin-choose");
    await page.keyboard.press("Enter");
    await expect.poll(() => dialog.locator(".nc-reading").count()).toBe(1);
    await expect.poll(() => dialog.locator(".sheet-title").textContent()).toContain(first.slice(0, 10));
    await page.clock.runFor(20_000);
    await expect.poll(() => dialog.locator(".nc-para").count()).toBe(68);
    await shoot(page, "readin-reading");
    await page.clock.runFor(60_000);
    await expect.poll(() => dialog.locator(".nc-review").count()).toBe(1);
    const selected = () => dialog.locator(".nc-footer .muted").textContent();
    // case details, filed text, 7 counts, 17 allegations, 3 parties, 3 people, 5 dates
    expect(await selected()).toBe("37 selected");
    await dialog.getByRole("checkbox", { name: "People" }).uncheck();
    expect(await selected()).toBe("34 selected");
    await shoot(page, "readin-review");
    await dialog.getByRole("button", { name: "Add to Case" }).click();
    await page.clock.runFor(1_000);
    await expect.poll(() => toasts(page)).toContainEqual(expect.stringMatching(/^Added 34 items from /));
    await expect.poll(() => dialog.count()).toBe(0);
    await context.close();
  });
});
