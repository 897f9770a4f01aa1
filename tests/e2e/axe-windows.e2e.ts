import { describe, expect, inject, test } from "vitest";
import { screensTest } from "../deadlines";
import { newContext, openPage, sharedBrowser } from "./browser";
import { checkedSize, checkScreen, settled } from "./axe";
import { sheet } from "./locators";

// The accessibility check over the windows around the case window: sign-in, the case list, the new-case
// window's steps, every preferences pane with a confirmation, a report and the audit log, light and dark.

const browser = sharedBrowser();

const at = (query: string) => `${inject("baseUrl")}/index.html${query}`;

describe("accessibility of the windows", () => {
  test("sign-in and the case list", async () => {
    const found: string[] = [];
    const page = await openPage(browser(), at("?stage=signin"), checkedSize);
    await expect.poll(() => page.getByRole("heading", { name: "Sign in" }).count()).toBe(1);
    found.push(...(await checkScreen(page, "Sign-in")));
    await page.getByRole("button", { name: "Open the sample case" }).click();
    await expect.poll(() => page.locator('[role="grid"][aria-label="Cases"] [role="row"]:not(.hd)').count()).toBe(4);
    found.push(...(await checkScreen(page, "Case list")));
    expect(found).toEqual([]);
    await page.close();
  }, screensTest(2));

  test("the new-case window's steps, by hand and from the sample complaint", async () => {
    const found: string[] = [];
    const context = await newContext(browser(), { viewport: checkedSize });
    const page = await context.newPage();
    // the recorded reading plays on the page's clock, run forward instead of waited for
    await page.clock.install();
    await page.goto(at("?view=newcase"));
    await expect.poll(() => page.getByRole("heading", { name: "Open a Case from a Pleading" }).count()).toBe(1);
    found.push(...(await checkScreen(page, "New case › Pleading")));
    await page.getByRole("button", { name: "Fill In by Hand", exact: true }).click();
    await expect.poll(() => page.getByRole("heading", { name: "Case Details" }).count()).toBe(1);
    found.push(...(await checkScreen(page, "New case › By hand")));
    await page.getByRole("button", { name: "Back", exact: true }).click();

    await page.getByRole("button", { name: "Try the Sample Complaint", exact: true }).click();
    await expect.poll(() => page.locator(".nc-file .pill").count()).toBe(4);
    found.push(...(await checkScreen(page, "New case › Details")));
    await page.getByRole("button", { name: "Continue", exact: true }).click();
    await page.getByRole("radio").first().check();
    found.push(...(await checkScreen(page, "New case › Side")));
    await page.getByRole("button", { name: "Read the Pleading", exact: true }).click();
    await page.clock.runFor(20_000);
    await expect.poll(() => page.locator(".nc-para").count()).toBe(68);
    found.push(...(await checkScreen(page, "New case › Reading")));
    await page.clock.runFor(60_000);
    await expect.poll(() => page.locator(".nc-reveal-claim").count()).toBe(7);
    found.push(...(await checkScreen(page, "New case › Your case")));
    expect(found).toEqual([]);
    await context.close();
  }, screensTest(6));

  test("every preferences pane, a confirmation, a report and the audit log", async () => {
    const found: string[] = [];
    const page = await openPage(browser(), at("?view=prefs&matter=meridian"), checkedSize);
    const panes = page.getByRole("toolbar", { name: "Settings" }).getByRole("button");
    await expect.poll(() => panes.count()).toBe(8);
    for (const pane of await panes.allTextContents()) {
      await panes.filter({ hasText: pane }).click();
      await expect.poll(() => page.title()).toBe(pane);
      await settled(page, page.locator(".prefs-body"));
      // the allowance arrives after the pane's settings
      if (pane === "AI") await expect.poll(() => page.getByRole("meter").count()).toBe(1);
      found.push(...(await checkScreen(page, `Settings › ${pane}`)));
    }
    await panes.filter({ hasText: "Devices" }).click();
    await page.getByRole("button", { name: "Sign Out All Other Devices" }).click();
    await expect.poll(() => sheet(page).count()).toBe(1);
    found.push(...(await checkScreen(page, "Settings › Devices › Sign out others")));

    await page.goto(at("?view=item&matter=meridian&kind=report&id=privilege-log"));
    await expect.poll(() => page.locator(".reports-desk .reports-page").count()).toBeGreaterThan(0);
    found.push(...(await checkScreen(page, "Report › Privilege log")));
    await page.goto(at("?view=item&matter=meridian&kind=audit&id=log"));
    await expect.poll(() => page.locator(".toolbar .n").textContent()).toBe("43");
    found.push(...(await checkScreen(page, "Audit log")));
    expect(found).toEqual([]);
    await page.close();
  }, screensTest(8 + 3)); // eight panes, the confirmation, the report and the audit log
});
