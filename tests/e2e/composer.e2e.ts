import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import type { Browser, Page } from "playwright-core";
import { launchBrowser, openPage, screenshotPath } from "./browser";

// The Composer's editor host on the sample backend: open the motion, type
// with tracking on, accept a change, find and replace, and find the saved
// text again when the document is opened anew.

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

const host = () => `${inject("baseUrl")}/gallery/index.html?composer=doc-motion-compel`;
const editor = (page: Page) => page.locator(".composer-doc");
const status = (page: Page) => page.locator(".composer-host-head [role=status]");

async function openMotion(page: Page) {
  await expect.poll(() => editor(page).count()).toBe(1);
  await expect.poll(() => editor(page).getAttribute("contenteditable")).toBe("true");
}

describe("Composer editor host", () => {
  test("edits with tracked changes, accepts one, finds and replaces, and keeps the text", async () => {
    const page = await openPage(browser, host(), { width: 1400, height: 900 });
    await openMotion(page);
    await expect.poll(() => page.locator("[data-caption] .composer-court").textContent()).toContain("IN THE SUPERIOR COURT OF ALDER COUNTY");
    expect(await page.locator(".composer-footnote").first().textContent()).toBe("1");

    // The caption's dialog changes a line for this document only.
    await page.locator("[data-caption]").hover();
    await page.getByRole("button", { name: "Caption", exact: true }).click();
    const dialog = page.getByRole("dialog", { name: "Caption" });
    await dialog.getByRole("textbox").nth(3).fill("Hon. Mara Ellison");
    await expect.poll(() => dialog.getByText("Changed for this document ·").count()).toBe(1);
    await page.screenshot({ path: screenshotPath("composer-caption-dialog-light") });
    await dialog.getByRole("button", { name: "Apply to this document" }).click();
    await expect.poll(() => page.locator("[data-caption]").textContent()).toContain("Judge Hon. Mara Ellison");

    await page.getByRole("button", { name: "Track changes" }).click();
    await expect.poll(() => page.getByRole("button", { name: "Stop tracking changes" }).count()).toBe(1);
    const conclusion = page.locator(".composer-doc p", { hasText: "For these reasons" });
    await conclusion.click();
    await page.keyboard.press("End");
    await page.keyboard.type(" Respectfully requested.");
    // Each keystroke's insertion carries its own time, so the run is drawn in several pieces.
    await expect.poll(async () => (await page.locator("ins.composer-ins").allTextContents()).join("")).toBe(" Respectfully requested.");
    await expect.poll(() => page.locator(".composer-change").count()).toBe(1);
    await page.screenshot({ path: screenshotPath("composer-tracked-light") });

    await page.locator(".composer-change").getByRole("button", { name: "Accept" }).click();
    await expect.poll(() => page.locator("ins.composer-ins").count()).toBe(0);
    expect(await conclusion.textContent()).toContain("expenses. Respectfully requested.");

    await page.getByRole("button", { name: "Stop tracking changes" }).click();
    await page.keyboard.press("Control+f");
    const find = page.getByRole("textbox", { name: "Find", exact: true });
    await expect.poll(() => find.evaluate((element) => element === document.activeElement)).toBe(true);
    await find.fill("lot 22");
    await expect.poll(() => page.locator(".composer-find-count").textContent()).toBe("0 of 1");
    await page.keyboard.press("Enter");
    await expect.poll(() => page.locator(".composer-find-count").textContent()).toBe("1 of 1");
    await expect.poll(() => page.locator(".composer-match-current").textContent()).toBe("lot 22");
    await page.screenshot({ path: screenshotPath("composer-find-match-light") });
    await page.getByRole("textbox", { name: "Replace with" }).fill("lot twenty-two");
    await page.getByRole("button", { name: "Replace All" }).click();
    await expect.poll(() => page.locator(".composer-find-count").textContent()).toBe("None");
    await page.screenshot({ path: screenshotPath("composer-find-light") });
    await find.press("Escape");
    await expect.poll(() => page.locator(".composer-findbar").count()).toBe(0);

    await expect.poll(() => status(page).textContent(), { timeout: 15_000 }).toBe("Saved");
    // Opened anew (another document, then the motion again), the saved text is there.
    await page.getByRole("button", { name: "Complaint", exact: true }).click();
    await expect.poll(() => page.locator(".composer-host-head h1").textContent()).toBe("Complaint");
    await page.getByRole("button", { name: "Motion to Compel Production" }).click();
    await openMotion(page);
    await page.keyboard.press("Control+f");
    await page.getByRole("textbox", { name: "Find", exact: true }).fill("lot twenty-two");
    await expect.poll(() => page.locator(".composer-find-count").textContent()).toBe("0 of 1");
    await page.getByRole("textbox", { name: "Find", exact: true }).fill("Respectfully requested");
    await expect.poll(() => page.locator(".composer-find-count").textContent()).toBe("0 of 1");

    await page.getByRole("button", { name: "Dark" }).click();
    await page.screenshot({ path: screenshotPath("composer-find-dark") });
    await page.getByRole("button", { name: "Track changes" }).click();
    await page.locator(".composer-doc p", { hasText: "For these reasons" }).click();
    await page.keyboard.press("Home");
    await page.keyboard.type("Finally, ");
    await page.keyboard.press("Control+End");
    await expect.poll(() => page.locator(".composer-change").count()).toBe(1);
    await page.locator(".composer-doc p", { hasText: "For these reasons" }).scrollIntoViewIfNeeded();
    await page.screenshot({ path: screenshotPath("composer-tracked-dark") });
    await page.close();
  });
});
