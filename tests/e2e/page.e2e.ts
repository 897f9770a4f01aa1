import { afterAll, beforeAll, expect, inject, test } from "vitest";
import type { Browser } from "playwright-core";
import { launchBrowser, openPage, screenshotPath } from "./browser";

let browser: Browser;
beforeAll(async () => {
  browser = await launchBrowser();
});
afterAll(async () => {
  await browser?.close();
});

test("the page loads in a plain browser, where no desktop bridge exists", async () => {
  const page = await openPage(browser, `${inject("baseUrl")}/index.html`);
  await expect.poll(() => page.getByTestId("shell").textContent()).toBe("Browser");
  await page.screenshot({ path: screenshotPath("page-browser") });
});
