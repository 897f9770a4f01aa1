import { describe, expect, inject, test } from "vitest";
import type { Page } from "playwright-core";
import { openPage, screenshotPath, sharedBrowser } from "./browser";
import { view, rows, toasts, activeTab } from "./locators";

// The assistant panel and the review queue on the sample backend: asking and
// seeing the answer stream in, opening a cited item, running an agent, and
// deciding suggestions with undo.

const browser = sharedBrowser();

async function open(scheme: "light" | "dark" = "light"): Promise<Page> {
  const page = await openPage(browser(), `${inject("baseUrl")}/index.html?view=case&matter=meridian`, { width: 1440, height: 860 });
  await page.emulateMedia({ colorScheme: scheme });
  await expect.poll(() => activeTab(page)).toBe("Overview");
  return page;
}

const panel = (page: Page) => page.locator("aside.ai-panel");
const shot = (page: Page, name: string) => page.screenshot({ path: screenshotPath(`assistant-${name}`) });

async function openPanel(page: Page) {
  await page.locator(".titlebar").getByRole("button", { name: "Ask AI" }).click();
  await expect.poll(() => panel(page).locator(".ai-empty").textContent()).toBe("Ask about this case");
}

async function openReview(page: Page) {
  await page.locator(".nav-item", { hasText: "Review queue" }).first().click();
  await expect.poll(() => activeTab(page)).toBe("Review queue");
  await expect.poll(() => rows(page).count()).toBeGreaterThan(0);
}

describe("the assistant on the sample case", () => {
  for (const scheme of ["light", "dark"] as const) {
    test(`asking streams the answer in, and a chip opens the cited document (${scheme})`, async () => {
      const page = await open(scheme);
      await openPanel(page);
      await panel(page).getByRole("textbox").fill("What is our best point?");
      await panel(page).getByRole("button", { name: "Ask" }).click();
      await expect.poll(() => panel(page).locator(".ai-q").textContent()).toBe("What is our best point?");
      await expect.poll(() => panel(page).locator(".ai-draft p").count()).toBeGreaterThan(0);
      await expect.poll(() => panel(page).locator(".ai-progress").textContent()).toBe("Writing…");
      await shot(page, `streaming-${scheme}`);
      await expect.poll(() => panel(page).locator(".ai-turn").count()).toBe(1);
      await expect.poll(() => panel(page).locator(".ai-draft").count()).toBe(0);
      await expect.poll(() => panel(page).locator(".ai-seg h4").allTextContents()).toEqual(["Answer", "What supports it", "What cuts against it"]);
      await expect.poll(() => panel(page).locator(".ai-missing").textContent()).toBe("No document shows where the April 9 moisture sample was taken.");
      await shot(page, `answer-${scheme}`);
      await panel(page).locator(".ai-cite", { hasText: "CFL-000412" }).first().click();
      await expect.poll(() => activeTab(page)).toBe("CFL-000412");
    });
  }

  test("an agent runs from the Agents tab and reports what it found for review", async () => {
    const page = await open();
    await openPanel(page);
    await panel(page).getByRole("tab", { name: "Agents" }).click();
    await expect.poll(() => panel(page).locator(".ai-agent", { hasText: "Witness agent" }).textContent()).toContain("Open a witness");
    await panel(page).locator(".ai-agent", { hasText: "Timeline agent" }).getByRole("button", { name: "Run" }).click();
    await expect.poll(() => panel(page).getByRole("tab", { name: /Agents/ }).textContent()).toBe("Agentsrunning");
    await shot(page, "agent-running");
    await expect.poll(() => toasts(page)).toContain("Timeline agent finished · 3 for review");
    await expect.poll(() => panel(page).getByRole("tab", { name: /Agents/ }).textContent()).toBe("Agents");
    // the matter's review badge follows the new suggestions
    await expect.poll(() => page.locator(".nav-item", { hasText: "Review queue" }).first().textContent()).toBe("Review queue9");
    await shot(page, "agent-done");
    await panel(page).getByRole("button", { name: "3 to review" }).click();
    await expect.poll(() => activeTab(page)).toBe("Review queue");
    await expect.poll(() => rows(page).count()).toBe(9);
  });
});

describe("the review queue on the sample case", () => {
  for (const scheme of ["light", "dark"] as const) {
    test(`accepting two suggestions and undoing reopens both (${scheme})`, async () => {
      const page = await open(scheme);
      await openReview(page);
      await expect.poll(() => rows(page).count()).toBe(6);
      await expect.poll(() => page.locator(".statusbar .tab-status").textContent()).toBe("6 waiting");
      await rows(page).filter({ hasText: "QA hold notice was issued" }).click();
      await expect.poll(() => view(page).locator("aside.inspector h2").textContent()).toBe("QA hold notice was issued a day after the QA email");
      await expect.poll(() => view(page).locator(".toolbar").getByRole("button", { name: "Accept" }).count()).toBe(0);
      await shot(page, `review-held-${scheme}`);
      await rows(page).filter({ hasText: "Receiving log shows lot 22" }).click();
      await rows(page).filter({ hasText: "Link the bills of lading" }).click({ modifiers: ["Shift"] });
      await expect.poll(() => page.locator(".statusbar .tab-status").textContent()).toMatch(/selected$/);
      const accept = view(page).locator(".toolbar").getByRole("button", { name: /^Accept/ });
      await expect.poll(() => accept.textContent()).toMatch(/^Accept \d$/);
      const label = (await accept.textContent())!;
      const n = Number(label.split(" ")[1]);
      await shot(page, `review-selected-${scheme}`);
      await accept.click();
      await expect.poll(() => toasts(page)).toContain(`Accepted ${n} suggestions`);
      await expect.poll(() => rows(page).count()).toBe(6 - n);
      await page.locator(".notice").filter({ hasText: `Accepted ${n} suggestions` }).getByRole("button", { name: "Undo" }).click();
      await expect.poll(() => rows(page).count()).toBe(6);
      await expect.poll(() => toasts(page)).toContain(`Undid accepted ${n} suggestions`);
    });
  }

  test("the menu writes Accept's shortcut as every other menu on this system does", async () => {
    const page = await open();
    await openReview(page);
    await rows(page).filter({ hasText: "Receiving log shows lot 22" }).click({ button: "right" });
    const entries = page.getByRole("menu").getByRole("menuitem");
    await expect.poll(() => entries.allTextContents()).toEqual(["Open↵", "Open in New WindowCtrl+↵", "Quick LookSpace", "AcceptCtrl+↵", "Reject"]);
    for (const scheme of ["light", "dark"] as const) {
      await page.emulateMedia({ colorScheme: scheme });
      await shot(page, `review-menu-${scheme}`);
    }
  });
});
