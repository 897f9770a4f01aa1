import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { newContext, openPage, sharedBrowser } from "./browser";

// Sections whose lists come whole, over the sample case's list made
// thousands of items long (the gallery's page of the lists' benchmark): only
// what is in view is in the page, and the keys still reach the last item.

const browser = sharedBrowser();
const count = 3000;

async function openLong(list: string): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/gallery/index.html?bench=list&list=${list}&rows=${count}`);
  await page.waitForFunction(() => window.listBench !== undefined);
  return page;
}

describe.each(["witnesses", "affidavits"])("the %s of a large case", (list) => {
  test("only the rows in view are in the page; End selects the last row, in view and named to assistive technology", async () => {
    const page = await openLong(list);
    const grid = page.getByRole("grid");
    await expect.poll(() => grid.getAttribute("aria-rowcount")).toBe(String(count + 1));
    await expect.poll(() => grid.locator('[role="row"][aria-rowindex]:not(.head)').count()).toBeLessThan(60);

    await grid.focus();
    await page.keyboard.press("End");
    const last = grid.locator('[role="row"][aria-selected="true"]');
    await expect.poll(() => last.getAttribute("aria-rowindex")).toBe(String(count + 1));
    const shown = await grid.evaluate((g) => {
      const row = g.querySelector('[role="row"][aria-selected="true"]')!;
      const box = g.getBoundingClientRect();
      const at = row.getBoundingClientRect();
      return { inView: at.top >= box.top - 1 && at.bottom <= box.bottom + 1, named: g.getAttribute("aria-activedescendant") === row.firstElementChild?.id };
    });
    expect(shown).toEqual({ inView: true, named: true });
    await expect.poll(() => grid.locator('[role="row"][aria-rowindex]:not(.head)').count()).toBeLessThan(60);
    await page.keyboard.press("Home");
    await expect.poll(() => last.getAttribute("aria-rowindex")).toBe("2");
    await page.close();
  });
});

describe("the case graph of a large case", () => {
  test("only the nodes in view are drawn, and an edge crossing the view is drawn only near it", async () => {
    const page = await openLong("graph");
    const drawn = () =>
      page.evaluate(() => {
        const area = document.querySelector(".chronology-graph")!.getBoundingClientRect();
        const paths = [...document.querySelectorAll("path.chronology-edge")].map((p) => p.getBoundingClientRect());
        return {
          nodes: document.querySelectorAll("[data-node]").length,
          edges: paths.length,
          // a few pixels past the area at most: the stroke and the cut's margin
          beyond: paths.filter((p) => p.top < area.top - 12 || p.bottom > area.bottom + 12).length,
        };
      });
    // the curves follow the boxes
    await expect.poll(async () => (await drawn()).edges).toBeGreaterThan(0);
    const fitted = await drawn();
    expect(fitted.nodes).toBeGreaterThan(0);
    expect(fitted.nodes).toBeLessThan(300);
    expect(fitted.edges).toBeGreaterThan(0);
    expect(fitted.beyond).toBe(0);

    // zoomed in about the middle, the edges are cut to the smaller view
    const area = page.locator(".chronology-graph");
    await area.focus();
    for (let i = 0; i < 4; i += 1) await page.keyboard.press("=");
    await expect.poll(async () => (await drawn()).nodes).toBeLessThan(fitted.nodes);
    expect((await drawn()).beyond).toBe(0);
    await page.close();
  });

  test("while it is laid out it says it is loading, never that nothing is linked; its boxes come first, then all its curves at once", async () => {
    const context = await newContext(browser(), { viewport: { width: 1280, height: 800 } });
    // what the section shows, each time that changes, from the page's first script on
    await context.addInitScript(() => {
      const said: string[] = [];
      Object.assign(window, { said });
      new MutationObserver(() => {
        const curves = document.querySelectorAll(".chronology-edge").length;
        const state = curves > 0 ? `curves ${curves}` : document.querySelector("[data-node]") ? "boxes" : (document.querySelector(".tab-body .grid-state")?.textContent ?? null);
        if (state !== null && said.at(-1) !== state) said.push(state);
      }).observe(document, { childList: true, subtree: true, characterData: true });
    });
    const page = await context.newPage();
    await page.goto(`${inject("baseUrl")}/gallery/index.html?bench=list&list=graph&rows=${count}`);
    await page.waitForFunction(() => window.listBench !== undefined);
    await expect.poll(() => page.locator(".chronology-edge").count()).toBeGreaterThan(0);
    const runs = await page.locator(".chronology-edge").count();
    expect(await page.evaluate(() => (window as unknown as { said: string[] }).said)).toEqual(["Loading…", "boxes", `curves ${runs}`]);
    await context.close();
  });
});
