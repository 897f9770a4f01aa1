import { test, expect, inject } from "vitest";
import { launchBrowser, openPage } from "../browser";
test("print look", async () => {
  const browser = await launchBrowser();
  const page = await openPage(browser, `${inject("baseUrl")}/index.html?view=item&matter=meridian&kind=report&id=privilege-log`);
  await expect.poll(() => page.locator(".reports-desk .reports-page").count()).toBeGreaterThan(0);
  await page.emulateMedia({ media: "print" });
  console.log(await page.evaluate(() => [...document.body.children].map((c) => `${c.tagName}.${c.className} ${getComputedStyle(c).display} ${c.getBoundingClientRect().height}`).join("\n")));
  console.log(await page.evaluate(() => { const p = document.querySelector(".reports-print .reports-page"); return p ? `${getComputedStyle(p).display} ${p.getBoundingClientRect().width}x${p.getBoundingClientRect().height}` : "none"; }));
  console.log(await page.evaluate(() => `${getComputedStyle(document.documentElement).height} ${getComputedStyle(document.body).height} ${getComputedStyle(document.body).overflow} ${getComputedStyle(document.documentElement).overflow}`));
  await page.screenshot({ path: "/tmp/r2-print.png" });
  await browser.close();
});
