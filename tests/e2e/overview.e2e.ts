import { describe, expect, inject, test } from "vitest";
import type { Locator, Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, activeTab, status } from "./locators";

// The overview on the sample backend: the case window's first page, every
// band filled, and its figures the same as those the evidence and claims
// sections show for themselves.

const browser = sharedBrowser();

const caseWindow = (matter = "meridian", size?: { width: number; height: number }) =>
  openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=${matter}`, size);

const panel = (page: Page, title: string) => view(page).getByRole("region", { name: title, exact: true });
const rows = (scope: Locator) => scope.locator(".ov-row");
const cell = (page: Page, label: string) => view(page).locator(".ov-cell", { has: page.locator(".ov-cell-l", { hasText: label }) });
/** The page, then the overview scrolled to its end (the page scrolls inside its tab). */
const shoot = async (page: Page, name: string) => {
  await page.screenshot({ path: screenshotPath(name) });
  await view(page).locator(".ov").evaluate((o) => o.scrollTo(0, o.scrollHeight));
  await page.screenshot({ path: screenshotPath(`${name}-end`) });
  await view(page).locator(".ov").evaluate((o) => o.scrollTo(0, 0));
};
const openSection = async (page: Page, label: string) => {
  await page.locator(".nav-item", { hasText: label }).first().click();
  await expect.poll(() => activeTab(page)).toBe(label);
};

describe("the overview of the sample case", () => {
  test("is the case window's first page, with the header and every band filled, light and dark", async () => {
    const page = await caseWindow();
    await expect.poll(() => activeTab(page)).toBe("Overview");
    await expect.poll(() => view(page).locator(".ov-strip .ov-cell").count()).toBe(8);
    await expect.poll(() => view(page).locator(".ov-title").textContent()).toBe("Meridian Supply v. Castellan Foods");
    const facts = await view(page).locator(".ov-kv").allTextContents();
    expect(facts).toContain("ClientMeridian Industrial Supply, Inc.");
    expect(facts).toContain("Case no.24-CV-01873");
    expect(facts).toContain("JuryDemanded");
    expect(facts.find((f) => f.startsWith("Filed"))).toMatch(/^Filed.+2024 · day \d+$/);
    await expect.poll(() => view(page).locator(".ov-head-side").textContent()).toContain("Lead attorney");
    await expect.poll(() => view(page).locator(".ov-head-side").textContent()).not.toContain("Partial");

    for (const title of ["Where the record stands", "Recent activity", "Deadlines", "Open tasks", "Waiting on counsel"]) {
      expect(await rows(panel(page, title)).count(), title).toBeGreaterThan(0);
    }
    await expect.poll(() => rows(panel(page, "Where the record stands")).count()).toBe(5);
    await expect.poll(() => rows(panel(page, "Recent activity")).count()).toBe(7);
    await expect.poll(() => rows(panel(page, "Deadlines")).count()).toBe(4);
    await expect.poll(() => rows(panel(page, "Open tasks")).count()).toBe(4);
    await expect.poll(() => view(page).locator(".ov-ph-right", { hasText: "in 14 days" }).count()).toBe(1);
    // the actor's e-mail address is left out
    await expect.poll(() => rows(panel(page, "Recent activity")).first().locator("b").textContent()).toBe("Priya Nand");
    await expect.poll(() => cell(page, "Damages").locator(".ov-cell-v").textContent()).toMatch(/^\$162,208$/);
    await expect.poll(() => panel(page, "Deadlines").locator(".ov-mini").allTextContents()).toEqual(["Overdue", "Needs confirming"]);
    await shoot(page, "overview");

    await page.evaluate(() => {
      localStorage.setItem("hv.theme", "dark");
    });
    await page.reload();
    await expect.poll(() => page.evaluate(() => document.documentElement.dataset.theme)).toBe("dark");
    await expect.poll(() => view(page).locator(".ov-strip .ov-cell").count()).toBe(8);
    await shoot(page, "overview-dark");
  });

  test("its figures are the evidence and claims sections' own", async () => {
    const page = await caseWindow();
    await expect.poll(() => view(page).locator(".ov-counts-cols.ov-row").count()).toBe(3);
    const countRows = await view(page).locator(".ov-counts-cols.ov-row").evaluateAll((list) =>
      list.map((r) => [...r.children].map((c) => (c.textContent ?? "").trim())),
    );
    const elements = await cell(page, "Elements").locator(".ov-cell-v").textContent();
    const gaps = Number(await cell(page, "Gaps").locator(".ov-cell-v").textContent());
    const missing = countRows.reduce((n, r) => n + Number(r[6]), 0);
    expect(countRows.map((r) => /^Count [IVX]+/.exec(r[0]!)?.[0])).toEqual(["Count I", "Count II", "Count III"]);


    await openSection(page, "Counts");
    // the section's code arrives on first use: wait for its grid before reading its columns
    await expect.poll(() => view(page).locator('[role="columnheader"]').count()).toBeGreaterThan(0);
    const heads = await view(page).locator('[role="columnheader"]').allTextContents();
    const column = (label: string) => view(page).locator(`.grid-rows [role="row"] [role="gridcell"]:nth-child(${heads.indexOf(label) + 1})`).allTextContents();
    await expect.poll(() => column("Support")).toEqual(countRows.map((r) => `${r[2]} supported`));
    const openGaps = (await column("Gaps")).map((g) => Number.parseInt(g, 10) || 0);
    expect(openGaps.reduce((a, b) => a + b, 0)).toBe(gaps);
    expect(missing).toBeLessThanOrEqual(gaps);

    await view(page).getByRole("button", { name: "All elements" }).click();
    // the elements list arrives after the click: wait for it to be read before taking its total
    await expect.poll(() => status(page)).toMatch(/^[1-9]\d* elements$/);
    const total = Number(/(\d+) elements/.exec((await status(page)) ?? "")?.[1]);
    expect(elements).toBe(`${countRows.reduce((n, r) => n + Number(r[2]!.split(" of ")[0]), 0)}/${total}`);

    await openSection(page, "Facts");
    await expect.poll(() => status(page)).toMatch(/^[1-9]\d* facts$/);
    const facts = Number(/(\d+)/.exec((await status(page)) ?? "")?.[1]);
    await openSection(page, "Overview");
    await expect.poll(() => cell(page, "Facts").locator(".ov-cell-v").textContent()).toMatch(new RegExp(`^\\d+/${facts}$`));

    // the case window opens with the evidence tab beside the overview
    await page.locator('.tabstrip [role="tab"]', { hasText: "Evidence" }).click();
    await expect.poll(() => status(page)).toBe("48 items");
  });

  test("figures open their sections and scroll to their panels", async () => {
    const page = await caseWindow();
    await expect.poll(() => view(page).locator(".ov-strip .ov-cell").count()).toBe(8);
    await cell(page, "Tasks").click();
    await expect.poll(() => panel(page, "Open tasks").getAttribute("class")).toContain("ov-flash");
    await view(page).locator(".ov-counts-cols.ov-row").first().click();
    await expect.poll(() => activeTab(page)).toBe("Count I · Breach of Contract");
    await openSection(page, "Overview");
    await cell(page, "Facts").click();
    await expect.poll(() => activeTab(page)).toBe("Facts");
  });

  test("a matter without the sample case shows an empty dashboard; a narrow window one column", async () => {
    const page = await caseWindow("larkspur", { width: 860, height: 800 });
    await expect.poll(() => view(page).locator(".ov-strip .ov-cell").count()).toBeGreaterThan(0);
    await expect.poll(() => view(page).locator(".ov-ring-v").textContent()).toBe("—");
    await expect.poll(() => view(page).locator(".ov-ring-arc").count()).toBe(0);
    await expect.poll(() => panel(page, "Counts").locator(".ov-empty").textContent()).toBe("No counts");
    await expect.poll(() => panel(page, "Deadlines").locator(".ov-empty").textContent()).toBe("None open");
    await expect.poll(() => panel(page, "Gaps").locator(".ov-empty").textContent()).toBe("No open gaps");
    const columns = await view(page).locator(".ov-grid").evaluate((g) => getComputedStyle(g).gridTemplateColumns.split(" ").length);
    expect(columns).toBe(1);
    await shoot(page, "overview-empty-narrow");
  });
});
