import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { newContext, openPage, screenshotPath, sharedBrowser } from "./browser";

// The new-case window on the sample backend: the form path, the sample
// complaint's steps, and the new matter reaching the case list.

const browser = sharedBrowser();

const at = (query: string) => `${inject("baseUrl")}/index.html${query}`;
const button = (page: Page, name: string) => page.getByRole("button", { name, exact: true });
const field = (page: Page, label: string) => page.locator(".form-field", { has: page.locator(".form-label", { hasText: new RegExp(`^${label}$`) }) }).locator("input, select");
const shoot = async (page: Page, name: string) => {
  for (const theme of ["light", "dark"]) {
    await page.evaluate((t) => document.documentElement.setAttribute("data-theme", t), theme);
    await page.screenshot({ path: screenshotPath(`newcase-${name}-${theme}`) });
  }
};
const caseNames = (page: Page) => page.locator('[role="grid"][aria-label="Cases"] [role="row"]:not(.hd) .case-name .name .ellipsis').allTextContents();

describe("the new-case window", () => {
  test("by hand: the prefix rule, the body's practice area, and the new case in the list", async () => {
    const page = await openPage(browser(), at("?view=newcase"), { width: 980, height: 720 });
    await expect.poll(() => page.getByRole("heading", { name: "Open a Case from a Pleading" }).count()).toBe(1);
    expect(await page.title()).toBe("New Case");
    await expect.poll(() => page.getByRole("list", { name: "Steps" }).getByRole("listitem").allTextContents()).toEqual(["1Pleading", "2Details", "3Side", "4Reading", "5Your Case"]);
    await shoot(page, "pleading");

    await button(page, "Choose File…").click();
    await expect.poll(() => page.getByRole("alert").textContent()).toBe("Reading your own pleading needs the Brivan QOR app. Try the sample complaint.");

    await button(page, "Fill In by Hand").click();
    await expect.poll(() => page.getByRole("heading", { name: "Case Details" }).count()).toBe(1);
    await expect.poll(() => page.locator(".nc-step.on").textContent()).toBe("2Details");
    await expect.poll(() => page.locator(".nc-step.dim").count()).toBe(3);
    await expect.poll(() => field(page, "Practice Area").locator("option").allTextContents()).toEqual(["Litigation", "Commercial Contracts"]);
    const open = button(page, "Open Case");
    await expect.poll(() => open.isDisabled()).toBe(true);
    await field(page, "Case Name").fill("Harbor Freight v. Calder Marine");
    await field(page, "Client").fill("Harbor Freight Lines, Inc.");
    await expect.poll(() => field(page, "Evidence Prefix").getAttribute("placeholder")).toBe("HARBOR");
    await expect.poll(() => open.isDisabled()).toBe(false);
    await field(page, "Evidence Prefix").fill("hf_1");
    await expect.poll(() => field(page, "Evidence Prefix").inputValue()).toBe("HF_1");
    await expect.poll(() => open.isDisabled()).toBe(true);
    await field(page, "Evidence Prefix").fill("hf-1");
    await field(page, "Practice Area").selectOption("COMMERCIAL_CONTRACTS");
    await shoot(page, "form");
    await open.click();
    await expect.poll(() => new URL(page.url()).searchParams.get("matter") ?? "").toMatch(/^sample-harbor-freight-v-calder-marine-[0-9a-z]+$/);

    await page.goto(at(""));
    await expect.poll(() => caseNames(page)).toContain("Harbor Freight v. Calder Marine");
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("hv.sample.opened") ?? "[]") as { name: string; practiceArea: string }[]);
    expect(stored.map((m) => [m.name, m.practiceArea])).toEqual([["Harbor Freight v. Calder Marine", "COMMERCIAL_CONTRACTS"]]);
    await page.close();
  });

  test("the sample complaint: details, Back clears them, the side, then the case opens", async () => {
    const context = await newContext(browser(), { viewport: { width: 1180, height: 780 } });
    const page = await context.newPage();
    await page.clock.install();
    await page.goto(at("?view=newcase"));
    await expect.poll(() => button(page, "Try the Sample Complaint").count()).toBe(1);
    await button(page, "Try the Sample Complaint").click();
    await expect.poll(() => page.locator(".nc-file .pill").allTextContents()).toEqual(["Complaint for Damages and Demand for Jury Trial", "68 paragraphs", "7 counts", "Sample"]);
    await expect.poll(() => page.locator(".nc-file-name").textContent()).toBe("Sample complaint.pdf");
    await expect.poll(() => page.locator(".nc-steps .nc-sample").textContent()).toBe("Sample");
    await expect.poll(() => page.getByRole("checkbox", { name: "Jury Demand" }).isChecked()).toBe(true);
    await shoot(page, "details");

    await button(page, "Back").click();
    await expect.poll(() => page.getByRole("heading", { name: "Open a Case from a Pleading" }).count()).toBe(1);
    await expect.poll(() => page.locator(".nc-sample").count()).toBe(0);
    await button(page, "Try the Sample Complaint").click();
    const proceed = button(page, "Continue");
    await field(page, "Case Name").fill(" ");
    await expect.poll(() => proceed.isDisabled()).toBe(true);
    await field(page, "Case Name").fill("Halden Orchards v. Brightwater");
    await proceed.click();

    await expect.poll(() => page.getByRole("heading", { name: "Which Side Does the Firm Act For?" }).count()).toBe(1);
    const read = button(page, "Read the Pleading");
    await expect.poll(() => read.isDisabled()).toBe(true);
    await page.getByRole("radio").first().check();
    await shoot(page, "side");
    await read.click();

    // the recorded reading plays on the page's clock: run it forward instead of waiting 46 s
    await expect.poll(() => page.locator(".nc-reading").count()).toBe(1);
    await page.clock.runFor(20_000);
    await expect.poll(() => page.locator(".nc-para").count()).toBe(68);
    await expect.poll(() => page.locator(".nc-claim").count()).toBeGreaterThan(0);
    await shoot(page, "reading");
    await page.clock.runFor(60_000);
    await expect.poll(() => page.getByRole("heading", { name: "Halden Orchards v. Brightwater" }).count()).toBe(1);
    await expect.poll(() => page.locator(".nc-figure .l").allTextContents()).toEqual(["Claims", "Elements", "People and Companies", "Dates", "Allegations", "Sought · ¶68"]);
    await expect.poll(() => page.locator(".nc-reveal-claim").count()).toBe(7);
    await expect.poll(() => page.locator(".nc-finding").count()).toBe(3);
    await expect.poll(() => page.locator(".nc-reading-error, .nc-alert").count()).toBe(0);
    await shoot(page, "reveal");
    await button(page, "Open Case").click();
    await expect.poll(() => new URL(page.url()).searchParams.get("view")).toBe("case");
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem("hv.sample.opened") ?? "[]") as { caption: string }[]);
    expect(stored.map((m) => m.caption)).toEqual(["Halden Orchards, LLC v. Brightwater Cold Storage, Inc.; Corwin Vale"]);
    await page.close();
  });
});
