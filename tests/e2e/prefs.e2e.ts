import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { newContext, openPage, screenshotPath, sharedBrowser } from "./browser";
import { toasts } from "./locators";

// The preferences window on the sample backend: every pane, its writes, and
// an appearance chosen here reaching an open case window.

const browser = sharedBrowser();

const prefs = (query = "") => `${inject("baseUrl")}/index.html?view=prefs${query}`;
const tool = (page: Page, label: string) => page.getByRole("toolbar", { name: "Settings" }).getByRole("button", { name: label, exact: true });
const row = (page: Page, label: string) => page.locator(".prefs-row", { has: page.locator(".label", { hasText: new RegExp(`^${label}$`) }) });

describe("the preferences window", () => {
  test("the eight panes in toolbar order, each with its content, light and dark", async () => {
    const page = await openPage(browser(), prefs(), { width: 900, height: 760 });
    await expect
      .poll(() => page.getByRole("toolbar", { name: "Settings" }).getByRole("button").allTextContents())
      .toEqual(["General", "Account", "Security", "Devices", "Firm", "Files", "AI", "Connections"]);
    await expect.poll(() => page.title()).toBe("General");
    await expect.poll(() => row(page, "Server").textContent()).toContain("Sample case");

    const expectations: Readonly<Record<string, string>> = {
      Account: "/s/ Dana Whitlock",
      Security: "Manage Two-Step Sign-In",
      Devices: "Signed-in devices 3",
      Firm: "2 × $495 = $990",
      Files: "Keep files on the firm drive",
      AI: "Allowance used",
      Connections: "Needs attention",
    };
    for (const [label, text] of Object.entries(expectations)) {
      await tool(page, label).click();
      await expect.poll(() => page.locator(".prefs-body").textContent()).toContain(text);
      expect(await page.title()).toBe(label);
      for (const theme of ["light", "dark"]) {
        await page.evaluate((t) => document.documentElement.setAttribute("data-theme", t), theme);
        await page.screenshot({ path: screenshotPath(`prefs-${label.toLowerCase()}-${theme}`) });
      }
    }
    await page.close();
  });

  test("the account's signature preview follows the fields; saving is undoable", async () => {
    const page = await openPage(browser(), prefs("&pane=account"));
    const save = page.getByRole("button", { name: "Save", exact: true });
    await expect.poll(() => save.isDisabled()).toBe(true);
    await row(page, "Telephone").locator("input").fill("(555) 010-7777");
    await expect.poll(() => page.getByLabel("Signature preview").textContent()).toContain("Telephone: (555) 010-7777");
    await row(page, "Bar number").locator("input").fill("");
    await expect.poll(() => page.getByLabel("Signature preview").textContent()).not.toContain("#54210");
    await save.click();
    await expect.poll(() => toasts(page)).toContain("Saved signature details");
    await expect.poll(() => save.isDisabled()).toBe(true);
    await page.getByRole("button", { name: "Undo" }).click();
    await expect.poll(() => toasts(page)).toContain("Undid saved signature details");
    await expect.poll(() => row(page, "Bar number").locator("input").inputValue()).toBe("54210");
    await page.close();
  });

  test("firm: inviting needs a well-formed address; the seats follow; a wall is set and lifted", async () => {
    const page = await openPage(browser(), prefs("&pane=firm&matter=meridian"), { width: 1000, height: 900 });
    await expect.poll(() => page.locator(".prefs-body").textContent()).toContain("Hollis & Brandt LLP");
    await page.getByRole("button", { name: "Invite person…" }).click();
    const sheet = page.getByRole("dialog");
    await sheet.getByLabel("Name").fill("Lee Ortiz");
    await sheet.getByLabel("Email").fill("lee@hollisbrandt");
    const send = sheet.getByRole("button", { name: "Send invitation" });
    await expect.poll(() => send.isDisabled()).toBe(true);
    await sheet.getByLabel("Email").fill("lee@hollisbrandt.example");
    await expect.poll(() => sheet.textContent()).toContain("Attorney seat · $495/month");
    await send.click();
    await expect.poll(() => page.getByRole("grid", { name: "People" }).textContent()).toContain("Invited");
    await expect.poll(() => row(page, "Attorney seats").locator(".mono").textContent()).toBe("3 × $495 = $1,485");

    await page.getByRole("button", { name: "Screen someone…" }).click();
    const screen = page.getByRole("dialog");
    await screen.locator("select").first().selectOption({ label: "Ruth Calloway · Attorney" });
    await screen.getByRole("radio", { name: "A confidentiality level" }).check();
    await screen.locator("select").nth(1).selectOption({ label: "Attorneys’ eyes only" });
    await screen.getByLabel("Reason").fill("Worked for the buyer.");
    await screen.getByRole("button", { name: "Set the screen" }).click();
    const walls = page.getByRole("grid", { name: "Ethical walls" });
    await expect.poll(() => walls.textContent()).toContain("Attorneys’ eyes only");
    await page.screenshot({ path: screenshotPath("prefs-firm-after") });
    await walls.getByText("Worked for the buyer.").click();
    await page.getByRole("button", { name: "Lift…" }).click();
    await expect.poll(() => page.getByRole("dialog").textContent()).toContain("Lift the wall on Ruth Calloway?");
    await page.getByRole("dialog").getByRole("button", { name: "Lift", exact: true }).click();
    await expect.poll(() => toasts(page)).toContain("Lifted an ethical wall");
    await expect.poll(() => walls.textContent()).not.toContain("Attorneys’ eyes only");
    await page.close();
  });

  test("files: the focus matter's row is highlighted; turning the firm drive off disables the locations", async () => {
    const page = await openPage(browser(), prefs("&pane=files&matter=larkspur"));
    await expect.poll(() => page.locator(".prefs-case.hl").getAttribute("data-matter")).toBe("larkspur");
    const locations = page.getByRole("radiogroup", { name: "New files go to" }).getByRole("radio");
    await expect.poll(() => locations.first().isDisabled()).toBe(false);
    await page.getByRole("switch", { name: "Keep files on the firm drive" }).click();
    await expect.poll(() => locations.first().isDisabled()).toBe(true);
    await expect.poll(() => page.locator(".prefs-row select").isDisabled()).toBe(false);
    await page.getByRole("switch", { name: "Keep files on the firm drive" }).click();
    await expect.poll(() => locations.first().isDisabled()).toBe(false);
    await page.close();
  });

  test("an appearance chosen here reaches an open case window", async () => {
    const context = await newContext(browser(), { viewport: { width: 1100, height: 760 } });
    const caseWindow = await context.newPage();
    await caseWindow.goto(`${inject("baseUrl")}/index.html?view=case&matter=meridian`);
    const settings = await context.newPage();
    await settings.goto(prefs());
    await settings.getByRole("radio", { name: "Dark" }).check();
    await expect.poll(() => caseWindow.evaluate(() => document.documentElement.getAttribute("data-theme"))).toBe("dark");
    await settings.getByRole("radio", { name: "System" }).check();
    await expect.poll(() => caseWindow.evaluate(() => document.documentElement.getAttribute("data-theme"))).toBe(null);
    await context.close();
  });
});
