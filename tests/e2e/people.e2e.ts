import { describe, expect, inject, test } from "vitest";
import type { Locator, Page } from "playwright-core";
import { newContext, openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, inspector, sheet, toasts, activeTab, status, openRow, chipCells } from "./locators";

// The witnesses, people and affidavits sections on the sample backend, in
// the case window of the sample matter and in item windows: each list,
// inspector, item view and sheet, with undo; screenshots in light and dark.

const browser = sharedBrowser();

const sections = { witnesses: "Witnesses", people: "People", affidavits: "Affidavits" } as const;

async function open(section: keyof typeof sections, theme: "light" | "dark" = "light"): Promise<Page> {
  const context = await newContext(browser(), { viewport: { width: 1280, height: 800 } });
  if (theme === "dark") await context.addInitScript(() => localStorage.setItem("hv.theme", "dark"));
  const page = await context.newPage();
  await page.goto(`${inject("baseUrl")}/index.html?view=case&matter=meridian`);
  await page.getByRole("button", { name: "Proof", exact: true }).click();
  await page.locator(".nav-item", { hasText: sections[section] }).first().click();
  await expect.poll(() => activeTab(page)).toBe(sections[section]);
  return page;
}

const openWindow = (kind: string, id: string) => openPage(browser(), `${inject("baseUrl")}/index.html?view=item&matter=meridian&kind=${kind}&id=${id}`);

const rows = (scope: Page | Locator) => ("goto" in scope ? view(scope) : scope).locator('.grid-rows [role="row"]');
const row = (scope: Page | Locator, text: string) => rows(scope).filter({ hasText: text }).first();
const cells = (scope: Page | Locator, column: number) => rows(scope).locator(`[role="gridcell"]:nth-child(${column})`).allTextContents();
const menuItems = (page: Page) => page.getByRole("menu").getByRole("menuitem").allTextContents();
const filter = (page: Page) => view(page).locator(".toolbar .field input");
const itemHead = (page: Page) => view(page).locator(".item-head");
const subTab = (page: Page, name: RegExp) => view(page).locator(".subtabs").getByRole("tab", { name });
const shot = (page: Page, name: string) => page.screenshot({ path: screenshotPath(`people-${name}`) });

describe("witnesses", () => {
  test("the list, its filter, the inspector and the menu", async () => {
    const page = await open("witnesses");
    await expect.poll(() => status(page)).toBe("23 witnesses");
    // sorted by surname
    expect((await cells(page, 1)).slice(0, 3)).toEqual(["CAChidi Abara", "TCTobias Castellan", "SDSimone Delacroix"]);
    await shot(page, "witnesses");
    await filter(page).fill("expert");
    await expect.poll(() => cells(page, 1)).toEqual(["MFDr. Miriam Feld", "DJDr. Jonas Pell"]);
    await filter(page).fill("nobody here");
    await expect.poll(() => view(page).locator(".grid-state").textContent()).toBe("No matches");
    // a grid holds rows alone: its message is the cell of its one row
    await expect.poll(() => view(page).getByRole("grid", { name: "Witnesses" }).getByRole("row").getByRole("gridcell").allTextContents()).toEqual(["No matches"]);
    await filter(page).fill("");

    await row(page, "Renata Okafor").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Renata Okafor");
    await expect.poll(() => inspector(page).locator(".sub").textContent()).toBe("Operations Director · Meridian Industrial Supply, Inc.");
    await expect.poll(() => inspector(page).locator(".section", { hasText: "Counts" }).locator(".link-row").allTextContents()).toEqual([
      "Count I · Breach of Contract",
    ]);
    await expect.poll(() => inspector(page).locator(".section", { hasText: "Statements" }).textContent()).toContain("Signed");
    await shot(page, "witness-inspector");

    await row(page, "Paul Iverson").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual([
      "Open↵",
      "Open in New WindowCtrl+↵",
      "Quick LookSpace",
      "Edit Profile…",
      "Designate…",
      "Ask AI About ThisCtrl+J",
      "Copy Name",
    ]);
    await page.keyboard.press("Escape");
    await page.close();
  });

  test("adding a witness, editing the profile with undo, designating", async () => {
    const page = await open("witnesses");
    await view(page).getByRole("button", { name: "Add Witness" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Add Witness");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Add" }).isDisabled()).toBe(true);
    await sheet(page).locator("input").first().fill("Hon. Ruth Calder, Jr.");
    await sheet(page).locator("select").selectOption("EXPERT");
    await shot(page, "witness-add");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Added Hon. Ruth Calder, Jr.");
    await expect.poll(() => status(page)).toBe("1 selected");
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Hon. Ruth Calder, Jr.");
    await expect.poll(() => row(page, "Ruth Calder").locator(".people-avatar").textContent()).toBe("RC");

    await inspector(page).getByRole("button", { name: "Edit" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Edit Hon. Ruth Calder, Jr.");
    // nothing changed: no call, the sheet closes
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => sheet(page).count()).toBe(0);
    await inspector(page).getByRole("button", { name: "Edit" }).click();
    await sheet(page).locator("input").nth(1).fill("Retired judge");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Updated Hon. Ruth Calder, Jr.");
    await expect.poll(() => inspector(page).locator(".sub").textContent()).toBe("Retired judge");
    await page.keyboard.press("Control+z");
    await expect.poll(() => toasts(page)).toContain("Undid updated Hon. Ruth Calder, Jr.");
    await expect.poll(() => inspector(page).locator(".sub").textContent()).toBe("—");

    await inspector(page).getByRole("button", { name: "Designate" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Designate Hon. Ruth Calder, Jr.");
    await expect.poll(() => sheet(page).locator("select").nth(1).locator("option").allTextContents()).toEqual([
      "Not evaluated",
      "Discoverable information only",
      "Potential trial witness",
      "Both",
      "Excluded",
    ]);
    await sheet(page).locator("select").nth(1).selectOption("POTENTIAL_TRIAL_WITNESS");
    await sheet(page).getByLabel("Custodian").check();
    await sheet(page).getByLabel("Attorney approved").check();
    await shot(page, "witness-designate");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Changed designation of Hon. Ruth Calder, Jr.");
    await expect.poll(() => inspector(page).locator(".kv").textContent()).toContain("Custodian, Expert");
    await page.close();
  });

  test("the item view: header, tabs and their lists", async () => {
    const page = await open("witnesses");
    await openRow(row(page, "Renata Okafor"));
    await expect.poll(() => activeTab(page)).toBe("Renata Okafor");
    await expect.poll(() => itemHead(page).locator("h1").textContent()).toBe("Renata Okafor");
    await expect.poll(() => itemHead(page).locator(".meta .pill").allTextContents()).toEqual(["Client", "Both", "Not deposed", "1 contradiction"]);
    await expect.poll(() => view(page).locator(".subtabs").getByRole("tab").allTextContents()).toEqual([
      "Overview",
      "Knowledge4",
      "Counts1",
      "Facts4",
      "Evidence7",
      "Testimony2",
      "Expected testimony3",
      "Contradictions1",
      "Outline3",
      "Interview1",
      "Questions5",
      "Disclosure",
      "Notes",
    ]);
    await shot(page, "witness-overview");

    await subTab(page, /^Knowledge/).click();
    await expect.poll(() => view(page).locator(".people-subject").count()).toBe(4);
    await shot(page, "witness-knowledge");
    await subTab(page, /^Facts/).click();
    await expect.poll(() => status(page)).toBe("4 facts");
    await expect.poll(() => cells(page, 1)).toEqual(["F1", "F4", "F16", "F18"]);
    await subTab(page, /^Evidence/).click();
    await expect.poll(() => status(page)).toBe("7 items");
    await expect.poll(() => row(page, "MSC-000330").textContent()).toContain("Work product");
    await shot(page, "witness-evidence");
    await subTab(page, /^Testimony/).click();
    await expect.poll(() => status(page)).toBe("2 statements");
    // what each statement is measured against: whole chips on the cell's one line
    expect(await chipCells(rows(page).locator('[role="gridcell"]:nth-child(4)'), ".claims-chip")).toEqual([
      { chips: ["MSC-000230", "MSC-000301"], crossing: 0, rest: null },
      { chips: ["MSC-000101"], crossing: 0, rest: null },
    ]);
    await subTab(page, /^Contradictions/).click();
    await expect.poll(() => view(page).locator(".people-side-label").allTextContents()).toEqual(["Testimony", "Record"]);
    await shot(page, "witness-contradictions");
    await subTab(page, /^Disclosure/).click();
    await expect.poll(() => view(page).locator(".empty .t").textContent()).toBe("Disclosure");
    await page.close();
  });

  test("preparation: questions with moves and undo, expected testimony with its guard and status path", async () => {
    const page = await open("witnesses");
    await openRow(row(page, "Renata Okafor"));
    await subTab(page, /^Questions/).click();
    await expect.poll(() => status(page)).toBe("5 questions");
    const q = view(page).getByRole("grid", { name: "Questions" });
    await row(q, "Who negotiated").click();
    await expect.poll(() => view(page).getByRole("button", { name: "Move Up" }).isDisabled()).toBe(false);
    await view(page).getByRole("button", { name: "Move Up" }).click();
    await expect.poll(() => toasts(page)).toContain("Moved question up");
    await expect.poll(() => cells(q, 2)).toEqual([
      "Who negotiated the Supply Agreement on Meridian's side?",
      "What is your role at Meridian, and how long have you held it?",
      "Which release tests were run on lot 22, and who ran them?",
      "How was lot 22 stored between release and loading?",
      "What did storing and re-delivering the held lot cost?",
    ]);
    await expect.poll(() => view(page).getByRole("button", { name: "Move Up" }).isDisabled()).toBe(true);
    await page.keyboard.press("Control+z");
    await expect.poll(() => (cells(q, 2)).then((c) => c[0])).toBe("What is your role at Meridian, and how long have you held it?");
    // an unsettled form shows "—"
    await expect.poll(() => row(q, "How was lot 22 stored").locator('[role="gridcell"]:nth-child(4)').textContent()).toBe("—");

    await view(page).getByRole("button", { name: "Add Question" }).click();
    await sheet(page).locator("textarea").first().fill("Who else saw the release test results?");
    await expect.poll(() => sheet(page).textContent()).toContain("Open-ended");
    await shot(page, "question-add");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Added a question for Renata Okafor");
    await expect.poll(() => status(page)).toBe("1 selected");

    // an answered question asks first
    await row(q, "What is your role").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Remove Question" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Remove Answered Question");
    await expect.poll(() => sheet(page).textContent()).toContain("“Operations Director since 2019.”");
    await sheet(page).getByRole("button", { name: "Cancel" }).click();
    await shot(page, "questions");

    await subTab(page, /^Expected testimony/).click();
    await expect.poll(() => status(page)).toBe("3 expected");
    const x = view(page).getByRole("grid", { name: "Expected testimony" });
    await row(x, "Release testing").click();
    await view(page).getByRole("button", { name: "Approve" }).click();
    await expect.poll(() => toasts(page)).toContain("Approved “Release testing of lot 22”");
    await expect.poll(() => row(x, "Release testing").textContent()).toContain("Attorney approved");
    await page.keyboard.press("Control+z");
    await expect.poll(() => row(x, "Release testing").textContent()).toContain("Witness confirmed");

    await view(page).getByRole("button", { name: "Add Expected Testimony" }).click();
    const fields = sheet(page).locator("input, textarea");
    await fields.nth(0).fill("Shipment");
    await fields.nth(1).fill("She was there. Renata WILL TESTIFY that lot 22 left on time.");
    await fields.nth(2).fill("Interview, 14 Aug. 2024");
    await expect.poll(() => sheet(page).locator(".people-warning").textContent()).toBe("Unconfirmed: “Renata WILL TESTIFY that lot 22 left on time.”");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Save" }).isDisabled()).toBe(true);
    await shot(page, "expected-guard");
    await fields.nth(1).fill("Renata Okafor may have information concerning the shipment of lot 22.");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Save" }).isDisabled()).toBe(false);
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Added expected testimony for Renata Okafor");
    await expect.poll(() => status(page)).toBe("1 selected");
    await page.close();
  });

  test("the outline editor: a draft, save with normalising, undo", async () => {
    const page = await open("witnesses");
    await openRow(row(page, "Lena Marsh"));
    await subTab(page, /^Outline/).click();
    await expect.poll(() => status(page)).toBe("1 section");
    await view(page).getByRole("button", { name: "Add Section" }).click();
    await expect.poll(() => status(page)).toBe("Unsaved changes");
    await page.keyboard.type("  Statement  ");
    await page.keyboard.press("Enter");
    await page.keyboard.type("The June statement");
    await page.keyboard.press("Enter");
    await page.keyboard.type("   ");
    await shot(page, "outline-editor");
    await view(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Updated outline for Lena Marsh");
    await expect.poll(() => status(page)).toBe("2 sections");
    expect(await view(page).locator("[data-heading]").evaluateAll((inputs) => inputs.map((i) => (i as HTMLInputElement).value))).toEqual(["Invoices", "Statement"]);
    await expect.poll(() => view(page).locator('[data-point^="1-"]').count()).toBe(1);
    await page.keyboard.press("Control+z");
    await expect.poll(() => status(page)).toBe("1 section");
    await page.close();
  });

  test("the item window and the quick look; an unknown witness is not found", async () => {
    const window = await openWindow("witness", "w-iverson");
    await expect.poll(() => itemHead(window).locator("h1").textContent()).toBe("Paul Iverson");
    await expect.poll(() => itemHead(window).locator(".meta .pill").allTextContents()).toEqual(["Adverse", "Both", "Deposed Oct 15, 2024", "1 contradiction"]);
    await expect.poll(() => window.getByRole("button", { name: "Open in New Window" }).count()).toBe(0);
    await shot(window, "witness-window");
    await window.close();
    const missing = await openWindow("witness", "w-nobody");
    await expect.poll(() => missing.locator(".empty").textContent()).toBe("Not found");
    await missing.close();

    const page = await open("witnesses");
    await row(page, "Karim Haddad").click();
    await page.keyboard.press("Space");
    const look = page.getByRole("dialog", { name: "Karim Haddad" });
    await expect.poll(() => look.locator(".panel .ph").first().textContent()).toBe("Profile");
    await expect.poll(() => look.locator(".subtabs").count()).toBe(0);
    await expect.poll(() => look.getByRole("button", { name: /Edit|Designate/ }).count()).toBe(0);
    await shot(page, "witness-quicklook");
    await page.close();
  });
});

describe("people", () => {
  test("the register, its inspector, resolving with undo and merging", async () => {
    const page = await open("people");
    await expect.poll(() => status(page)).toBe("43 people");
    await expect.poll(() => view(page).locator(".toolbar .pill").textContent()).toBe("2 to resolve");
    await shot(page, "people");
    await filter(page).fill("castellan");
    await row(page, "T. Castellan").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("T. Castellan");
    await expect.poll(() => inspector(page).locator(".kv").textContent()).toContain("Tobias Castellan?");
    await shot(page, "person-inspector");

    await inspector(page).getByRole("button", { name: "Resolve" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Resolve T. Castellan");
    await expect.poll(() => sheet(page).textContent()).toContain("Kept separate from Tobias Castellan");
    await sheet(page).locator("input").nth(1).fill("CFL-000412, signature block");
    await sheet(page).getByRole("button", { name: "Mark Resolved" }).click();
    await expect.poll(() => toasts(page)).toContain("Resolved T. Castellan");
    await expect.poll(() => row(page, "T. Castellan").textContent()).toContain("Resolved");
    await page.keyboard.press("Control+z");
    await expect.poll(() => row(page, "T. Castellan").textContent()).toContain("Possible duplicate");

    await inspector(page).getByRole("button", { name: "Merge" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Merge People");
    await expect.poll(() => sheet(page).locator("select").inputValue()).toBe("p-castellan");
    await expect.poll(() => sheet(page).locator(".people-card").nth(1).textContent()).toContain("Tobias Castellan");
    await shot(page, "person-merge");
    await sheet(page).getByRole("button", { name: "Merge" }).click();
    await expect.poll(() => toasts(page)).toContain("Merged T. Castellan into Tobias Castellan");
    await expect.poll(() => status(page)).toBe("42 people");
    await expect.poll(() => view(page).locator(".toolbar .pill").textContent()).toBe("1 to resolve");
    await row(page, "Tobias Castellan").click();
    await expect.poll(() => inspector(page).locator(".kv").textContent()).toContain("T. Castellan");
    await page.close();
  });

  test("adding a person, editing aliases, the person item", async () => {
    const page = await open("people");
    await view(page).getByRole("button", { name: "Add Person" }).click();
    await sheet(page).locator("input").first().fill("Ida Brun");
    await sheet(page).getByRole("button", { name: "Add" }).click();
    await expect.poll(() => toasts(page)).toContain("Added Ida Brun");
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Ida Brun");
    await inspector(page).getByRole("button", { name: "Edit" }).click();
    await sheet(page).getByLabel("Aliases").fill(" I. Brun, , Ida B. ");
    await shot(page, "person-edit");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Updated Ida Brun");
    await expect.poll(() => inspector(page).locator(".kv").textContent()).toContain("I. Brun, Ida B.");

    await filter(page).fill("okafor");
    await openRow(row(page, "Renata Okafor"));
    await expect.poll(() => itemHead(page).locator("h1").textContent()).toBe("Renata Okafor");
    await expect.poll(() => itemHead(page).locator(".meta .pill").allTextContents()).toEqual(["Witness", "Resolved"]);
    await view(page).locator(".link-row", { hasText: "Open" }).first().click();
    await expect.poll(() => activeTab(page)).toBe("Renata Okafor");
    await page.close();

    const court = await openWindow("person", "p-court");
    await expect.poll(() => itemHead(court).locator("h1").textContent()).toBe("Superior Court of Alder County");
    await shot(court, "person-window");
    await court.close();
  });
});

describe("affidavits", () => {
  test("the list, review states and their actions, the signed statement", async () => {
    const page = await open("affidavits");
    await expect.poll(() => status(page)).toBe("3 statements");
    await expect.poll(() => cells(page, 3)).toEqual(["Draft", "Awaiting attorney review", "Signed"]);
    await shot(page, "affidavits");
    await row(page, "Karim Haddad").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual(["Open↵", "Open in New WindowCtrl+↵", "Quick LookSpace", "Open Witness"]);
    await page.keyboard.press("Escape");

    await row(page, "Lena Marsh").click();
    await inspector(page).getByRole("button", { name: "Start Review" }).click();
    await expect.poll(() => toasts(page)).toContain("Marked Declaration of Lena Marsh on the account under review");
    await expect.poll(() => row(page, "Lena Marsh").textContent()).toContain("Under review");
    await inspector(page).getByRole("button", { name: "Return" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Return Declaration of Lena Marsh on the account");
    await expect.poll(() => sheet(page).getByRole("button", { name: "Return to Witness" }).isDisabled()).toBe(true);
    await sheet(page).locator("textarea").fill("  Please add the invoice dates.  ");
    await shot(page, "affidavit-return");
    await sheet(page).getByRole("button", { name: "Return to Witness" }).click();
    await expect.poll(() => toasts(page)).toContain("Returned Declaration of Lena Marsh on the account");
    await expect.poll(() => inspector(page).locator(".kv").textContent()).toContain("Please add the invoice dates.");
    await inspector(page).getByRole("button", { name: "Accept" }).click();
    await expect.poll(() => sheet(page).textContent()).toContain("Ready-to-sign email to l.marsh@meridiansupply.example");
    await sheet(page).getByRole("button", { name: "Accept" }).click();
    await expect.poll(() => row(page, "Lena Marsh").textContent()).toContain("Accepted · awaiting signature");

    await openRow(row(page, "Renata Okafor"));
    await expect.poll(() => view(page).locator(".people-signature .signed").textContent()).toBe("/s/ Renata Okafor");
    await expect.poll(() => view(page).locator(".people-page li").count()).toBe(4);
    await expect.poll(() => view(page).getByRole("button", { name: /Start Review|Return|Accept/ }).count()).toBe(0);
    await expect.poll(() => view(page).locator(".kv").textContent()).toContain("9f2c…d3f5");
    await shot(page, "affidavit-signed");
    await page.close();
  });
});

describe("dark appearance", () => {
  test.each(["witnesses", "people", "affidavits"] as const)("the %s section", async (section) => {
    const page = await open(section, "dark");
    await expect.poll(() => page.evaluate(() => document.documentElement.dataset.theme)).toBe("dark");
    await expect.poll(() => rows(page).count()).toBeGreaterThan(0);
    await openRow(rows(page).first());
    await expect.poll(() => view(page).locator(".item-head h1, .toolbar .h").first().isVisible()).toBe(true);
    await shot(page, `${section}-dark`);
    await page.close();
  });
});
