import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, rows, inspector, sheet, toasts, activeTab, status, openRow } from "./locators";

// The discovery sections on the sample backend: the gap register, the
// discovery sets with their requests, the pleadings and their reader, the
// productions and the disclosures, with undo.

const browser = sharedBrowser();

async function open(section: string, size?: { width: number; height: number }): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`, size);
  await page.locator(".rail").getByRole("button", { name: "Discovery", exact: true }).click();
  await page.locator(".nav-item", { hasText: section }).first().click();
  await expect.poll(() => activeTab(page)).toBe(section);
  return page;
}

const row = (page: Page, text: string) => rows(page).filter({ hasText: text }).first();
const cells = (page: Page, column: number) => rows(page).locator(`[role="gridcell"]:nth-child(${column})`).allTextContents();
const filter = (page: Page) => view(page).locator(".toolbar .field input");
const menuItems = (page: Page) => page.getByRole("menu").getByRole("menuitem").allTextContents();

async function shots(page: Page, name: string) {
  for (const theme of ["light", "dark"]) {
    await page.evaluate((t) => document.documentElement.setAttribute("data-theme", t), theme);
    await page.screenshot({ path: screenshotPath(`discovery-${name}-${theme}`) });
  }
  await page.evaluate(() => document.documentElement.removeAttribute("data-theme"));
}

describe("gaps", () => {
  test("the register merges open, resolved and closed gaps, critical first; status changes undo; a gap is added", async () => {
    const page = await open("Gaps");
    await expect.poll(() => status(page)).toBe("9 gaps");
    expect((await cells(page, 7)).filter((s) => s === "Resolved" || s === "Won’t fix")).toHaveLength(2);
    const severities = await cells(page, 1);
    expect(severities.indexOf("Low")).toBeGreaterThan(severities.lastIndexOf("High"));
    await row(page, "Cold-store invoices").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Cold-store invoices for the held lot");
    await shots(page, "gaps");

    await row(page, "Cold-store invoices").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual(["Mark Resolved", "Mark In Progress", "Close Without Fixing", "Edit Gap…", "Remove Gap…", "Ask AI About This", "Copy Gap"]);
    await page.getByRole("menuitem", { name: "Mark Resolved" }).click();
    await expect.poll(() => toasts(page)).toContain("Resolved “Cold-store invoices for the held lot”");
    await expect.poll(() => row(page, "Cold-store invoices").textContent()).toContain("Resolved");
    await page.keyboard.press("Control+z");
    await expect.poll(() => row(page, "Cold-store invoices").textContent()).toContain("Open");

    await view(page).getByRole("button", { name: "Add gap" }).click();
    await sheet(page).locator("input").first().fill("Signed delivery receipts for lot 22");
    await sheet(page).locator("textarea").first().fill("No receipt signed by Castellan for the lot 22 delivery is in evidence.");
    await sheet(page).getByRole("combobox").nth(2).selectOption({ label: "Count I · Breach of Contract" });
    await sheet(page).locator('input[placeholder="46"]').fill("7");
    await shots(page, "gap-sheet");
    await sheet(page).getByRole("button", { name: "Add", exact: true }).click();
    await expect.poll(() => rows(page).count()).toBe(10);
    // beside the inspector the grid may drop the columns that do not fit (Element and Fact); the inspector lists the fact
    await expect.poll(() => row(page, "Signed delivery receipts").textContent()).toMatch(/^MediumSigned delivery receipts for lot 22Missing evidenceCount I.*Open$/);
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Signed delivery receipts for lot 22");
    await expect.poll(() => inspector(page).textContent()).toContain("Fact 7");
    await page.keyboard.press("Control+z");
    await expect.poll(() => rows(page).count()).toBe(9);
  });
});

describe("requests", () => {
  test("the sets by direction, a set's requests, recording a response with undo, and a new set from pasted requests", async () => {
    const page = await open("Requests");
    await expect.poll(() => status(page)).toBe("9 sets");
    await view(page).getByRole("tab", { name: /Served on us/ }).click();
    await expect.poll(() => status(page)).toBe("4 sets");
    await expect.poll(() => cells(page, 3)).toEqual(["Received", "Received", "Received", "Received"]);
    await row(page, "Defendants’ First Interrogatories").click();
    await expect.poll(() => inspector(page).locator("dd").first().textContent()).toBe("Objections");
    await shots(page, "requests");

    await openRow(row(page, "Defendants’ First Requests for Admission"));
    await expect.poll(() => activeTab(page)).toBe("Defendants’ First Requests for Admission");
    await expect.poll(() => view(page).locator(".discovery-request .ph .grow").allTextContents()).toEqual([
      "Request for Admission No. 1",
      "Request for Admission No. 2",
      "Request for Admission No. 3",
    ]);
    await view(page).getByRole("button", { name: "Record Response" }).first().click();
    await sheet(page).getByRole("combobox").selectOption({ label: "Denied" });
    await sheet(page).locator("textarea").last().fill("Denied. Lot 22 met the agreed quality standard at dispatch.");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Recorded the response to No. 1");
    await expect.poll(() => view(page).locator(".discovery-request").first().locator(".discovery-answer").textContent()).toContain("Lot 22 met the agreed quality standard");
    await shots(page, "request-set");
    await page.keyboard.press("Control+z");
    await expect.poll(() => view(page).locator(".discovery-request").first().locator(".discovery-answer").count()).toBe(0);

    await page.locator(".tabstrip").getByRole("tab", { name: "Requests", exact: true }).click();
    await view(page).getByRole("button", { name: "Add set" }).click();
    await sheet(page).locator("input").first().fill("Plaintiff’s Third Requests for Production");
    await sheet(page).locator("textarea").last().fill("1. All pallet tags for lot 22.\n2. All photographs of the returned pallets.");
    await sheet(page).getByRole("button", { name: "Add", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Added “Plaintiff’s Third Requests for Production”");
    await view(page).getByRole("tab", { name: /^All/ }).click();
    await expect.poll(() => row(page, "Third Requests").textContent()).toMatch(/^Plaintiff’s Third Requests for ProductionProductionServed2.*Awaiting response$/);
  });
});

describe("pleadings", () => {
  test("the pleadings, the matrix of the complaint against its answer with a recorded response and undo, the responses, and the reader", async () => {
    const page = await open("Pleadings");
    await expect.poll(() => status(page)).toBe("4 pleadings");
    await row(page, "Answer, Affirmative Defenses").click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Answer, Affirmative Defenses and Counterclaim");

    await view(page).getByRole("tab", { name: /Matrix/ }).click();
    // the complaint's 88 paragraphs less the three incorporations (¶ 31, 38, 62) and the two prayers (¶ 87, 88)
    await expect.poll(() => status(page)).toBe("83 allegations");
    const kinds = view(page).locator(".discovery-kind-filter select option");
    await expect.poll(() => kinds.allTextContents()).toContain("No response required (8)");
    // the grid draws only the rows in view: filter to reach them. No row for the prayers after ¶ 86;
    // the Count column names each count as its label does, before " ·" and without "Count "
    for (const [typed, numbers, counts] of [
      ["¶1", ["1", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"], ["—", "—", "I", "I", "I", "I", "I", "I", "II", "II", "II"]],
      ["¶2", ["2", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"], ["—", "II", "II", "II", "II", "II", "I, III", "I, III", "I, III", "I, III", "I, III"]],
      ["¶8", ["8", "80", "81", "82", "83", "84", "85", "86"], ["—", "III", "I, II, III", "I, II, III", "I, II, III", "I, II, III", "—", "—"]],
    ]) {
      await filter(page).fill(typed as string);
      await expect.poll(() => cells(page, 1)).toEqual(numbers);
      await expect.poll(() => cells(page, 3)).toEqual(counts);
    }
    await filter(page).fill("");
    await row(page, "Lot 22 conformed to the standards").click();
    await row(page, "Meridian's cold-chain records").click({ modifiers: ["Shift"] });
    await row(page, "Meridian's cold-chain records").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual([expect.stringMatching(/^Open/), "Record Admit for 3", "Record Deny for 3", "Record Partial for 3", "Record Lack knowledge for 3"]);
    await page.getByRole("menuitem", { name: "Record Deny for 3" }).click();
    await expect.poll(() => toasts(page)).toContain("Recorded deny for 3 paragraphs");
    await expect.poll(() => row(page, "Lot 22 conformed to the standards").textContent()).toContain("Deny");
    await shots(page, "matrix");
    await page.keyboard.press("Control+z");
    await expect.poll(() => row(page, "Lot 22 conformed to the standards").textContent()).toContain("Partial");

    await view(page).getByRole("tab", { name: /Responses/ }).click();
    // 86 complaint paragraphs (the two prayers are not answered) and 13 counterclaim paragraphs
    await expect.poll(() => status(page)).toBe("99 responses");
    await shots(page, "responses");

    await view(page).getByRole("tab", { name: /^Pleadings/ }).click();
    await openRow(row(page, "Complaint"));
    await expect.poll(() => activeTab(page)).toBe("Complaint");
    const paragraphs = view(page).locator(".discovery-paragraph");
    await expect.poll(() => paragraphs.count()).toBe(88);
    await view(page).locator(".discovery-paragraphs").focus();
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("ArrowDown");
    await expect.poll(() => view(page).locator('.discovery-paragraph[aria-selected="true"] .discovery-pnum').textContent()).toBe("2.");
    await page.keyboard.press("End");
    await expect.poll(() => view(page).locator('.discovery-paragraph[aria-selected="true"] .discovery-pnum').textContent()).toBe("88.");
    await page.keyboard.press("Home");
    await shots(page, "reader");
    expect(await view(page).locator(".discovery-document").evaluate((e) => getComputedStyle(e).fontFamily)).toContain("Georgia");
  });
});

describe("the pleading reader", () => {
  test("a paragraph's response is recorded with a note, a count and a fact linked and a fact unlinked, each undone", async () => {
    const page = await open("Pleadings");
    // the whole list first: a row that is drawn again between the two clicks loses the double click
    await expect.poll(() => status(page)).toBe("4 pleadings");
    await openRow(row(page, "Complaint"));
    await expect.poll(() => activeTab(page)).toBe("Complaint");
    await view(page).locator(".discovery-paragraph", { has: page.locator(".discovery-pnum", { hasText: /^12\.$/ }) }).click();
    await expect.poll(() => inspector(page).locator("h2").textContent()).toBe("Complaint ¶ 12");
    const selected = view(page).locator('.discovery-paragraph[aria-selected="true"]');
    await expect.poll(() => selected.textContent()).toContain("Admit");
    // the counts go by their labels, as everywhere else in the window
    const [countI, countII] = ["Count I · Breach of Contract", "Count II · Account Stated"];
    await expect.poll(() => inspector(page).locator(".link-row .label").allTextContents()).toEqual([countI, "Fact 1"]);

    await inspector(page).getByRole("combobox").first().selectOption({ label: "Deny" });
    await expect.poll(() => toasts(page)).toContain("Recorded deny for ¶ 12");
    await expect.poll(() => selected.textContent()).toContain("Deny");
    await inspector(page).getByRole("button", { name: "Note" }).click();
    await expect.poll(() => sheet(page).locator("h2, .sheet-title").first().textContent()).toContain("Complaint ¶ 12");
    await sheet(page).locator("textarea").fill("Denied as to acceptance only; delivery is admitted in ¶ 18 of the answer.");
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => inspector(page).textContent()).toContain("Denied as to acceptance only");

    await inspector(page).getByRole("combobox").nth(1).selectOption({ label: "Count II · Account Stated" });
    await expect.poll(() => toasts(page)).toContain("Linked ¶ 12 to Count II");
    await expect.poll(() => inspector(page).locator(".link-row .label").allTextContents()).toEqual([countI, countII, "Fact 1"]);

    await inspector(page).getByRole("button", { name: "Link fact", exact: true }).click();
    await sheet(page).locator('input[placeholder="46"]').fill("1");
    // Fact 1 is linked already: the sheet will not link it twice
    await expect.poll(() => sheet(page).getByRole("button", { name: "Link", exact: true }).isDisabled()).toBe(true);
    await sheet(page).locator('input[placeholder="46"]').fill("46");
    await sheet(page).getByRole("button", { name: "Link", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("There is no Fact 46 in this case.");
    await expect.poll(() => sheet(page).count()).toBe(1);
    await sheet(page).locator('input[placeholder="46"]').fill("7");
    await shots(page, "fact-link");
    await sheet(page).getByRole("button", { name: "Link", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Linked ¶ 12 to Fact 7");
    await inspector(page).getByRole("button", { name: "Unlink Fact 1", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Unlinked ¶ 12 from Fact 1");
    await expect.poll(() => inspector(page).locator(".link-row .label").allTextContents()).toEqual([countI, countII, "Fact 7"]);
    await shots(page, "paragraph");

    const links = () => inspector(page).locator(".link-row .label").allTextContents();
    for (const after of [[countI, countII, "Fact 1", "Fact 7"], [countI, countII, "Fact 1"], [countI, "Fact 1"]]) {
      await page.keyboard.press("Control+z");
      await expect.poll(links).toEqual(after);
    }
    await page.keyboard.press("Control+z");
    await expect.poll(() => inspector(page).textContent()).not.toContain("Denied as to acceptance only");
    await page.keyboard.press("Control+z");
    await expect.poll(() => selected.textContent()).toContain("Admit");
  });
});

describe("productions", () => {
  test("a volume is stamped after the matter's highest number, produced, and exported; its log and list files read back", async () => {
    const page = await open("Productions");
    await expect.poll(() => status(page)).toBe("3 productions");
    await openRow(row(page, "Meridian Production Vol. 2"));
    await expect.poll(() => activeTab(page)).toBe("Meridian Production Vol. 2");
    // a code already in the set is dropped silently; an unknown one is named; with nothing to add, Add stays off
    await view(page).getByRole("button", { name: "Add documents" }).click();
    await sheet(page).locator("input").fill("msc-000203, XYZ-1");
    await expect.poll(() => sheet(page).locator(".discovery-found li").allTextContents()).toEqual(["XYZ-1 Not in the vault"]);
    await expect.poll(() => sheet(page).getByRole("button", { name: "Add", exact: true }).isDisabled()).toBe(true);
    await page.keyboard.press("Escape");
    await view(page).getByRole("button", { name: "Assign Bates" }).click();
    // Vol. 1 ends at MER-0048: numbering goes on from 49
    await expect.poll(() => sheet(page).locator("input").nth(2).inputValue()).toBe("49");
    await sheet(page).locator("input").nth(2).fill("48");
    await sheet(page).getByRole("button", { name: "Assign" }).click();
    await expect.poll(() => toasts(page)).toContain("MER-0048 is already stamped in this matter. Start from 49 or later.");
    await sheet(page).locator("input").nth(2).fill("49");
    await expect.poll(() => sheet(page).textContent()).toContain("3 documents · 12 pages");
    await sheet(page).getByRole("button", { name: "Assign" }).click();
    await expect.poll(() => toasts(page)).toContain("Stamped Meridian Production Vol. 2 from MER-0049");
    await expect.poll(() => view(page).locator("h1").textContent()).toBe("MER-0049–MER-0060 · Meridian Production Vol. 2");
    await shots(page, "production");

    await view(page).getByRole("button", { name: "Mark produced" }).click();
    await sheet(page).getByRole("button", { name: "Record produced" }).click();
    await expect.poll(() => toasts(page)).toContain("Recorded Meridian Production Vol. 2 as produced");
    const [list] = await Promise.all([page.waitForEvent("download"), view(page).getByRole("button", { name: "Export production" }).click()]);
    expect(list.suggestedFilename()).toBe("Meridian Production Vol 2 production.csv");
    const { readFile } = await import("node:fs/promises");
    expect(await readFile((await list.path())!, "utf8")).toBe(
      "Bates begin,Bates end,Document,Description,Custodian,Date,Status\n" +
        "MER-0049,MER-0050,MSC-000203,Invoice 121 — May deliveries,Lena Marsh,2024-05-31,Produced\n" +
        "MER-0051,MER-0053,MSC-000210,\"Statement of account, June 2024\",Lena Marsh,2024-06-05,Produced\n" +
        "MER-0054,MER-0060,MSC-000220,\"Bills of lading, March–May 2024\",Karim Haddad,2024-05-31,Produced\n",
    );

    await page.locator(".tabstrip").getByRole("tab", { name: "Productions", exact: true }).click();
    await openRow(row(page, "Meridian Production Vol. 1"));
    await view(page).getByRole("tab", { name: /Privilege log/ }).click();
    const [logFile] = await Promise.all([page.waitForEvent("download"), view(page).getByRole("button", { name: "Export log" }).click()]);
    expect(logFile.suggestedFilename()).toBe("Meridian Production Vol 1 privilege log.csv");
    expect(await readFile((await logFile.path())!, "utf8")).toBe(
      "Bates,Date,Author,Recipients,Privilege,Description\nMSC-000330,2024-07-08,,,Work product,Counsel’s memorandum on settlement posture; prepared in anticipation of litigation.\n",
    );
    await shots(page, "privilege-log");
  });

  test("a new set is opened and filled; a document is withheld, another removed and put back, and the log entry edited, with undo", async () => {
    const page = await open("Productions");
    await row(page, "Meridian Production Vol. 1").click();
    await expect.poll(() => inspector(page).textContent()).toContain("Responds toDefendants’ First Requests for Production");
    await expect.poll(() => row(page, "Castellan Production Vol. 1").textContent()).toMatch(/^Castellan Production Vol\. 1DefendantsReceived/);
    await shots(page, "productions");
    await view(page).getByRole("button", { name: "New production" }).click();
    // the sample's next volume, to its recipient
    await expect.poll(() => sheet(page).locator("input").first().inputValue()).toBe("Meridian Production Vol. 3");
    await expect.poll(() => sheet(page).locator("input").nth(1).inputValue()).toBe("Pryce Holloway LLP");
    await sheet(page).getByRole("button", { name: "Create" }).click();
    await expect.poll(() => toasts(page)).toContain("Opened Meridian Production Vol. 3");
    await expect.poll(() => activeTab(page)).toBe("Meridian Production Vol. 3");

    await view(page).getByRole("button", { name: "Add documents" }).click();
    await sheet(page).locator("input").fill("MSC-000340 msc-000250; MSC-000360");
    await expect.poll(() => sheet(page).locator(".discovery-found li").count()).toBe(3);
    await sheet(page).getByRole("button", { name: "Add 3" }).click();
    await expect.poll(() => toasts(page)).toContain("Added 3 documents to Meridian Production Vol. 3");
    await expect.poll(() => rows(page).count()).toBe(3);
    expect((await rows(page).allTextContents()).every((r) => r.endsWith("In vault"))).toBe(true);
    // nothing is stamped: the set cannot be produced yet
    await view(page).getByRole("button", { name: "Mark produced" }).click();
    await sheet(page).getByRole("button", { name: "Record produced" }).click();
    await expect.poll(() => toasts(page)).toContain("Stamp the set first: 3 documents with no Bates number.");
    await page.keyboard.press("Escape");

    await row(page, "Email to counsel").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual([expect.stringMatching(/^Open/), "Withhold…", "Remove from Set"]);
    await page.getByRole("menuitem", { name: "Withhold…" }).click();
    await expect.poll(() => sheet(page).getByRole("combobox").inputValue()).toBe("ATTORNEY_CLIENT");
    await sheet(page).locator("textarea").fill("Request for legal advice on withholding payment.");
    await shots(page, "withhold");
    await sheet(page).getByRole("button", { name: "Withhold", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Withheld MSC-000340");
    await expect.poll(() => row(page, "Email to counsel").textContent()).toContain("Withheld");

    await row(page, "Photograph of the returned pallets").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Remove from Set" }).click();
    await expect.poll(() => toasts(page)).toContain("Removed MSC-000250 from Meridian Production Vol. 3");
    await expect.poll(() => rows(page).count()).toBe(2);
    await page.keyboard.press("Control+z");
    await expect.poll(() => rows(page).count()).toBe(3);

    await view(page).getByRole("tab", { name: /Privilege log/ }).click();
    // beside the inspector the grid drops the columns that do not fit; the inspector shows the entry whole
    await rows(page).first().click();
    await expect.poll(() => inspector(page).textContent()).toMatch(/^MSC-000340Attorney–clientEditDateJun 14, 2024AuthorLena MarshDescriptionRequest for legal advice/);
    await rows(page).first().click({ button: "right" });
    await page.getByRole("menuitem", { name: "Edit Entry…" }).click();
    await expect.poll(() => sheet(page).textContent()).toContain("Log entry MSC-000340");
    await sheet(page).locator("input").nth(2).fill("Dana Whitlock");
    await sheet(page).getByRole("combobox").selectOption({ label: "Attorney–client; work product" });
    await sheet(page).getByRole("button", { name: "Save" }).click();
    await expect.poll(() => toasts(page)).toContain("Edited log entry MSC-000340");
    await expect.poll(() => inspector(page).textContent()).toMatch(/^MSC-000340Attorney–client; work productEdit.*RecipientsDana Whitlock/);
    await shots(page, "log-entry");
    await page.keyboard.press("Control+z");
    await expect.poll(() => inspector(page).textContent()).toMatch(/^MSC-000340Attorney–clientEditDateJun 14, 2024AuthorLena MarshDescription/);

    await view(page).getByRole("tab", { name: /Documents/ }).click();
    await row(page, "Email to counsel").click();
    await inspector(page).getByRole("button", { name: "Stop withholding" }).click();
    await expect.poll(() => toasts(page)).toContain("No longer withholding MSC-000340");
    await expect.poll(() => row(page, "Email to counsel").textContent()).toMatch(/In vault$/);
    await expect.poll(() => view(page).getByRole("tab", { name: /Privilege log/ }).textContent()).toBe("Privilege log");
  });
});

describe("disclosures", () => {
  test("the disclosures with their totals, one opened by its tabs, and its export read back", async () => {
    const page = await open("Disclosures");
    await expect.poll(() => status(page)).toBe("4 items");
    await expect.poll(() => row(page, "Plaintiff’s Initial Disclosures").textContent()).toContain("$146,355.00");
    await expect.poll(() => row(page, "Defendants’ Initial Disclosures").textContent()).toContain("—");
    await row(page, "Plaintiff’s Second Supplemental").click();
    await expect.poll(() => inspector(page).textContent()).toContain("Draft");
    await shots(page, "disclosures");
    await openRow(row(page, "Plaintiff’s Initial Disclosures"));
    await expect.poll(() => activeTab(page)).toBe("Plaintiff’s Initial Disclosures");
    await expect.poll(() => rows(page).count()).toBe(3);
    await view(page).getByRole("tab", { name: /Damages/ }).click();
    await expect.poll(() => rows(page).allTextContents()).toEqual([expect.stringContaining("$139,875.00"), expect.stringContaining("$6,480.00")]);
    await shots(page, "disclosure");
    const [file] = await Promise.all([page.waitForEvent("download"), view(page).getByRole("button", { name: "Export" }).click()]);
    expect(file.suggestedFilename()).toBe("Plaintiffs Initial Disclosures.csv");
    const { readFile } = await import("node:fs/promises");
    const text = await readFile((await file.path())!, "utf8");
    expect(text.split("\n").slice(0, 5)).toEqual([
      "Plaintiff’s Initial Disclosures",
      '"Rule 26(a)(1) initial disclosures · served Sep 30, 2024"',
      "",
      "A. Individuals likely to have discoverable information",
      "Name,Role,Contact,Subjects of information",
    ]);
    expect(text).toContain('Unpaid invoices,139875.00,"Invoices 114, 118 and 121 less credits",MSC-000201 MSC-000202 MSC-000203\n');
    expect(text.endsWith("Commercial general liability policy,\"Meridian Industrial Supply, Inc.\",Attorney review\n")).toBe(true);
  });

  test("everyone and everything disclosed, listed across the disclosures; the firm's entries are removed and added, with undo", async () => {
    const page = await open("Disclosures");
    await view(page).getByRole("tab", { name: "People" }).click();
    await expect.poll(() => status(page)).toBe("6 people");
    await expect.poll(() => cells(page, 1)).toEqual(["Dr. Miriam Feld", "Karim Haddad", "Lena Marsh", "Paul Iverson", "Renata Okafor", "Simone Delacroix"]);
    await row(page, "Paul Iverson").click();
    await expect.poll(() => inspector(page).textContent()).toContain("Defendants’ Initial Disclosures");
    // the other side's disclosure is theirs: nothing to remove
    await row(page, "Paul Iverson").click({ button: "right" });
    await expect.poll(() => menuItems(page)).toEqual([expect.stringMatching(/^Open/)]);
    await page.keyboard.press("Escape");
    await shots(page, "disclosed-people");

    await view(page).getByRole("tab", { name: "Documents" }).click();
    await expect.poll(() => status(page)).toBe("5 documents");
    await row(page, "Invoices 114 and 118").click({ button: "right" });
    await page.getByRole("menuitem", { name: "Remove from Plaintiff’s Initial Disclosures" }).click();
    await expect.poll(() => toasts(page)).toContain("Removed Invoices 114 and 118 from Plaintiff’s Initial Disclosures");
    await expect.poll(() => status(page)).toBe("4 documents");
    await page.keyboard.press("Control+z");
    await expect.poll(() => rows(page).count()).toBe(5);
    await row(page, "Receiving log").click();
    await expect.poll(() => inspector(page).locator(".link-row .label").allTextContents()).toEqual(["Defendants’ Initial Disclosures", "CFL-000412", "CFL-000455"]);
    await shots(page, "disclosed-documents");

    await view(page).getByRole("tab", { name: "Disclosures" }).click();
    await openRow(row(page, "Plaintiff’s First Supplemental"));
    await expect.poll(() => activeTab(page)).toBe("Plaintiff’s First Supplemental Disclosures");
    await view(page).getByRole("button", { name: "Add person" }).click();
    await sheet(page).locator("input").first().fill("Tomas Reyes");
    await sheet(page).locator("input").nth(1).fill("Warehouse Lead, Meridian");
    await sheet(page).locator("textarea").fill("Receipt and storage of the returned pallets");
    await sheet(page).getByRole("button", { name: "Add", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Added Tomas Reyes to Plaintiff’s First Supplemental Disclosures");
    await expect.poll(() => rows(page).allTextContents()).toEqual([expect.stringContaining("Dr. Miriam Feld"), expect.stringContaining("Tomas Reyes")]);
    await expect.poll(() => inspector(page).textContent()).toContain("People2");
    await page.keyboard.press("Control+z");
    await expect.poll(() => rows(page).count()).toBe(1);
  });
});

describe("a key on a button inside a grid row or an inspector row", () => {
  // The row around each button has an action of its own for the same keys (the grid opens the row's
  // first code, the inspector row opens its count); the button's action runs, and the row's does not.
  const places = [
    {
      place: "an evidence code in a disclosed document's grid cell",
      // wide enough for the grid to keep its Evidence column beside the inspector
      open: () => open("Disclosures", { width: 1920, height: 900 }),
      reach: async (page: Page) => {
        await view(page).getByRole("tab", { name: "Documents" }).click();
        await row(page, "Receiving log").click();
        return row(page, "Receiving log").getByRole("button", { name: "CFL-000455" });
      },
      done: async (page: Page) => {
        await expect.poll(() => activeTab(page)).toBe("CFL-000455");
      },
    },
    {
      place: "the unlink button of a paragraph's count in the inspector",
      open: () => open("Pleadings"),
      reach: async (page: Page) => {
        await expect.poll(() => status(page)).toBe("4 pleadings");
        await openRow(row(page, "Complaint"));
        await view(page).locator(".discovery-paragraph", { has: page.locator(".discovery-pnum", { hasText: /^12\.$/ }) }).click();
        return inspector(page).getByRole("button", { name: "Unlink Count I · Breach of Contract", exact: true });
      },
      done: async (page: Page) => {
        await expect.poll(() => toasts(page)).toContain("Unlinked ¶ 12 from Count I");
        await expect.poll(() => activeTab(page)).toBe("Complaint");
      },
    },
  ];

  test.each(places.flatMap((p) => ["Enter", "Space"].map((key) => ({ ...p, key }))))("$key on $place", async ({ open: openIt, reach, done, key }) => {
    const page = await openIt();
    const button = await reach(page);
    await button.focus();
    await page.keyboard.press(key);
    await done(page);
    await page.close();
  });
});
