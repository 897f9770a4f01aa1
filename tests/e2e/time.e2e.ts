import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { readFileSync } from "node:fs";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, rows, inspector, sheet, toasts, activeTab, status, openRow } from "./locators";

// The time section on the sample backend, in the case window of the sample
// matter: timing a task, approving a day with undo, adding an expense,
// setting a rate, and the report's two exports.

const browser = sharedBrowser();

async function open(scheme: "light" | "dark" = "light"): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`, { width: 1440, height: 860 });
  await page.emulateMedia({ colorScheme: scheme });
  await page.locator(".rail").getByRole("button", { name: "Work" }).click();
  await page.locator(".nav-item", { hasText: "Time" }).first().click();
  await expect.poll(() => activeTab(page)).toBe("Time");
  return page;
}

const row = (page: Page, text: string) => rows(page).filter({ hasText: text }).first();
const cells = (page: Page, column: number) => rows(page).locator(`[role="gridcell"]:nth-child(${column})`).allTextContents();
const subtab = (page: Page, name: string) => view(page).getByRole("tab", { name }).click();
const shot = (page: Page, name: string) => page.screenshot({ path: screenshotPath(`time-${name}`) });

describe("time on the sample case", () => {
  test("the Day tab, timing a task and approving the day with undo", async () => {
    const page = await open();
    await expect.poll(() => cells(page, 4)).toEqual([
      "A104Reviewed QA correspondence on the out-of-tolerance batch",
      "A104Reviewed Castellan QA hold notice",
      "A104Worked on Count I elements",
    ]);
    await expect.poll(() => status(page)).toBe("3 entries · 2.4 h");
    await shot(page, "day");

    await row(page, "hold notice").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Reviewed Castellan QA hold notice");
    await shot(page, "day-inspector");

    // time a task
    await view(page).getByRole("textbox", { name: "What the timer is for" }).fill("Prepare deposition outline");
    await view(page).getByRole("button", { name: "Start" }).click();
    await expect.poll(() => toasts(page)).toContain("Timer started");
    await expect.poll(() => page.locator(".statusbar .time-status").textContent()).toMatch(/^0:0\dPrepare deposition outline$/);
    await expect.poll(() => rows(page).count()).toBe(4);
    await shot(page, "timer-running");
    await view(page).getByRole("button", { name: "Stop" }).click();
    await expect.poll(() => toasts(page)).toContain("Timer stopped");
    await expect.poll(() => page.locator(".statusbar .time-status").count()).toBe(0);
    await expect.poll(() => row(page, "Prepare deposition outline").locator('[role="gridcell"]:nth-child(2)').textContent()).toBe("0:06 · 0.1");

    // approve the day: two captured proposals are stored first
    const approve = view(page).getByRole("button", { name: /^Approve day/ });
    await expect.poll(() => approve.textContent()).toBe("Approve day (4)");
    await approve.click();
    await expect.poll(() => toasts(page)).toContain(`Approved 4 entries for ${await shortToday(page)}`);
    await expect.poll(() => cells(page, 9)).toEqual(["Approved", "Approved", "Approved", "Approved"]);
    await expect.poll(() => approve.isDisabled()).toBe(true);
    await shot(page, "day-approved");

    await page.locator(".notice").filter({ hasText: "Approved 4 entries" }).getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => cells(page, 9)).toEqual(["Captured", "Captured", "Captured", "Captured"]);
    await expect.poll(() => approve.textContent()).toBe("Approve day (4)");
  });

  test("a stored entry opens as an item, in a tab and in the quick look; a captured one does not", async () => {
    const page = await open();
    const stored = row(page, "Reviewed QA correspondence");
    await openRow(stored, stored.getByText("Reviewed QA correspondence"));
    await expect.poll(() => activeTab(page)).toBe("1.5 h · Dana Whitlock");
    const head = view(page).locator(".item-head");
    await expect.poll(() => head.locator("h1").textContent()).toBe("Reviewed QA correspondence on the out-of-tolerance batch");
    await shot(page, "entry-item");
    await expect.poll(() => head.locator(".pill").allTextContents()).toEqual(["Captured", "1:30 · 1.5 h", "$675.00"]);
    await expect.poll(() => view(page).getByRole("button", { name: "Open in New Window" }).count()).toBe(1);

    await page.locator('.tabstrip [role="tab"]', { hasText: "Time" }).click();
    const captured = row(page, "Worked on Count I");
    await openRow(captured, captured.getByText("Worked on Count I"));
    await expect.poll(() => activeTab(page)).toBe("Time");
    await row(page, "Reviewed QA correspondence").getByText("Reviewed QA correspondence").click();
    await page.keyboard.press("Space");
    const quick = page.locator(".ql");
    await expect.poll(() => quick.locator("dt").allTextContents()).toEqual(["Day", "Person", "Rate", "Relates to"]);
  });

  test("adding time by hand refuses hours that are not a plain number", async () => {
    const page = await open();
    await view(page).getByRole("button", { name: "Add entry" }).click();
    await sheet(page).getByRole("textbox").first().fill("Drafted the deposition notice");
    const hours = sheet(page).getByPlaceholder("1.5");
    await hours.fill("1,5");
    await expect.poll(() => sheet(page).getByRole("alert").textContent()).toBe("Type the hours as a plain number, such as 1.5.");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Add" }).isDisabled()).toBe(true);
    await shot(page, "entry-sheet-refused");
    await hours.fill("0.5");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain(`Added 0.5 h on ${await shortToday(page)}`);
    await expect.poll(() => cells(page, 4)).toContain("Drafted the deposition notice");
  });

  test("expenses: add one, and the total bar follows", async () => {
    const page = await open();
    await subtab(page, "Expenses");
    await expect.poll(() => status(page)).toMatch(/^\d expenses · \$/);
    await view(page).getByRole("button", { name: "Add expense" }).click();
    await sheet(page).getByRole("textbox").first().fill("Courier to the court");
    await sheet(page).getByPlaceholder("0.00").fill("42.10");
    await sheet(page).locator("select").selectOption("E107");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Added expense Courier to the court");
    await expect.poll(() => cells(page, 2)).toContain("Courier to the court");
    await row(page, "Courier to the court").click();
    await shot(page, "expenses");
  });

  test("rates: a rate above $5,000 cannot be set", async () => {
    const page = await open();
    await subtab(page, "Rates");
    await expect.poll(() => cells(page, 3)).toEqual(["$450.00/h", "$175.00/h"]);
    await view(page).getByRole("button", { name: "Set rate" }).click();
    await sheet(page).getByPlaceholder("450.00").fill("5000.01");
    await expect.poll(() => sheet(page).getByRole("alert").textContent()).toBe("At most $5,000.00.");
    await sheet(page).getByPlaceholder("450.00").fill("500");
    await sheet(page).getByRole("button", { name: "Set rate" }).click();
    await expect.poll(() => toasts(page)).toContain("Set rate");
    await expect.poll(() => cells(page, 3)).toEqual(["$500.00/h", "$450.00/h", "$175.00/h"]);
    await shot(page, "rates");
  });

  test("the report and its CSV and LEDES files", async () => {
    const page = await open();
    await subtab(page, "Report");
    await expect.poll(() => view(page).locator(".time-figure-value").allTextContents()).toHaveLength(5);
    await expect.poll(() => status(page)).toMatch(/^\d+ entries · [\d.]+ h$/);
    await shot(page, "report");
    const [csv] = await Promise.all([page.waitForEvent("download"), view(page).getByRole("button", { name: "Export CSV" }).click()]);
    expect(csv.suggestedFilename()).toMatch(/^meridian-time-\d{4}-\d{2}-\d{2}-to-\d{4}-\d{2}-\d{2}\.csv$/);
    const csvText = readFileSync((await csv.path())!, "utf8");
    expect(csvText.split("\n")[0]).toBe("Date,Matter,Case number,Person,Start,End,Hours,Rate,Amount,Billable,Narrative,Status,Source,Task code,Activity code,Relates to");
    const [ledes] = await Promise.all([page.waitForEvent("download"), view(page).getByRole("button", { name: "Export LEDES" }).click()]);
    expect(ledes.suggestedFilename()).toMatch(/^meridian-ledes-.*\.txt$/);
    const ledesText = readFileSync((await ledes.path())!, "utf8");
    expect(ledesText.startsWith("LEDES1998B[]\r\nINVOICE_DATE|")).toBe(true);
    expect(ledesText.endsWith("[]\r\n")).toBe(true);
  });

  test.each(["light", "dark"] as const)("the Day tab and the report in %s", async (scheme) => {
    const page = await open(scheme);
    await expect.poll(() => rows(page).count()).toBe(3);
    await row(page, "Worked on Count I").click();
    await shot(page, `day-${scheme}`);
    await subtab(page, "Report");
    await expect.poll(() => view(page).locator(".time-totals-panel .grid-rows [role=row]").count()).toBeGreaterThan(0);
    await shot(page, `report-${scheme}`);
  });
});

/** Today as the toasts say it ("16 Dec"), in the page's own zone. */
const shortToday = (page: Page) =>
  page.evaluate(() => {
    const d = new Date();
    return `${d.getDate()} ${["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"][d.getMonth()]}`;
  });
