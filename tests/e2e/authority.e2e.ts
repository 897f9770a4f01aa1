import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, rows, sheet, toasts, activeTab, status, openRow } from "./locators";
import { nestedControls } from "./structure";

// The authority section on the sample backend: search, a decision with find
// and a passage saved to a folder, folders with undo, propositions and the
// citation map.

const browser = sharedBrowser();

const row = (page: Page, text: string) => rows(page).filter({ hasText: text }).first();
const subtab = (page: Page, label: string) => view(page).locator(".subtabs [role=tab]", { hasText: label });

async function open(): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`, { width: 1440, height: 900 });
  await page.getByRole("button", { name: "Work", exact: true }).click();
  await page.locator(".nav-item", { hasText: "Authority" }).first().click();
  await expect.poll(() => activeTab(page)).toBe("Authority");
  return page;
}

/** Where the authority card's lines start: the key-value rows, the pills and actions, each section's first line, the as-of line. */
const lineStarts = (page: Page) =>
  view(page)
    .locator("aside.inspector")
    .evaluate((card) => {
      const start = (e: Element | null | undefined) => (e ? Math.round(e.getBoundingClientRect().left + parseFloat(getComputedStyle(e).paddingLeft)) : null);
      const starts: Record<string, number | null> = {
        "key-value rows": start(card.querySelector(".kv dt")),
        pills: start(card.querySelector(".authority-pills")),
        actions: start(card.querySelector(".authority-actions")),
        "data as of": start(card.lastElementChild),
      };
      for (const section of card.querySelectorAll("section")) starts[section.querySelector("h3")!.firstChild!.textContent!] = start(section.children[1]);
      return starts;
    });
const allAt = (starts: Record<string, number | null>, at: number | null) => Object.fromEntries(Object.keys(starts).map((k) => [k, at]));

async function shots(page: Page, name: string) {
  for (const theme of ["light", "dark"]) {
    await page.evaluate((t) => document.documentElement.setAttribute("data-theme", t), theme);
    await page.screenshot({ path: screenshotPath(`authority-${name}-${theme}`) });
  }
  await page.evaluate(() => document.documentElement.removeAttribute("data-theme"));
}

describe("legal research on the sample case", () => {
  test("the authorities, a search by relevance with its marks, and the authority card", async () => {
    const page = await open();
    await expect.poll(() => status(page)).toBe("12 authorities");
    await view(page).getByLabel("Search case names, citations, text").fill("tolerance warranty");
    await expect.poll(() => status(page)).toMatch(/^\d+ results$/);
    const relevance = await rows(page).locator('[role="gridcell"]:nth-child(6)').allTextContents();
    const numbers = relevance.map(Number);
    expect(numbers).toEqual([...numbers].sort((a, b) => b - a));
    await rows(page).first().click();
    const card = view(page).locator("aside.inspector");
    await expect.poll(() => card.textContent()).toContain("Match");
    await expect.poll(() => card.locator(".authority-excerpt mark").count()).toBeGreaterThan(0);
    await expect.poll(() => card.textContent()).toContain("Sample citation");
    // Every line of the card, the match and the lists included, starts where its key-value rows do.
    const starts = await lineStarts(page);
    expect(starts).toEqual(allAt(starts, starts["key-value rows"]!));
    await shots(page, "search");
    await view(page).getByRole("button", { name: "Clear search" }).click();
    await expect.poll(() => rows(page).count()).toBe(12);
    await row(page, "Corliss").click();
    await expect.poll(() => card.locator("h2").textContent()).toBe("Corliss v. Redfield Orchards, Inc.");
    const corliss = await lineStarts(page);
    expect(Object.keys(corliss)).toEqual(["key-value rows", "pills", "actions", "data as of", "Treatment in this matter", "Cited by", "Cites", "Folders"]);
    expect(corliss).toEqual(allAt(corliss, corliss["key-value rows"]!));
    await page.close();
  });

  test("a decision: find in the opinion, opinion tabs, and a passage saved to a folder with undo", async () => {
    const page = await open();
    await openRow(row(page, "Corliss"));
    await expect.poll(() => activeTab(page)).toBe("Corliss");
    const reader = view(page).locator(".authority-reader");
    await expect.poll(() => reader.locator(".subtabs [role=tab]").allTextContents()).toEqual(["Majority opinion · Whitcombe", "Dissent · Lindqvist"]);
    await reader.getByLabel("Find in opinion").fill("notice");
    await reader.getByLabel("Find in opinion").press("Enter");
    await expect.poll(() => reader.textContent()).toContain("1 of 2");
    await expect.poll(() => reader.locator(".page-marker").first().getAttribute("title")).toBe("Page 501 begins here");
    await shots(page, "reader");

    // Select words of the third paragraph; the floating button saves them.
    await reader.getByLabel("Find in opinion").fill("");
    await reader.evaluate((el) => {
      (document.activeElement as HTMLElement | null)?.blur();
      const p = el.querySelector('[data-paragraph="2"]')!;
      const walker = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
      let text: Text | null = null;
      for (let node = walker.nextNode(); node; node = walker.nextNode()) if ((node.textContent ?? "").length >= 40) text = node as Text;
      const range = document.createRange();
      range.setStart(text!, 0);
      range.setEnd(text!, 40);
      const selection = window.getSelection()!;
      selection.removeAllRanges();
      selection.addRange(range);
    });
    await reader.locator('[data-paragraph="2"]').dispatchEvent("mouseup");
    await reader.getByRole("button", { name: "Save passage to folder…" }).click();
    await expect.poll(() => sheet(page).locator(".sheet-title, h2").first().textContent()).toContain("Save Passage to Folder");
    await expect.poll(() => sheet(page).textContent()).toContain("Passage · 504");
    await sheet(page).getByRole("button", { name: "Save", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Saved a passage to “Tolerances as warranties”");
    await page.getByRole("button", { name: "Undo" }).last().click();
    await expect.poll(() => toasts(page)).toContain("Undid saved a passage to “Tolerances as warranties”");
    await page.close();
  });

  test("the find's word is spoken from the first letter typed: its live region stands in the page before the find", async () => {
    const page = await open();
    await openRow(row(page, "Corliss"));
    await expect.poll(() => activeTab(page)).toBe("Corliss");
    const reader = view(page).locator(".authority-reader");
    const field = reader.getByLabel("Find in opinion");
    await field.waitFor();
    // a screen reader speaks what changes in a live region it already knows, not one put in with its words
    const region = reader.locator(".toolbar [aria-live]");
    expect(await region.count()).toBe(1);
    const before = await region.elementHandle();
    await field.pressSequentially("zzq");
    await expect.poll(() => region.textContent()).toBe("Not found");
    expect(await before!.evaluate((e) => e.isConnected && e.textContent)).toBe("Not found");
    await page.close();
  });

  test("folders: a case already in the folder, remove an item with undo and redo", async () => {
    const page = await open();
    await row(page, "Aldergrove").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Save to Folder…" }).click();
    await sheet(page).getByRole("button", { name: "Save", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Already in “Tolerances as warranties”");

    await subtab(page, "Folders").click();
    await expect.poll(() => status(page)).toBe("4 folders");
    await openRow(row(page, "Notice of breach"));
    await expect.poll(() => activeTab(page)).toBe("Notice of breach");
    await expect.poll(() => status(page)).toBe("3 items");
    await row(page, "Corliss").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Remove from Folder" }).click();
    await expect.poll(() => status(page)).toBe("2 items");
    await page.keyboard.press("Control+z");
    await expect.poll(() => status(page)).toBe("3 items");
    await page.keyboard.press("Control+Shift+z");
    await expect.poll(() => status(page)).toBe("2 items");
    await shots(page, "folder");
    await page.close();
  });

  test("a proposition's link is a button beside its own edit and unlink buttons: chosen by a click or the keys, edited, opened and unlinked", async () => {
    const page = await open();
    await subtab(page, "Propositions").click();
    const props = view(page).locator(".authority-props");
    const link = (title: string) => props.getByRole("button", { name: new RegExp(title) });
    const card = () => view(page).locator("aside.inspector h2").textContent();
    await link("Voss Industrial Supply").waitFor();
    expect(await nestedControls(props)).toEqual([]);

    await link("Voss Industrial Supply").click();
    await expect.poll(card).toBe("Voss Industrial Supply v. Kinsley Foods, Inc.");
    await link("Telluride Components").press("Enter");
    await expect.poll(card).toContain("Telluride Components");
    await link("Brennan Hardwoods").press(" ");
    await expect.poll(card).toContain("Brennan Hardwoods");
    // the link's own buttons come next in the Tab order
    await page.keyboard.press("Tab");
    await page.keyboard.press("Enter");
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Edit Link");
    await expect.poll(() => sheet(page).locator("i").first().textContent()).toContain("Brennan Hardwoods");
    await page.keyboard.press("Escape");
    await expect.poll(() => sheet(page).count()).toBe(0);

    await link("Brennan Hardwoods").click({ button: "right" });
    await expect.poll(() => page.getByRole("menu").getByRole("menuitem").allTextContents()).toEqual(["Open", "Edit Link…", "Unlink"]);
    await page.keyboard.press("Escape");
    const row = props.locator(".authority-link", { hasText: "Halvorsen Milling" });
    await row.getByRole("button", { name: "Unlink" }).click();
    await expect.poll(() => toasts(page)).toContain("Unlinked Halvorsen Milling Co. v. Brightw…");
    await expect.poll(() => row.count()).toBe(0);
    await link("Voss Industrial Supply").dblclick();
    await expect.poll(() => activeTab(page)).toBe("Voss Industrial Supply v. Kinsley Foods, Inc.");
    await page.close();
  });

  test("propositions with their tally and groups; the citation map", async () => {
    const page = await open();
    await subtab(page, "Propositions").click();
    const tally = view(page).locator(".authority-tally");
    await expect.poll(() => tally.textContent()).toBe("2 needs authority4 supported1 contested");
    const contested = view(page).locator(".authority-prop", { hasText: "owes the invoiced price" });
    await expect.poll(() => contested.locator(".authority-group-head").allTextContents()).toEqual(["Supporting 1", "Contrary 1"]);
    await view(page).locator(".authority-prop", { hasText: "laboratory results" }).getByText("None linked").first().waitFor();
    await shots(page, "propositions");

    await subtab(page, "Citation map").click();
    const map = view(page).getByRole("img", { name: "Citation map" });
    await expect.poll(() => map.locator(".map-node").count()).toBe(12);
    await expect.poll(() => map.locator(".map-court").allTextContents()).toEqual(["Colo.", "Colo. App.", "D. Colo."]);
    // No two labels (titles and years) of one lane overlap; the sample's titles all fit whole.
    const overlaps = await map.evaluate((svg) => {
      const boxes = [...svg.querySelectorAll(".map-node")].flatMap((g) =>
        [...g.querySelectorAll("text")].map((t) => ({ name: t.textContent, lane: g.querySelector("circle")!.getAttribute("cy"), box: t.getBoundingClientRect() })),
      );
      return boxes.flatMap((a, i) =>
        boxes
          .slice(i + 1)
          .filter((b) => a.lane === b.lane && a.box.left < b.box.right && b.box.left < a.box.right && a.box.top < b.box.bottom && b.box.top < a.box.bottom)
          .map((b) => `${a.name} × ${b.name}`),
      );
    });
    expect(overlaps).toEqual([]);
    const titles = await map.locator(".map-node").evaluateAll((nodes) => nodes.map((g) => [g.getAttribute("aria-label"), g.querySelector(".map-title")!.textContent]));
    expect(titles.every(([name, shown]) => name === shown)).toBe(true);
    await map.getByRole("button", { name: "Brennan Hardwoods" }).click();
    await expect.poll(() => view(page).locator("aside.inspector").textContent()).toContain("Brennan Hardwoods");
    await expect.poll(() => map.locator(".map-edge.on").count()).toBe(3);
    await shots(page, "map");
    await page.close();
  });
});
