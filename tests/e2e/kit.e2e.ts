import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { newContext, screenshotPath, sharedBrowser } from "./browser";
import { focusRing, ringCount, ringOf } from "./locators";

// The UI kit's placement and the stylesheet's textured surfaces, as chromium
// lays them out, in the light and the dark appearance.

const browser = sharedBrowser();

const size = { width: 1280, height: 800 };
const appearances = ["light", "dark"] as const;

/** A page in the appearance, stored before its script runs and preferred by the system too. */
async function openIn(appearance: (typeof appearances)[number], path: string): Promise<Page> {
  const context = await newContext(browser(), { viewport: size, colorScheme: appearance });
  await context.addInitScript((theme) => localStorage.setItem("hv.theme", theme), appearance);
  const page = await context.newPage();
  await page.goto(`${inject("baseUrl")}${path}`);
  return page;
}

describe("context menu", () => {
  test.each(appearances)("opened 10 px from the right edge it opens to the left, 6 px inside the window, each item on one line (%s)", async (appearance) => {
    const page = await openIn(appearance, "/gallery/index.html?bench=1&rows=20");
    const row = page.locator('.grid-rows [role="row"]').nth(2);
    await row.click();
    const { y, height } = (await row.boundingBox())!;
    await page.mouse.click(size.width - 10, y + height / 2, { button: "right" });
    const menu = page.getByRole("menu");
    await page.screenshot({ path: screenshotPath(`kit-context-menu-right-edge-${appearance}`) });
    const box = (await menu.boundingBox())!;
    expect(box.x + box.width).toBe(size.width - 6);
    expect(box.x).toBeLessThan(size.width - 10);
    // one line box per label, and the shortcut beside it, not below
    const lines = await menu.getByRole("menuitem").evaluateAll((items) =>
      items.map((item) => {
        const range = document.createRange();
        range.selectNodeContents(item.firstElementChild!);
        return [item.textContent, range.getClientRects().length, item.scrollHeight <= item.clientHeight];
      }),
    );
    expect(lines).toEqual([
      ["Open↵", 1, true],
      ["Open in New WindowCtrl+↵", 1, true],
      ["Quick LookSpace", 1, true],
      ["Mark 1 as privileged", 1, true],
      ["Delete", 1, true],
    ]);
    await page.context().close();
  });

  test.each(appearances)("the entry the arrow keys highlight draws the focus ring; the one the pointer highlights does not (%s)", async (appearance) => {
    const page = await openIn(appearance, "/gallery/index.html?bench=1&rows=20");
    await page.locator('.grid-rows [role="row"]').nth(2).click({ button: "right" });
    const items = page.getByRole("menu").getByRole("menuitem");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    expect([await ringOf(items.nth(1)), await ringCount(page)]).toEqual([focusRing[appearance], 1]);
    await page.screenshot({ path: screenshotPath(`kit-context-menu-keys-${appearance}`) });
    await items.nth(2).hover();
    expect(await ringCount(page)).toBe(0);
    await page.context().close();
  });
});

describe("paper-textured surfaces", () => {
  const surface = (page: Page, selector: string) =>
    page.locator(selector).first().evaluate((element) => {
      const style = getComputedStyle(element);
      return { color: style.backgroundColor, layers: style.backgroundImage.match(/url\("data:image\/svg\+xml/g)?.length ?? 0 };
    });
  const expected = {
    light: { color: "rgb(246, 246, 244)", layers: 3 },
    dark: { color: "rgb(22, 21, 20)", layers: 0 },
  };

  test.each(appearances)("the sign-in screen's brand panel and the tab bodies hold the surface colour, and the texture only in light (%s)", async (appearance) => {
    const signIn = await openIn(appearance, "/index.html?stage=signin");
    await signIn.locator(".launch .brand").waitFor();
    await signIn.screenshot({ path: screenshotPath(`kit-brand-panel-${appearance}`) });
    expect(await surface(signIn, ".launch .brand")).toEqual(expected[appearance]);
    await signIn.context().close();

    const caseWindow = await openIn(appearance, "/index.html?view=case&matter=meridian");
    await caseWindow.locator(".tab-body:not([hidden])").waitFor();
    await caseWindow.screenshot({ path: screenshotPath(`kit-tab-body-${appearance}`) });
    expect(await surface(caseWindow, ".tab-body:not([hidden])")).toEqual(expected[appearance]);
    await caseWindow.context().close();
  });

  test("with no stored appearance the system's dark mode takes the texture away", async () => {
    const context = await newContext(browser(), { viewport: size, colorScheme: "dark" });
    const page = await context.newPage();
    await page.goto(`${inject("baseUrl")}/index.html?stage=signin`);
    await page.locator(".launch .brand").waitFor();
    expect(await surface(page, ".launch .brand")).toEqual(expected.dark);
    await context.close();
  });
});
