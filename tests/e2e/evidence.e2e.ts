import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { deadlines } from "../deadlines";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { toasts, openRow } from "./locators";

// The evidence section on the sample backend, in the case window of the
// sample case.

const browser = sharedBrowser();

const caseWindow = () => `${inject("baseUrl")}/index.html?view=case&matter=meridian`;
const rows = (page: Page) => page.locator('.grid-rows [role="row"]');
const row = (page: Page, code: string) => rows(page).filter({ hasText: code });
const codes = (page: Page) => page.locator('.grid-rows [role="row"] [role="gridcell"]:first-child').allTextContents();
const status = async (page: Page) => ((await page.locator(".statusbar .tab-status").count()) ? page.locator(".statusbar .tab-status").textContent() : "");
const menuItems = (page: Page) => page.getByRole("menu").getByRole("menuitem");

async function open(): Promise<Page> {
  const page = await openPage(browser(), caseWindow());
  await page.getByRole("tab", { name: "Evidence" }).click();
  await expect.poll(() => status(page)).toBe("48 items");
  return page;
}

describe("evidence list", () => {
  test("lists the 48 sample items by date, sorts by a header and filters by code, title, custodian or type", async () => {
    const page = await open();
    await expect.poll(async () => (await codes(page)).slice(0, 3)).toEqual(["MSC-000101", "MSC-000117", "MSC-000230"]);
    await expect.poll(() => page.getByRole("columnheader").allTextContents()).toEqual(["Code", "Title", "Date", "Custodian", "Type", "Location", "Status"]);
    await expect.poll(() => row(page, "MSC-000101").locator(".loc").textContent()).toBe("Firm drive");
    await expect.poll(() => row(page, "MSC-000300").locator(".loc").textContent()).toBe("Brivan QOR");
    await expect.poll(() => row(page, "MSC-000340").locator(".pill").textContent()).toBe("Attorney–client");
    await page.screenshot({ path: screenshotPath("evidence-list") });

    await page.getByRole("columnheader", { name: "Code" }).click();
    await expect.poll(async () => (await codes(page)).slice(0, 2)).toEqual(["CFL-000101", "CFL-000108"]);
    await page.getByRole("columnheader", { name: "Code" }).click();
    await expect.poll(async () => (await codes(page)).slice(0, 2)).toEqual(["MSC-000360", "MSC-000350"]);

    const filter = page.getByPlaceholder("Filter");
    await filter.fill("iverson");
    await expect.poll(() => rows(page).count()).toBe(30);
    await filter.fill("letter");
    await expect.poll(async () => (await codes(page)).length).toBe(5);
    await filter.fill("no such thing");
    await expect.poll(() => page.locator(".grid-state").textContent()).toBe("No matches");
    // the total stays the list's
    await expect.poll(() => page.locator(".toolbar .n").textContent()).toBe("48");
    await page.close();
  });

  test("the inspector shows one item's details; a note is added and undone", async () => {
    const page = await open();
    await row(page, "MSC-000101").click();
    const inspector = page.getByRole("complementary", { name: "Inspector" });
    await expect.poll(() => inspector.locator("h2").textContent()).toBe("Supply Agreement, executed");
    await expect.poll(() => inspector.locator(".sub").textContent()).toBe("MSC-000101 · Contract · 2 pages");
    await expect.poll(() => inspector.locator("dt").allTextContents()).toEqual([
      "Date",
      "Custodian",
      "Source",
      "Location",
      "File",
      "Size",
      "Fingerprint",
      "Privilege",
      "Status",
      "Significance",
      "Added",
    ]);
    await expect.poll(() => inspector.getByRole("heading", { level: 3 }).allTextContents()).toEqual(["Why it matters", "Linked to5", "Notes"]);
    await expect.poll(() => inspector.locator(".link-row .label").allTextContents()).toEqual(["Fact 1", "Fact 2", "Count 1", "Renata Okafor", "Paul Iverson"]);
    await expect.poll(() => inspector.locator(".link-row .detail").allTextContents()).toEqual(["supports", "supports", "Breach of Contract"]);
    await expect.poll(() => inspector.locator(".ev-note .who").allTextContents()).toEqual([expect.stringMatching(/^Dana Whitlock · .* · p\. 9$/), expect.stringMatching(/^ai · /)]);
    await expect.poll(() => status(page)).toBe("1 selected");

    const note = inspector.getByRole("textbox", { name: "Add a note" });
    const add = inspector.getByRole("button", { name: "Add", exact: true });
    await expect.poll(() => add.isDisabled()).toBe(true);
    await note.fill("  Check § 4.2 against the dates of the three invoices.  ");
    await add.click();
    await expect.poll(() => toasts(page)).toContain("Added a note to MSC-000101");
    await expect.poll(() => inspector.locator(".ev-note .text").allTextContents()).toContain("Check § 4.2 against the dates of the three invoices.");
    await expect.poll(() => note.inputValue()).toBe("");
    await page.screenshot({ path: screenshotPath("evidence-inspector") });

    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => inspector.locator(".ev-note").count()).toBe(2);
    await row(page, "MSC-000117").click({ modifiers: ["Shift"] });
    await expect.poll(() => status(page)).toBe("2 selected");
    await expect.poll(() => inspector.count()).toBe(0);
    await page.close();
  });

  test("the edit sheet saves the sample fields; saving it unchanged sends nothing", async () => {
    const page = await open();
    await row(page, "MSC-000301").click({ button: "right" });
    await expect.poll(() => menuItems(page).allTextContents()).toEqual([
      "Open↵",
      "Open in New WindowCtrl+↵",
      "Quick LookSpace",
      "Edit Details…",
      "Mark Attorney–Client",
      "Mark Work Product",
      "Mark Not Privileged",
      "Flag for Attention",
      "Ask AI About ThisCtrl+J",
      "Copy Code",
    ]);
    await menuItems(page).filter({ hasText: "Edit Details…" }).click();
    const sheet = page.getByRole("dialog", { name: "Edit MSC-000301" });
    await expect.poll(() => sheet.locator(".form-label").allTextContents()).toEqual(["Title", "Custodian", "Date", "Significance", "Privilege", "Description", "Notes"]);
    await page.screenshot({ path: screenshotPath("evidence-edit-sheet") });
    await sheet.getByRole("button", { name: "Save" }).click();
    await expect.poll(() => sheet.count()).toBe(0);
    await expect.poll(() => toasts(page)).toEqual([]);

    await row(page, "MSC-000301").click({ button: "right" });
    await menuItems(page).filter({ hasText: "Edit Details…" }).click();
    await sheet.locator("input").first().fill("Email: Delacroix re out-of-tolerance batch (lot 22)");
    await sheet.locator("select").first().selectOption("SUPPORTING");
    await sheet.locator("textarea").last().fill("Hold on payment starts here.");
    await sheet.getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toEqual(["Updated MSC-000301"]);
    await expect.poll(() => row(page, "MSC-000301").textContent()).toContain("Email: Delacroix re out-of-tolerance batch (lot 22)");
    const inspector = page.getByRole("complementary", { name: "Inspector" });
    await expect.poll(() => inspector.locator("dd").allTextContents()).toContain("Supporting");
    await page.close();
  });

  test("marking 30 rows as work product is one operation; undo gives each row back its own privilege", async () => {
    const page = await open();
    const pills = () => page.locator('.grid-rows [role="row"] .pill').allTextContents();
    const before = await pills();
    await rows(page).nth(0).click();
    await page.keyboard.down("Shift");
    for (let i = 0; i < 29; i++) await page.keyboard.press("ArrowDown");
    await page.keyboard.up("Shift");
    await expect.poll(() => status(page)).toBe("30 selected");
    await rows(page).nth(3).click({ button: "right" });
    await menuItems(page).filter({ hasText: "Mark Work Product" }).click();
    await expect.poll(() => toasts(page)).toContain("Marked 30 items work product");
    await page.getByRole("grid", { name: "Evidence" }).focus();
    await page.keyboard.press("Home");
    await expect.poll(async () => (await pills()).slice(0, 20).every((p) => p === "Work product")).toBe(true);
    await page.screenshot({ path: screenshotPath("evidence-privilege-marked") });

    await page.locator("body").press("Control+z");
    await expect.poll(() => toasts(page)).toContain("Undid marked 30 items work product");
    await expect.poll(() => pills()).toEqual(before);
    await page.close();
  });
});

describe("adding files", () => {
  test("in a browser the chosen files go to the service and land in the list as new items", async () => {
    const page = await open();
    await page.getByRole("button", { name: "Add files" }).click();
    await page.getByTestId("evidence-file-input").setInputFiles([
      { name: "Receiving report.pdf", mimeType: "application/pdf", buffer: Buffer.from("%PDF-1.4") },
      { name: "Dock photo.jpg", mimeType: "image/jpeg", buffer: Buffer.from("jpg") },
    ]);
    const sheet = page.getByRole("dialog", { name: "Add 2 files to evidence" });
    await sheet.locator("input").first().fill("Karim Haddad");
    await sheet.getByRole("button", { name: "Add" }).click();
    await expect.poll(() => page.locator(".statusbar .status-btn").textContent(), { timeout: deadlines.working }).toBe("2 added");
    await expect.poll(() => status(page)).toBe("50 items");
    // undated, so last by date: filter them into view
    await page.getByPlaceholder("Filter").fill("MSC-00036");
    await expect.poll(() => codes(page)).toEqual(["MSC-000360", "MSC-000361", "MSC-000362"]);
    // the two transfers run side by side, so either may take the first new code
    const titles = await page.locator('.grid-rows [role="row"] [role="gridcell"]:nth-child(2)').allTextContents();
    expect(titles.slice(1).sort()).toEqual(["Dock photo", "Receiving report"]);
    await expect.poll(() => row(page, "MSC-000362").textContent()).toContain("Karim Haddad");
    await page.locator(".statusbar .status-btn").click();
    expect((await page.locator(".up-row .state").allTextContents()).sort()).toEqual(["MSC-000361", "MSC-000362"]);
    await page.close();
  });
});

describe("evidence viewer", () => {
  test("pages and zoom stay within their bounds; thumbnails follow the page", async () => {
    const page = await open();
    await openRow(row(page, "MSC-000202"));
    const viewer = page.locator(".tab-body:not([hidden]) .ev-viewer");
    await expect.poll(() => viewer.locator(".ev-pager .num").textContent()).toBe("1 of 5");
    await expect.poll(() => viewer.locator(".thumbs .th").count()).toBe(5);
    await expect.poll(() => viewer.locator(".paper p").first().textContent()).toBe("Invoice 118 — April deliveries");
    await viewer.getByRole("button", { name: "Next page" }).click();
    await viewer.getByRole("button", { name: "Page 5" }).click();
    await expect.poll(() => viewer.locator(".ev-pager .num").textContent()).toBe("5 of 5");
    await expect.poll(() => viewer.getByRole("button", { name: "Next page" }).isDisabled()).toBe(true);
    await expect.poll(() => viewer.locator(".paper").textContent()).toBe("Page 5");
    await expect.poll(() => viewer.locator(".thumbs .th.on").getAttribute("aria-label")).toBe("Page 5");

    const zoom = () => viewer.locator(".ev-zoom .num").textContent();
    for (let i = 0; i < 7; i++) await viewer.getByRole("button", { name: "Zoom out" }).click();
    expect(await zoom()).toBe("50%");
    for (let i = 0; i < 16; i++) await viewer.getByRole("button", { name: "Zoom in" }).click();
    expect(await zoom()).toBe("200%");
    for (let i = 0; i < 10; i++) await viewer.getByRole("button", { name: "Zoom out" }).click();
    expect(await zoom()).toBe("100%");
    await viewer.getByRole("button", { name: "Page 1" }).click();
    await page.screenshot({ path: screenshotPath("evidence-viewer") });

    const [itemWindow] = await Promise.all([page.waitForEvent("popup"), viewer.getByRole("button", { name: "Open in New Window" }).click()]);
    expect(new URL(itemWindow.url()).search).toBe("?view=item&matter=meridian&kind=evidence&id=msc-000202");
    const inWindow = itemWindow.locator(".ev-viewer");
    await expect.poll(() => inWindow.locator(".ev-pager .num").textContent()).toBe("1 of 5");
    // an item window offers no further window of its own
    await expect.poll(() => inWindow.getByRole("button", { name: "Open in New Window" }).count()).toBe(0);
    await page.close();
  });

  test("a single-page item has no page controls; the sample e-mail shows its header; the quick look is compact", async () => {
    const page = await open();
    await openRow(row(page, "MSC-000301"));
    const viewer = page.locator(".tab-body:not([hidden]) .ev-viewer");
    await expect.poll(() => viewer.locator(".mailhead dt").allTextContents()).toEqual(["From", "To", "Subject"]);
    await expect.poll(() => viewer.locator(".ev-pager").count()).toBe(0);
    await expect.poll(() => viewer.locator(".thumbs").count()).toBe(0);
    await page.screenshot({ path: screenshotPath("evidence-viewer-mail") });

    await page.getByRole("tab", { name: "Evidence" }).click();
    await row(page, "CFL-000108").click();
    await page.keyboard.press(" ");
    const look = page.getByRole("dialog", { name: "CFL-000108 · Letter from Castellan accounts payable" });
    await expect.poll(() => look.locator(".paper p").allTextContents()).toEqual([
      "Letter from Castellan accounts payable",
      "Paul Iverson · 2024-08-02",
      "Sample document. The sample case has no originals.",
    ]);
    await expect.poll(() => look.locator(".thumbs").count()).toBe(0);
    await expect.poll(() => look.locator(".inspector").count()).toBe(0);
    await page.close();
  });
});
