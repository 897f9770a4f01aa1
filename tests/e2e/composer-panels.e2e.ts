import { describe, expect, inject, test } from "vitest";
import type { Locator, Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { holdsFocus, rows, sheet, toasts, view } from "./locators";

// The panels beside a Composer document on the sample backend: readiness for
// filing and comments, evidence for the paragraph at the cursor, case law to
// cite, the assistant's proposal as a tracked change, and the comparison of
// versions; light and dark.

const browser = sharedBrowser();

const editor = (page: Page) => view(page).locator(".composer-doc");
const column = (page: Page) => view(page).locator(".composer-panels");
const shot = (page: Page, name: string) => page.screenshot({ path: screenshotPath(`composer-panels-${name}`) });

async function openMotion(dark = false): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`, { width: 1600, height: 950 });
  if (dark) await page.emulateMedia({ colorScheme: "dark" });
  await page.locator(".rail").getByRole("button", { name: "Work" }).click();
  await page.locator(".nav-item", { hasText: "Composer" }).first().click();
  await expect.poll(() => rows(page).count()).toBe(3);
  await rows(page).filter({ hasText: "Motion to Compel Production" }).first().click({ button: "right" });
  await page.getByRole("menuitem", { name: "Open in Tab" }).click();
  await expect.poll(() => editor(page).getAttribute("contenteditable")).toBe("true");
  await expect.poll(() => column(page).locator('[role="tab"]').allTextContents()).toEqual(["Review", "Evidence", "Authority", "Ask AI", "Compare"]);
  return page;
}

const tab = (page: Page, name: string) => column(page).getByRole("tab", { name, exact: true }).click();
const section = (page: Page, name: string) => column(page).locator(`section[aria-label="${name}"]`);

describe("Composer panels", () => {
  test("review: readiness for filing, the open thread, and a reply", async () => {
    const page = await openMotion();
    await expect.poll(() => section(page, "Ready to file").locator(".label").allTextContents()).toEqual(
      expect.arrayContaining(["Citations verified", "Exhibits attached", "Placeholders left", "Conferral certificate", "Court format", "Tracked changes", "Comments"]),
    );
    await expect.poll(() => section(page, "Comments").locator(".composer-card.thread").count()).toBe(1);
    await expect.poll(() => section(page, "Comments").textContent()).toContain("Cite the privilege log here");
    // The open thread is highlighted in the text.
    await expect.poll(() => editor(page).locator(".composer-comment-hl").count()).toBe(1);
    // Pressing the highlight from another panel brings back Review with that thread focused.
    await tab(page, "Evidence");
    await editor(page).locator(".composer-comment-hl").click();
    await expect.poll(() => column(page).locator('[role="tab"][aria-selected="true"]').textContent()).toBe("Review");
    await expect.poll(() => section(page, "Comments").locator(".composer-card.thread.is-focused").count()).toBe(1);
    const reply = section(page, "Comments").getByRole("textbox", { name: "Reply" });
    await reply.fill("Added to the draft.");
    await section(page, "Comments").getByRole("button", { name: "Reply", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Replied to a comment");
    await expect.poll(() => section(page, "Comments").locator(".composer-message.reply").count()).toBe(1);
    await shot(page, "review-light");
    await page.close();
  });

  test("evidence for the paragraph at the cursor, cited at the cursor", async () => {
    const page = await openMotion();
    await tab(page, "Evidence");
    await editor(page).locator("p", { hasText: "The dispute turns on lot 22" }).click();
    await expect.poll(() => column(page).textContent()).toContain("Linked to Its Facts");
    await expect.poll(() => column(page).textContent()).toContain("Cited Here");
    const before = await editor(page).locator("[data-evidence-cite]").count();
    await column(page).locator(".composer-card.hit").first().getByRole("button", { name: "Cite" }).click();
    await expect.poll(() => editor(page).locator("[data-evidence-cite]").count()).toBe(before + 1);
    await expect.poll(() => section(page, "Exhibits").locator(".composer-card.exhibit").count()).toBe(1);
    await shot(page, "evidence-light");
    await page.close();
  });

  test("case law from the matter's research, inserted as a citation", async () => {
    const page = await openMotion();
    await tab(page, "Authority");
    await expect.poll(() => section(page, "Matter Research").locator(".composer-card.case").count()).not.toBe(0);
    await editor(page).locator("p", { hasText: "The withheld documents are relevant" }).click();
    await page.keyboard.press("End");
    await section(page, "Matter Research").locator(".composer-card.case .composer-card-text").first().click();
    await expect.poll(() => column(page).locator(".composer-citation-preview").count()).toBe(1);
    await column(page).locator(".composer-opinion p").nth(1).click();
    await shot(page, "authority-light");
    await column(page).getByRole("button", { name: "Insert Citation" }).click();
    await expect.poll(() => editor(page).locator("[data-authority-cite]").count()).toBe(1);
    await column(page).getByRole("button", { name: "Back" }).click();
    await expect.poll(() => section(page, "Table of Authorities").locator(".pill", { hasText: "Library" }).count()).toBe(1);
    await page.close();
  });

  test("the assistant's draft enters as its tracked change and is accepted", async () => {
    const page = await openMotion();
    await tab(page, "Ask AI");
    await editor(page).locator("p", { hasText: "The dispute turns on lot 22" }).click();
    await column(page).getByRole("radio", { name: "Draft", exact: true }).click();
    await column(page).getByRole("textbox", { name: "What to draft" }).fill("the quality hold");
    await column(page).getByRole("button", { name: "Propose" }).click();
    await expect.poll(() => column(page).textContent()).toContain("Proposal · Needs review");
    await shot(page, "ai-proposal-light");
    await column(page).getByRole("button", { name: "Suggest Insertion" }).click();
    await expect.poll(() => toasts(page)).toContain("Suggested in the document · Needs review");
    await expect.poll(() => editor(page).locator("ins.composer-ins").count()).not.toBe(0);
    await expect.poll(() => section(page, "Suggestions in the Document").locator(".composer-card").count()).toBe(1);
    await shot(page, "ai-suggestion-light");

    await tab(page, "Review");
    await expect.poll(() => section(page, "Tracked changes").textContent()).toContain("Brivan QOR · Needs review");
    await tab(page, "Ask AI");
    await section(page, "Suggestions in the Document").getByRole("button", { name: "Accept" }).click();
    await expect.poll(() => editor(page).locator("ins.composer-ins").count()).toBe(0);
    await expect.poll(() => editor(page).textContent()).toContain("Castellan's quality team placed lot 22 on hold on April 10, 2024.");
    await page.close();
  });

  test("compare the first draft with the current one", async () => {
    const page = await openMotion();
    await tab(page, "Compare");
    await expect.poll(() => column(page).textContent()).toContain("Choose two versions");
    await column(page).getByRole("combobox", { name: "From" }).selectOption("v-motion-1");
    await editor(page).locator("p", { hasText: "For these reasons" }).click();
    await page.keyboard.press("End");
    await page.keyboard.type(" Plaintiff also seeks $2,500 in fees.");
    await column(page).getByRole("button", { name: "Compare", exact: true }).click();
    await expect.poll(() => column(page).locator(".composer-compare-title").textContent()).toBe("First draft → Current draft");
    await expect.poll(() => column(page).locator(".pill").allTextContents()).toEqual(expect.arrayContaining(["1 changed", "+ $2,500"]));
    await expect.poll(() => column(page).locator(".composer-redline ins").allTextContents()).toEqual(expect.arrayContaining([expect.stringContaining("$2,500")]));
    await shot(page, "compare-light");
    await page.close();
  });

  test("the panels in dark mode", async () => {
    const page = await openMotion(true);
    await shot(page, "review-dark");
    await tab(page, "Evidence");
    await editor(page).locator("p", { hasText: "The dispute turns on lot 22" }).click();
    await expect.poll(() => column(page).textContent()).toContain("Linked to Its Facts");
    await shot(page, "evidence-dark");
    await tab(page, "Ask AI");
    await editor(page).locator("p", { hasText: "The dispute turns on lot 22" }).click();
    await column(page).getByRole("radio", { name: "Find Support", exact: true }).click();
    await column(page).getByRole("button", { name: "Check" }).click();
    await expect.poll(() => column(page).locator(".composer-segment").count()).not.toBe(0);
    await shot(page, "ai-dark");
    await page.close();
  });
});

// What the pointer chooses in the Composer's dialogs, the keys choose too, and a screen reader is told which choice the keys are on.

/** The option the focused element names in aria-activedescendant, with whether it is the one selected; null when it names none. */
const named = (page: Page) =>
  page.evaluate(() => {
    const id = document.activeElement?.getAttribute("aria-activedescendant");
    const option = id ? document.getElementById(id) : null;
    return option && { role: option.getAttribute("role"), text: option.textContent, selected: option.getAttribute("aria-selected") };
  });

const focusedRole = (page: Page) => page.evaluate(() => document.activeElement?.getAttribute("role") ?? null);

describe("the insert dialog's list of the vault", () => {
  test("Tab reaches the list, the arrows choose a document it names, and Enter inserts its cite", async () => {
    const page = await openMotion();
    await editor(page).click();
    const before = await editor(page).locator("[data-evidence-cite]").count();
    const tool = view(page).getByRole("button", { name: "Insert citation" });
    await tool.focus();
    await page.keyboard.press("Enter");
    const dialog: Locator = sheet(page);
    await expect.poll(() => dialog.getAttribute("aria-label")).toBe("Insert Citation");
    const options = dialog.getByRole("option");
    await expect.poll(() => options.count()).toBeGreaterThan(1);
    const [first, second] = await options.allTextContents();

    await page.keyboard.press("Tab");
    expect(await focusedRole(page)).toBe("listbox");
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => named(page)).toEqual({ role: "option", text: first, selected: "true" });
    expect(await dialog.getByRole("button", { name: "Insert" }).isEnabled()).toBe(true);
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => named(page)).toEqual({ role: "option", text: second, selected: "true" });
    await page.keyboard.press("ArrowUp");
    await expect.poll(() => named(page)).toEqual({ role: "option", text: first, selected: "true" });

    await page.keyboard.press("Enter");
    await expect.poll(() => dialog.count()).toBe(0);
    await expect.poll(() => editor(page).locator("[data-evidence-cite]").count()).toBe(before + 1);
    expect(await holdsFocus(editor(page))).toBe(true);
    await page.close();
  });
});
