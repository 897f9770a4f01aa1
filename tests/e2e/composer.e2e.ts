import { readFileSync } from "node:fs";
import { describe, expect, inject, test } from "vitest";
import type { Locator, Page } from "playwright-core";
import { quietSpell } from "../deadlines";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, rows, sheet, toasts } from "./locators";

// The Composer on the sample backend: the section's list, a new document from
// a template in a court format, editing it on the court's page with tracked
// changes, a named version, find and replace, and the Word export; the page in
// pleading-paper and plain formats, light and dark.

const browser = sharedBrowser();

const paper = (page: Page) => view(page).locator(".composer-paper");
const editor = (page: Page) => view(page).locator(".composer-doc");
const saveText = (page: Page) => view(page).locator(".composer-save-text").textContent();
const lockText = (page: Page) => view(page).locator(".composer-lock-text").textContent();
const shot = (page: Page, name: string) => page.screenshot({ path: screenshotPath(`composer-${name}`) });

async function openSection(dark = false): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`, { width: 1800, height: 1000 });
  if (dark) await page.emulateMedia({ colorScheme: "dark" });
  await page.locator(".rail").getByRole("button", { name: "Work" }).click();
  await page.locator(".nav-item", { hasText: "Composer" }).first().click();
  await expect.poll(() => rows(page).count()).toBe(3);
  return page;
}

/** The document's tab open and its lock held. */
async function openInTab(page: Page, title: string) {
  await rows(page).filter({ hasText: title }).first().click({ button: "right" });
  await page.getByRole("menuitem", { name: "Open in Tab" }).click();
  await expect.poll(() => paper(page).count()).toBe(1);
  await expect.poll(() => lockText(page)).toBe("Editing — others read only");
  await expect.poll(() => editor(page).getAttribute("contenteditable")).toBe("true");
}

/** Where the inspector's lines start: each key-value row, the button row and each Versions row. */
const lineStarts = (inspector: Locator) =>
  inspector.evaluate((card) => {
    const left = (e: Element | null) => (e ? Math.round(e.getBoundingClientRect().left) : null);
    return {
      "key-value rows": [...card.querySelectorAll(".kv dt")].map(left),
      buttons: [left(card.querySelector(".composer-inspector-actions > button"))],
      versions: [...card.querySelectorAll(".composer-inspector-versions li")].map((li) => left(li.firstElementChild)),
    };
  });

/** True when the bytes are a zip whose directory names the entry. */
function zipHolds(bytes: Buffer, entry: string): boolean {
  return bytes.subarray(0, 4).equals(Buffer.from([0x50, 0x4b, 0x03, 0x04])) && bytes.includes(Buffer.from(entry));
}

describe("Composer section and document view", () => {
  test("a new motion in a pleading-paper format: edit, save a version, export to Word", async () => {
    const page = await openSection();
    await expect.poll(() => page.locator(".statusbar .tab-status").textContent()).toBe("3 documents");
    await shot(page, "list-light");

    await view(page).getByRole("button", { name: "New Document" }).click();
    const dialog = sheet(page);
    const create = dialog.getByRole("button", { name: "Create" });
    await expect.poll(() => create.isDisabled()).toBe(true);
    // The sample case counts as being in Colorado: its court format is proposed (once the matter is read),
    // other states wait for "All courts".
    const format = dialog.locator("select").first();
    await expect.poll(() => format.locator("option:checked").textContent()).toBe("Colorado District Court");
    expect(await format.locator("optgroup").evaluateAll((groups) => groups.map((g) => g.getAttribute("label")))).toEqual(["Colorado", "General"]);
    await dialog.getByRole("radio", { name: "Motion", exact: true }).check();
    await dialog.getByRole("textbox").first().fill("Motion for Protective Order");
    await dialog.getByRole("checkbox", { name: "All courts" }).check();
    expect(await format.locator("optgroup").evaluateAll((groups) => groups.map((g) => g.getAttribute("label")))).toEqual(["Colorado", "General", "Other states"]);
    await format.selectOption("ca-trial");
    await shot(page, "new-document-light");
    await create.click();

    await expect.poll(() => page.locator('.tabstrip [role="tab"][aria-selected="true"]').textContent()).toBe("Motion for Protective Order");
    await expect.poll(() => paper(page).count()).toBe(1);
    await expect.poll(() => lockText(page)).toBe("Editing — others read only");
    await expect.poll(() => editor(page).getAttribute("contenteditable")).toBe("true");
    await expect.poll(() => paper(page).getAttribute("data-format")).toBe("ca-trial");
    // Pleading paper: 28 numbered lines on each page, the text on the same pitch.
    expect(await paper(page).locator(".composer-pleading-number").evaluateAll((spans) => spans.slice(0, 28).map((s) => s.textContent).join(" "))).toBe(
      Array.from({ length: 28 }, (_, i) => i + 1).join(" "),
    );

    await editor(page).locator("p").filter({ hasText: /\S/ }).last().click();
    await page.keyboard.press("Control+End");
    await page.keyboard.type(" The parties met and conferred.");
    await expect.poll(() => saveText(page)).toBe("Unsaved changes");
    await expect.poll(() => saveText(page)).toMatch(/^Saved /);
    // Typing at the end brought the last page into view.
    await expect.poll(() => view(page).locator(".composer-statusbar > span").first().textContent()).toMatch(/^Page (\d+) of \1$/);
    await shot(page, "pleading-light");

    // The checks before filing, in the Review panel beside the page: a fresh template still has its placeholders.
    const ready = view(page).locator(".composer-ready-row");
    await expect.poll(() => ready.count()).toBeGreaterThan(3);
    await expect.poll(() => view(page).locator(".composer-ready-row.warn", { hasText: "Placeholders left" }).count()).toBe(1);

    await view(page).getByRole("button", { name: "Versions" }).click();
    await sheet(page).getByRole("textbox").fill("Sent to client");
    await sheet(page).getByRole("button", { name: "Save Version" }).click();
    await expect.poll(() => toasts(page)).toContain("Saved version “Sent to client”");
    await view(page).getByRole("button", { name: "Versions" }).click();
    await expect.poll(() => sheet(page).locator(".composer-version .grow").allTextContents()).toEqual(["Sent to client", "Created"]);
    await sheet(page).getByRole("button", { name: "Cancel" }).click();

    // Restoring the named version takes back what was typed after it; undo brings it again.
    await editor(page).locator("p").filter({ hasText: /\S/ }).last().click();
    await page.keyboard.press("Control+End");
    await page.keyboard.type(" Later words.");
    await view(page).getByRole("button", { name: "Versions" }).click();
    await sheet(page).locator(".composer-version", { hasText: "Sent to client" }).getByRole("button", { name: "Restore" }).click();
    await expect.poll(() => toasts(page)).toContain("Restored “Sent to client”");
    await expect.poll(() => editor(page).textContent()).not.toContain("Later words.");
    await expect.poll(() => editor(page).textContent()).toContain("The parties met and conferred.");
    await expect.poll(() => saveText(page)).toMatch(/^Saved /);
    await page.locator(".notice", { hasText: "Restored “Sent to client”" }).getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => editor(page).textContent()).toContain("Later words.");

    await view(page).getByRole("button", { name: "Export" }).click();
    await expect.poll(() => page.getByRole("menu").getByRole("menuitem").allTextContents()).toEqual(["Word (.docx)"]);
    const download = page.waitForEvent("download");
    await page.getByRole("menuitem", { name: "Word (.docx)" }).click();
    const file = await download;
    expect(file.suggestedFilename()).toBe("Motion for Protective Order.docx");
    const bytes = readFileSync((await file.path())!);
    expect(zipHolds(bytes, "word/document.xml")).toBe(true);
    await expect.poll(() => toasts(page)).toContain("Exported Word");

    // Back in the list: the new document, saved and versioned.
    await page.locator(".tabstrip [role=tab]", { hasText: "Composer" }).click();
    await expect.poll(() => rows(page).count()).toBe(4);
    await page.close();
  });

  test("tracked typing, find and replace, and the saved text when the document is opened again", async () => {
    const page = await openSection();
    await openInTab(page, "Motion to Compel Production");
    await page.getByRole("button", { name: "Track changes" }).click();
    await expect.poll(() => view(page).locator(".composer-view-head").textContent()).toContain("Tracking changes");
    const conclusion = editor(page).locator("p", { hasText: "For these reasons" });
    await conclusion.click();
    await page.keyboard.press("End");
    await page.keyboard.type(" Respectfully requested.");
    await expect.poll(async () => (await editor(page).locator("ins.composer-ins").allTextContents()).join("")).toBe(" Respectfully requested.");

    await page.getByRole("button", { name: "Stop tracking changes" }).click();
    await page.keyboard.press("Control+f");
    const find = page.getByRole("textbox", { name: "Find", exact: true });
    await find.fill("lot 22");
    await expect.poll(() => view(page).locator(".composer-find-count").textContent()).toBe("0 of 1");
    await page.keyboard.press("Enter");
    await expect.poll(() => view(page).locator(".composer-match-current").textContent()).toBe("lot 22");
    await page.getByRole("textbox", { name: "Replace with" }).fill("lot twenty-two");
    await page.getByRole("button", { name: "Replace All" }).click();
    await expect.poll(() => view(page).locator(".composer-find-count").textContent()).toBe("None");
    await find.press("Escape");
    await page.keyboard.press("Control+s");
    await expect.poll(() => saveText(page)).toMatch(/^Saved /);

    // The outline goes to a section; zoom steps by a tenth.
    await view(page).locator(".composer-outline-row").nth(1).click();
    await view(page).getByRole("button", { name: "Zoom in" }).click();
    await expect.poll(() => view(page).locator(".composer-statusbar .figures").textContent()).toBe("110%");
    await view(page).getByRole("button", { name: "Zoom out" }).click();
    await shot(page, "plain-light");

    // Closed and opened again, the saved text is there.
    await page.locator('.tabstrip [role="tab"][aria-selected="true"]').hover();
    await page.locator('.tabstrip .tab.on [aria-label^="Close"]').click();
    await openInTab(page, "Motion to Compel Production");
    await expect.poll(() => editor(page).textContent()).toContain("lot twenty-two");
    await expect.poll(() => editor(page).textContent()).toContain("Respectfully requested.");
    await page.close();
  });

  test("Ctrl+F and Ctrl+S reach the document whose tab is shown, never one behind another tab", async () => {
    const page = await openSection();
    await openInTab(page, "Motion to Compel Production");
    const findBar = page.locator(".composer-findbar");
    await page.locator(".tabstrip [role=tab]", { hasText: "Composer" }).click();
    await expect.poll(() => rows(page).count()).toBe(3);
    await page.keyboard.press("Control+f");
    await page.keyboard.press("Control+s");
    await quietSpell();
    expect([await findBar.count(), await toasts(page)]).toEqual([0, []]);

    await page.locator(".tabstrip [role=tab]", { hasText: "Motion to Compel Production" }).click();
    await expect.poll(() => paper(page).count()).toBe(1);
    await page.keyboard.press("Control+f");
    await expect.poll(() => findBar.count()).toBe(1);
    await page.close();
  });

  test("the page in dark mode stays white paper, plain and pleading", async () => {
    const page = await openSection(true);
    await shot(page, "list-dark");
    await openInTab(page, "Motion to Compel Production");
    expect(await paper(page).evaluate((el) => getComputedStyle(el).backgroundColor)).toBe("rgb(255, 255, 255)");
    await shot(page, "plain-dark");
    await page.locator(".tabstrip [role=tab]", { hasText: "Composer" }).click();
    await view(page).getByRole("button", { name: "New Document" }).click();
    await sheet(page).getByRole("radio", { name: "Declaration", exact: true }).check();
    await sheet(page).getByRole("checkbox", { name: "All courts" }).check();
    await sheet(page).locator("select").first().selectOption("ca-trial");
    await sheet(page).getByRole("button", { name: "Create" }).click();
    await expect.poll(() => paper(page).getAttribute("data-format")).toBe("ca-trial");
    await expect.poll(() => lockText(page)).toBe("Editing — others read only");
    await shot(page, "pleading-dark");
    await page.close();
  });

  test("the inspector's button row and Versions rows start at its key-value rows' inset, light and dark", async () => {
    const page = await openSection();
    const inspector = view(page).locator("aside.inspector");
    await rows(page).filter({ hasText: "Motion to Compel Production" }).first().click();
    await expect.poll(() => inspector.locator(".composer-inspector-versions li").count()).toBe(2);
    const starts = await lineStarts(inspector);
    const at = starts["key-value rows"][0]!;
    expect(starts).toEqual({ "key-value rows": starts["key-value rows"].map(() => at), buttons: [at], versions: [at, at] });
    for (const colorScheme of ["light", "dark"] as const) {
      await page.emulateMedia({ colorScheme });
      await inspector.screenshot({ path: screenshotPath(`composer-inspector-lines-${colorScheme}`) });
    }
    await page.close();
  });

  test("the row menu and inspector: status, duplicate, delete, and undoing a new document", async () => {
    const page = await openSection();
    const inspector = view(page).locator("aside.inspector");
    const menuFor = async (title: string) => {
      await rows(page).filter({ hasText: title }).first().click({ button: "right" });
      const items = await page.getByRole("menu").getByRole("menuitem").evaluateAll((entries) =>
        entries.map((entry) => `${entry.textContent}${entry.getAttribute("aria-disabled") === "true" ? " (off)" : ""}`),
      );
      await page.keyboard.press("Escape");
      return items;
    };
    // Another user's lock: no delete. The grid's own entries come first.
    expect((await menuFor("Responses to Defendants")).slice(3)).toEqual(["Open in Tab", "Duplicate", "Change Status…", "Delete… (off)"]);
    await rows(page).filter({ hasText: "Responses to Defendants" }).first().click();
    await expect.poll(() => inspector.locator("h2").textContent()).toBe("Responses to Defendants' First Requests for Production");
    await expect.poll(() => inspector.getByRole("button", { name: "Delete" }).isDisabled()).toBe(true);
    await expect.poll(() => inspector.locator(".kv").textContent()).toContain("Locked byPriya Nand");

    await rows(page).filter({ hasText: "Complaint" }).first().click();
    await expect.poll(() => inspector.locator("h2").textContent()).toBe("Complaint");
    await inspector.locator("select").selectOption("PARTNER_REVIEW");
    await expect.poll(() => toasts(page)).toContain("Marked partner review");
    await expect.poll(() => rows(page).filter({ hasText: "Complaint" }).first().textContent()).toContain("Partner review");
    await shot(page, "inspector-light");

    await inspector.getByRole("button", { name: "Duplicate" }).click();
    await expect.poll(() => rows(page).count()).toBe(4);
    await expect.poll(() => toasts(page)).toContain("Duplicated Complaint");
    await rows(page).filter({ hasText: "Copy of Complaint" }).first().click({ button: "right" });
    await page.getByRole("menuitem", { name: "Delete…" }).click();
    await expect.poll(() => sheet(page).getAttribute("aria-label")).toBe("Delete Copy of Complaint?");
    await expect.poll(() => sheet(page).locator(".kv").textContent()).toBe("VersionsAll deletedExhibitsUnlinked");
    await sheet(page).getByRole("button", { name: "Delete" }).click();
    await expect.poll(() => rows(page).count()).toBe(3);

    await view(page).getByRole("button", { name: "New Document" }).click();
    await sheet(page).getByRole("radio", { name: "Answer", exact: true }).check();
    await sheet(page).getByRole("button", { name: "Create" }).click();
    await expect.poll(() => paper(page).count()).toBe(1);
    await page.locator(".notice", { hasText: "Created a document" }).getByRole("button", { name: "Undo" }).click();
    // The quick look shows the page alone, read only.
    await page.locator(".tabstrip [role=tab]", { hasText: "Composer" }).click();
    await rows(page).filter({ hasText: "Motion to Compel Production" }).first().click();
    await page.keyboard.press("Space");
    const look = page.locator(".ql .composer-view[data-mode=compact]");
    await expect.poll(() => look.locator(".composer-paper").count()).toBe(1);
    await expect.poll(() => look.locator(".composer-doc").getAttribute("contenteditable")).toBe("false");
    await expect.poll(() => look.locator(".composer-toolbar, .composer-statusbar, .composer-outline").count()).toBe(0);
    await shot(page, "quick-look-light");
    await page.keyboard.press("Escape");
    await expect.poll(() => rows(page).count()).toBe(3);
    await page.close();
  });
});
