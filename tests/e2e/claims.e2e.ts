import { describe, expect, inject, test } from "vitest";
import type { Locator, Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, inspector, sheet, toasts, activeTab, status, openRow, chipCells } from "./locators";

// The claims sections on the sample backend, in the case window of the
// sample matter and in item windows: each list, inspector, sheet and item
// view, with undo.

const browser = sharedBrowser();

const sections = { counts: "Counts", facts: "Facts", issues: "Issues", contradictions: "Contradictions" } as const;

/** The case window of a matter with the section's tab open; the tests' window size and the light appearance unless given. */
async function open(section: keyof typeof sections, matter = "meridian", look: { size?: { width: number; height: number }; dark?: boolean } = {}): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=${matter}`, look.size);
  if (look.dark) await page.emulateMedia({ colorScheme: "dark" });
  await page.locator(".nav-item", { hasText: sections[section] }).first().click();
  await expect.poll(() => activeTab(page)).toBe(sections[section]);
  return page;
}

/** An item window, as "Open in New Window" makes it. */
const openWindow = (kind: string, id: string) => openPage(browser(), `${inject("baseUrl")}/index.html?view=item&matter=meridian&kind=${kind}&id=${id}`);

/** The tab on screen (other tabs stay mounted, hidden). */
const grid = (page: Page, name: string) => view(page).getByRole("grid", { name, exact: true });
const rows = (scope: Page | Locator) => ("goto" in scope ? view(scope) : scope).locator('.grid-rows [role="row"]');
const row = (scope: Page | Locator, text: string) => rows(scope).filter({ hasText: text }).first();
const cells = (scope: Page | Locator, column: number) => rows(scope).locator(`[role="gridcell"]:nth-child(${column})`).allTextContents();
const menuItems = (page: Page) => page.getByRole("menu").getByRole("menuitem").allTextContents();
const filter = (page: Page) => view(page).locator(".toolbar .field input");
/** A panel of an item view by its heading. */
const panel = (scope: Page | Locator, heading: string) => ("goto" in scope ? view(scope) : scope).locator(`.panel:has(> .ph:text-is("${heading}"))`);
const itemHead = (page: Page) => view(page).locator(".item-head");
const shot = (page: Page, name: string) => page.screenshot({ path: screenshotPath(`claims-${name}`) });

describe("counts and elements", () => {
  test("the counts list, its inspector, the elements list and the element inspector with its status select and undo", async () => {
    const page = await open("counts");
    await expect.poll(() => cells(page, 1)).toEqual(["I", "II", "III"]);
    await expect.poll(() => cells(page, 5)).toEqual(["2 of 4 supported", "2 of 3 supported", "1 of 3 supported"]);
    await expect.poll(() => status(page)).toBe("3 counts");
    // the navigator lists the counts from the same query
    await expect.poll(() => page.locator(".nav-item.sub").allTextContents()).toEqual(["IBreach of Contract", "IIAccount Stated", "IIIUnjust Enrichment"]);
    await shot(page, "counts");

    await row(page, "Breach of Contract").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Breach of Contract");
    await expect.poll(() => inspector(page).locator(".sub").first().textContent()).toBe("Count I · ¶¶ 31–37");
    await expect.poll(() => inspector(page).locator(".claims-el-row").allTextContents()).toEqual([
      "1. Existence of a contract",
      "2. Plaintiff's performance",
      "3. Breach",
      "4. Damages",
    ]);
    await shot(page, "count-inspector");
    // Ask AI opens the assistant panel about the count; closing it leaves the section as it was
    await inspector(page).getByRole("button", { name: "Ask AI" }).click();
    const assistant = page.locator("aside.ai-panel");
    await expect.poll(() => assistant.count()).toBe(1);
    await assistant.getByRole("button", { name: "Close", exact: true }).click();
    await expect.poll(() => assistant.count()).toBe(0);

    await view(page).getByRole("button", { name: "All elements" }).click();
    await expect.poll(() => status(page)).toBe("10 elements");
    await filter(page).fill("xiv");
    await expect.poll(() => view(page).locator(".grid-state").textContent()).toBe("No matches");
    await filter(page).fill("III.2");
    await expect.poll(() => cells(page, 3)).toEqual(["Appreciation and retention"]);
    await filter(page).fill("");
    await row(page, "Plaintiff's performance").click();
    const select = inspector(page).locator(".claims-inline-select select");
    await expect.poll(() => select.inputValue()).toBe("PARTIALLY_SUPPORTED");
    await shot(page, "element-inspector");
    await select.selectOption("CONTRADICTED");
    await expect.poll(() => toasts(page)).toContain("Set I.2 to contradicted");
    await expect.poll(() => row(page, "Plaintiff's performance").textContent()).toContain("Contradicted");
    await row(page, "Plaintiff's performance").click();
    await page.keyboard.press("Control+z");
    await expect.poll(() => toasts(page)).toContain("Undid set I.2 to contradicted");
    await expect.poll(() => row(page, "Plaintiff's performance").textContent()).toContain("Partially supported");
    await page.close();
  });

  test("editing a count and assessing an element through their sheets", async () => {
    const page = await open("counts");
    await row(page, "Account Stated").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual(["Open↵", "Open in New WindowCtrl+↵", "Quick LookSpace", "Edit Count…", "Ask AI About ThisCtrl+J", "Copy Claim"]);
    await page.getByRole("menuitem", { name: "Edit Count…" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Edit Count 2");
    const title = sheet(page).locator("input").first();
    await title.fill("   ");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Save" }).isDisabled()).toBe(true);
    await title.fill("Account Stated (amended)");
    await shot(page, "count-edit");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Updated Count 2");
    await expect.poll(() => cells(page, 2)).toContain("Account Stated (amended)");
    await expect.poll(() => page.locator(".nav-item.sub").allTextContents()).toContain("IIAccount Stated (amended)");

    await view(page).getByRole("button", { name: "All elements" }).click();
    await row(page, "Damages").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Assess Element…" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Assess I.4 Damages");
    await sheet(page).locator("select").selectOption("SUPPORTED");
    await sheet(page).locator("textarea").fill("Invoices prove the principal.");
    await shot(page, "element-assess");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Assessed element I.4");
    await expect.poll(() => row(page, "Damages").textContent()).toContain("Supported");
    await page.close();
  });

  test("the count's item view: sub-tabs, the element matrix with pleaded and proof, gaps changed only where needed", async () => {
    const page = await open("counts");
    await openRow(row(page, "Breach of Contract"));
    await expect.poll(() => activeTab(page)).toBe("Count I · Breach of Contract");
    await expect.poll(() => itemHead(page).locator("h1").textContent()).toBe("Count I · Breach of Contract");
    await expect.poll(() => itemHead(page).locator(".meta .pill").allTextContents()).toEqual([
      "Partially supported",
      "2 of 4 supported",
      "Against Castellan Foods, LLC",
      "Complaint ¶¶ 31–37",
      "3 open gaps",
    ]);
    await expect.poll(() => view(page).getByRole("tab").allTextContents()).toEqual([
      "Overview",
      "Elements4",
      "Allegations20",
      "Evidence13",
      "Witnesses6",
      "Damages",
      "Gaps3",
      "Timeline",
      "Notes",
    ]);
    await shot(page, "count-view-overview");

    await view(page).locator(".claims-overview-el", { hasText: "Plaintiff's performance" }).click();
    await expect.poll(() => view(page).locator(".claims-el-ref").textContent()).toBe("I.2 · Plaintiff's performance");
    await expect.poll(() => panel(page, "Proof").locator(".claims-row .mono").allTextContents()).toEqual(["F3", "F4", "F5", "F6", "F20"]);
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Plaintiff's performance");
    // the item view's inspector lists only the element's open gaps (the resolved one is left out)
    await expect.poll(() => inspector(page).locator(".section", { hasText: "Gaps" }).locator(".link-row").count()).toBe(2);
    await shot(page, "count-view-elements");

    await view(page).getByRole("tab", { name: /^Gaps/ }).click();
    const gaps = grid(page, "Gaps");
    await row(gaps, "Driver has not confirmed").click();
    await row(gaps, "Cold-store invoices").click({ modifiers: ["Control"] });
    await row(gaps, "Cold-store invoices").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual(["Mark Resolved", "Mark In Progress", "Won’t Fix", "Reopen", "Copy Gap"]);
    await shot(page, "count-view-gaps");
    await page.getByRole("menuitem", { name: "Mark Resolved" }).click();
    await expect.poll(() => toasts(page)).toContain("Resolved “Cold-store invoices for the held lot”");
    await expect.poll(() => row(gaps, "Cold-store invoices").textContent()).toContain("Resolved");
    await expect.poll(() => itemHead(page).locator(".meta").textContent()).toContain("2 open gaps");

    await view(page).getByRole("tab", { name: "Notes" }).click();
    await expect.poll(() => panel(page, "Attorney notes").textContent()).toContain("Settlement floor");
    await view(page).getByRole("tab", { name: "Damages" }).click();
    await view(page).getByRole("button", { name: "Open Damages" }).click();
    await expect.poll(() => activeTab(page)).toBe("Damages");
    await page.close();
  });

  test("the quick look shows the elements only, without edit buttons; the item window shows the whole count", async () => {
    const page = await open("counts");
    await row(page, "Account Stated").click();
    await page.keyboard.press("Space");
    const look = page.getByRole("dialog", { name: "Count II · Account Stated" });
    await expect.poll(() => look.locator('.grid-rows [role="row"]').count()).toBe(3);
    // whole names: the elements' sortable "Assessment" heading is a button too
    await expect.poll(() => look.locator(".ql-body").getByRole("button", { name: /^(Edit|Assess|Ask AI)$/ }).count()).toBe(0);
    await expect.poll(() => look.getByRole("tab").count()).toBe(0);
    await shot(page, "count-quicklook");
    await page.keyboard.press("Escape");

    const popup = page.waitForEvent("popup");
    await row(page, "Unjust Enrichment").click();
    await page.keyboard.press("Control+Enter");
    const opened = await popup;
    expect(new URL(opened.url()).search).toBe("?view=item&matter=meridian&kind=count&id=3");
    await opened.close();
    await page.close();

    const window = await openWindow("count", "3");
    await expect.poll(() => itemHead(window).locator("h1").textContent()).toBe("Count III · Unjust Enrichment");
    await expect.poll(() => window.getByRole("button", { name: "Open in New Window" }).count()).toBe(0);
    await expect.poll(() => itemHead(window).getByRole("button", { name: "Edit" }).count()).toBe(1);
    await shot(window, "count-window");
    await window.close();

    const missing = await openWindow("count", "9");
    await expect.poll(() => missing.locator(".claims-state").textContent()).toBe("Not found");
    await missing.close();
  });
});

describe("facts", () => {
  test("the list, the inspector, adding a fact that becomes the selection, and undo", async () => {
    const page = await open("facts");
    await expect.poll(() => status(page)).toBe("20 facts");
    await expect.poll(() => row(page, "Castellan used goods").locator(".pill.red").textContent()).toBe("None");
    await shot(page, "facts");

    await row(page, "Lot 22 met the Schedule B").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Fact 4");
    await expect.poll(() => inspector(page).locator(".link-row .mono").allTextContents()).toEqual(["MSC-000230", "MSC-000301"]);
    await shot(page, "fact-inspector");

    await view(page).getByRole("button", { name: "Add fact" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Add fact");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Add" }).isDisabled()).toBe(true);
    await sheet(page).locator("textarea").first().fill("  Castellan paid an earlier invoice late without objection.  ");
    await sheet(page).locator('input[type="date"]').fill("2023-11-15");
    await sheet(page).locator("select").nth(1).selectOption({ label: "II.2 Assent to the account" });
    await shot(page, "fact-add");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Added Fact 21");
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Fact 21");
    await expect.poll(() => row(page, "paid an earlier invoice").textContent()).toContain("II");
    await expect.poll(() => status(page)).toBe("1 selected");

    await page.keyboard.press("Control+z");
    await expect.poll(() => toasts(page)).toContain("Undid added Fact 21");
    await expect.poll(() => rows(page).count()).toBe(20);
    await expect.poll(() => status(page)).toBe("20 facts");
    await page.close();
  });

  test.each(["light", "dark"])("the Evidence column shows whole chips only, a \"+n\" naming the others; a chip opens its evidence and leaves the row unselected (%s)", async (look) => {
    const page = await open("facts", "meridian", { size: { width: 1440, height: 900 }, dark: look === "dark" });
    await expect.poll(() => status(page)).toBe("20 facts");
    const facts = await cells(page, 1);
    const evidence = await chipCells(rows(page).locator('[role="gridcell"]:nth-child(6)'), ".claims-chip");
    expect(evidence.filter((c) => c.crossing > 0)).toEqual([]);
    expect(evidence.map((c, i) => `${facts[i]}: ${c.chips.join(" ")}${c.rest ? ` (${c.rest})` : ""}`)).toEqual([
      "1: MSC-000101",
      "2: MSC-000101 +1 (MSC-000117)",
      "3: MSC-000220 +1 (CFL-000412)",
      "4: MSC-000230 +1 (MSC-000301)",
      "5: CFL-000455 +1 (MSC-000301)",
      "6: MSC-000320",
      "7: MSC-000201",
      "8: MSC-000202",
      "9: MSC-000203",
      "10: MSC-000210",
      "11: MSC-000210",
      "12: MSC-000300",
      "13: MSC-000300",
      "14: ",
      "15: ",
      "16: MSC-000310",
      "17: MSC-000201 +2 (MSC-000202, MSC-000203)",
      "18: ",
      "19: MSC-000117",
      "20: CFL-000412 +1 (MSC-000220)",
    ]);
    await shot(page, `facts-chips-${look}`);

    await row(page, "Lot 22 met the Schedule B").locator(".claims-chip", { hasText: "MSC-000230" }).click();
    await expect.poll(() => activeTab(page)).toBe("MSC-000230");
    await page.locator('.tabstrip [role="tab"]', { hasText: "Facts" }).click();
    await expect.poll(() => status(page)).toBe("20 facts");
    await expect.poll(() => row(page, "Lot 22 met the Schedule B").getAttribute("aria-selected")).toBe("false");
    await page.close();
  });

  test("linking evidence and a witness, unlinking, and the delete confirmation", async () => {
    const page = await open("facts");
    await row(page, "Castellan used goods").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual([
      "Open↵",
      "Open in New WindowCtrl+↵",
      "Quick LookSpace",
      "Edit Fact…",
      "Link Evidence…",
      "Link Witness…",
      "Ask AI About ThisCtrl+J",
      "Delete Fact…",
      "Copy Fact",
    ]);
    await page.getByRole("menuitem", { name: "Link Evidence…" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Link evidence to Fact 14");
    await sheet(page).locator("input").first().fill("cold-store");
    await expect.poll(() => sheet(page).getByRole("listbox").getByRole("option").allTextContents()).toEqual([
      "MSC-000320Cold-store temperature log, April 20242024-04-30",
    ]);
    await sheet(page).locator("input").nth(1).fill("p. 4");
    await shot(page, "fact-link-evidence");
    await sheet(page).getByRole("button", { name: "Link" }).click();
    await expect.poll(() => toasts(page)).toContain("Linked MSC-000320 to Fact 14");
    await row(page, "Castellan used goods").click();
    await expect.poll(() => inspector(page).locator(".link-row .mono").allTextContents()).toEqual(["MSC-000320"]);
    await inspector(page).getByRole("button", { name: "Link witness" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Link witness to Fact 14");
    const person = sheet(page).locator("select").first();
    await expect.poll(() => person.locator("option").allTextContents()).not.toContain("Karim Haddad · Dispatcher, Northgate Freight");
    await sheet(page).locator("select").nth(1).selectOption("CONTRADICTS");
    await expect.poll(() => person.locator("option").allTextContents()).toContain("Karim Haddad · Dispatcher, Northgate Freight");
    await person.selectOption({ label: "Tobias Castellan · Managing Member, Castellan Foods" });
    await shot(page, "fact-link-witness");
    await sheet(page).getByRole("button", { name: "Link" }).click();
    await expect.poll(() => toasts(page)).toContain("Linked Tobias Castellan to Fact 14");
    await expect.poll(() => inspector(page).locator(".claims-link").allTextContents()).toContain("Tobias CastellanContradicts");

    await inspector(page).getByRole("button", { name: "Unlink MSC-000320" }).click();
    await expect.poll(() => toasts(page)).toContain("Unlinked MSC-000320 from Fact 14");
    await page.keyboard.press("Control+z");
    await expect.poll(() => toasts(page)).toContain("Undid unlinked MSC-000320 from Fact 14");
    await expect.poll(() => inspector(page).locator(".link-row .mono").allTextContents()).toEqual(["MSC-000320"]);

    await row(page, "Lot 22 met the Schedule B").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Delete Fact…" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Delete Fact 4?");
    await expect.poll(() => sheet(page).locator(".kv dd").allTextContents()).toEqual(["2 unlinked", "2 unlinked", "1 unlinked", "2 deleted"]);
    await shot(page, "fact-delete");
    await sheet(page).getByRole("button", { name: "Delete" }).click();
    await expect.poll(() => toasts(page)).toContain("Deleted Fact 4");
    await expect.poll(() => rows(page).count()).toBe(19);
    await expect.poll(() => status(page)).toBe("19 facts");
    await page.close();
  });

  test("the fact's item view, editing it from there, and its item window", async () => {
    const page = await open("facts");
    await openRow(row(page, "Lot 22 met the Schedule B"));
    await expect.poll(() => activeTab(page)).toBe("Fact 4");
    await expect.poll(() => itemHead(page).locator("h1").textContent()).toBe("Fact 4");
    await expect.poll(() => itemHead(page).locator(".meta .pill").allTextContents()).toEqual(["Disputed", expect.stringMatching(/2024/), "Count I"]);
    await expect.poll(() => panel(page, "Contradictions").locator(".link-row").allTextContents()).toEqual(["C-1"]);
    await shot(page, "fact-view");
    await itemHead(page).getByRole("button", { name: "Edit" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Edit Fact 4");
    await sheet(page).locator("select").first().selectOption("UNRESOLVED");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Updated Fact 4");
    await expect.poll(() => itemHead(page).locator(".meta .pill").first().textContent()).toBe("Unresolved");
    await view(page).locator(".claims-chip", { hasText: "MSC-000301" }).click();
    await expect.poll(() => activeTab(page)).toBe("MSC-000301");
    await page.close();

    const window = await openWindow("fact", "f14");
    await expect.poll(() => itemHead(window).locator("h1").textContent()).toBe("Fact 14");
    await expect.poll(() => view(window).locator(".panel", { hasText: "Evidence" }).locator(".pill.red").textContent()).toBe("No evidence");
    await shot(window, "fact-window");
    await window.close();
  });
});

describe("issues", () => {
  test("the list sorted by severity, the inspector, adding an issue, resolving two and reopening with undo", async () => {
    const page = await open("issues");
    await expect.poll(() => cells(page, 2).then((s) => s.slice(0, 2))).toEqual(["Critical", "High"]);
    await expect.poll(() => status(page)).toBe("9 issues");
    await shot(page, "issues");

    await row(page, "Volume 2 leaves out").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Volume 2 leaves out the April bills of lading");
    await shot(page, "issue-inspector");
    await inspector(page).getByRole("button", { name: "Production set" }).click();
    await expect.poll(() => activeTab(page)).toBe("Productions");
    await page.getByRole("tab", { name: "Issues" }).click();

    await view(page).getByRole("button", { name: "Add issue" }).click();
    await sheet(page).locator("input").first().fill("Confirm the expert's engagement letter is privileged");
    await sheet(page).locator("select").first().selectOption("PRIVILEGE");
    await shot(page, "issue-add");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Raised ISS-10");
    await expect.poll(() => inspector(page).locator(".sub").first().textContent()).toBe("ISS-10 · Privilege");
    // with no note the sample takes the title
    await expect.poll(() => inspector(page).locator(".section", { hasText: "Note" }).locator(".prose").textContent()).toBe(
      "Confirm the expert's engagement letter is privileged",
    );

    await row(page, "Certificate of analysis needs").click();
    await row(page, "Cold-store log lists").click({ modifiers: ["Control"] });
    await row(page, "Two drivers named").click({ modifiers: ["Control"] });
    await row(page, "Two drivers named").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual(["Open↵", "Open in New WindowCtrl+↵", "Quick LookSpace", "Resolve 2…", "Reopen", "Copy 3 Issues"]);
    await page.getByRole("menuitem", { name: "Resolve 2…" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Resolve 2 issues");
    await sheet(page).locator("select").selectOption("WONT_FIX");
    await sheet(page).locator("textarea").fill("Handled in the protective order.");
    await shot(page, "issue-resolve");
    await sheet(page).getByRole("button", { name: "Resolve" }).click();
    await expect.poll(() => toasts(page)).toContain("Closed 2 issues");
    await expect.poll(() => row(page, "Certificate of analysis needs").textContent()).toContain("Won’t fix");
    await page.keyboard.press("Control+z");
    await expect.poll(() => row(page, "Certificate of analysis needs").textContent()).toContain("Open");

    // reopening from the list, then undoing, brings the old resolution back
    await row(page, "Two drivers named").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Reopen" }).click();
    await expect.poll(() => toasts(page)).toContain("Reopened ISS-05");
    await page.keyboard.press("Control+z");
    await expect.poll(() => row(page, "Two drivers named").textContent()).toContain("Resolved");
    await row(page, "Two drivers named").click();
    await expect.poll(() => inspector(page).locator(".section", { hasText: "Resolution" }).textContent()).toContain("Northgate confirmed");
    await page.close();
  });

  test("the issue's item view with its status button, and its item window", async () => {
    const page = await open("issues");
    await openRow(row(page, "Two drivers named"));
    await expect.poll(() => activeTab(page)).toBe("ISS-05");
    await expect.poll(() => itemHead(page).locator(".meta .pill").allTextContents()).toEqual(["ISS-05", "Low", "Resolved", "Identity"]);
    await shot(page, "issue-view");
    await itemHead(page).getByRole("button", { name: "Reopen" }).click();
    await expect.poll(() => toasts(page)).toContain("Reopened ISS-05");
    await expect.poll(() => itemHead(page).locator(".meta .pill").nth(2).textContent()).toBe("Open");
    await page.keyboard.press("Control+z");
    await expect.poll(() => panel(page, "Record").textContent()).toContain("Northgate confirmed");
    await page.close();

    const window = await openWindow("issue", "iss-9");
    await expect.poll(() => itemHead(window).locator("h1").textContent()).toBe("Confirm the mediation date with opposing counsel");
    await expect.poll(() => panel(window, "Concerning").locator(".pr").textContent()).toBe("—");
    await shot(window, "issue-window");
    await window.close();
  });
});

describe("contradictions", () => {
  test("the list, the inspector, deciding through the sheet and reopening from the menu", async () => {
    const page = await open("contradictions");
    await expect.poll(() => cells(page, 1)).toEqual(["C-1", "C-2", "C-3", "C-4", "C-5"]);
    await shot(page, "contradictions");
    await row(page, "Lot 22 met").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("C-1");
    await shot(page, "contradiction-inspector");

    await inspector(page).getByRole("button", { name: "Decide" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Decide C-1");
    await expect.poll(() => sheet(page).locator("select").inputValue()).toBe("EXPLAINED");
    await sheet(page).locator("select").selectOption("CONFIRMED");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Save" }).isDisabled()).toBe(true);
    await sheet(page).locator("select").selectOption("OPEN");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Save" }).isDisabled()).toBe(false);
    await sheet(page).locator("select").selectOption("CONFIRMED");
    await sheet(page).locator("textarea").fill("The QA sample was taken on arrival.");
    await shot(page, "contradiction-decide");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Confirmed C-1");
    await expect.poll(() => row(page, "Lot 22 met").textContent()).toContain("Confirmed");

    await row(page, "Lot 22 met").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toContain("Reopen");
    await page.getByRole("menuitem", { name: "Reopen" }).click();
    await expect.poll(() => toasts(page)).toContain("Reopened C-1");
    await expect.poll(() => row(page, "Lot 22 met").textContent()).toContain("Open");
    // undo brings back the decision and its note
    await page.keyboard.press("Control+z");
    await expect.poll(() => inspector(page).locator(".kv").textContent()).toContain("The QA sample was taken on arrival.");
    await page.close();
  });

  test("the contradiction's item view and its item window", async () => {
    const page = await open("contradictions");
    await openRow(row(page, "Invoice 121 was sent"));
    await expect.poll(() => itemHead(page).locator("h1").textContent()).toBe("C-5");
    await expect.poll(() => panel(page, "Statement B").locator(".pill.red").textContent()).toBe("No source");
    await shot(page, "contradiction-view");
    await page.close();

    const window = await openWindow("contradiction", "c-1");
    await expect.poll(() => itemHead(window).locator("h1").textContent()).toBe("C-1 · Renata Okafor, Simone Delacroix");
    await shot(window, "contradiction-window");
    // an item window opens what it links to in another item window
    const popup = window.waitForEvent("popup");
    await itemHead(window).getByRole("button", { name: "Fact 4" }).click();
    expect(new URL((await popup).url()).search).toBe("?view=item&matter=meridian&kind=fact&id=f4");
    await window.close();
  });
});

describe("a closed matter", () => {
  test("offers no editing: no add, edit, link or decide buttons", async () => {
    const page = await open("facts", "kestrel");
    await expect.poll(() => view(page).locator(".grid-state").textContent()).toBe("No facts yet");
    await expect.poll(() => view(page).getByRole("button", { name: "Add fact" }).count()).toBe(0);
    await page.close();
  });
});
