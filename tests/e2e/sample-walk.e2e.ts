import { describe, expect, inject, test } from "vitest";
import type { BrowserContext, Locator, Page } from "playwright-core";
import { deadlines } from "../deadlines";
import { newContext, screenshotPath, sharedBrowser } from "./browser";
import { view, rows, activeTab, status } from "./locators";
import { navItem, openSection, sections } from "./sample-case";

// A newcomer's walk through the sample case in a browser, with no service
// reachable: every section of the case window, the reports, the audit log and
// the assistant, light and dark. The walk fails on a console error, on a
// section that stays empty, and on a figure that one place shows differently
// from another (the navigator's badges and the overview against the
// sections' own lists, the reports against the records they list).

const browser = sharedBrowser();

type Scheme = "light" | "dark";
const schemes: readonly Scheme[] = ["light", "dark"];

/** A fresh browser profile in the theme, with every console error and failed page script kept. */
async function profile(scheme: Scheme): Promise<{ context: BrowserContext; errors: string[] }> {
  const context = await newContext(browser(), { viewport: { width: 1440, height: 900 } });
  // the script runs in every frame, the blank first page too, whose storage is closed
  if (scheme === "dark") await context.addInitScript(() => location.protocol.startsWith("http") && localStorage.setItem("hv.theme", "dark"));
  const errors: string[] = [];
  context.on("console", (m) => {
    if (m.type() === "error") errors.push(`${m.text()} (${m.location().url})`);
  });
  context.on("weberror", (e) => errors.push(e.error().message));
  return { context, errors };
}

const url = (query: string) => `${inject("baseUrl")}/index.html?${query}`;
const badge = async (page: Page, label: string) => Number((await navItem(page, label).locator(".count").textContent()) ?? 0);
const number = (text: string | null) => Number(/\d[\d,]*/.exec(text ?? "")?.[0]?.replaceAll(",", "") ?? Number.NaN);
/** The texts of one column of the active section's grid, found by its header. */
async function column(page: Page, header: string): Promise<string[]> {
  const heads = await view(page).locator('[role="columnheader"]').allTextContents();
  const at = heads.indexOf(header);
  expect(at, `column ${header} among ${heads.join(", ")}`).toBeGreaterThanOrEqual(0);
  return rows(page).locator(`[role="gridcell"]:nth-child(${at + 1})`).allTextContents();
}
const ovCell = (page: Page, label: string): Locator =>
  view(page).locator(".ov-cell", { has: page.locator(".ov-cell-l", { hasText: new RegExp(`^${label}`) }) });
const dollars = (text: string) => Number(text.replace(/[^\d.]/g, ""));

/** What one walk read, to hold the places against each other. */
interface Figures {
  badges: Map<string, number>;
  statuses: Map<string, string>;
  overview: { gaps: number; facts: string; claimed: number; aiReview: number; flags: number; drafts: string[] };
  openIssues: number;
  unresolvedPill: number;
  awaitingReview: number;
  openGaps: number;
  /** The damages section's compensatory total: the claimed amounts, without computed lines. */
  compensatory: number;
  reviewAgents: string[];
  /** The Composer's documents by title, in the list's order. */
  documents: string[];
}

/** The reports of one table, each with the number of records its section lists. */
const reportFigures = (f: Figures): [slug: string, records: number][] => [
  ["collection-status", number(f.statuses.get("Evidence")!)],
  ["witness-directory", number(f.statuses.get("Witnesses")!)],
  ["chronology", number(f.statuses.get("Timeline")!)],
  ["transactions", number(f.statuses.get("Transactions")!)],
  ["missing-evidence", f.openGaps],
];

async function walkCaseWindow(page: Page, scheme: Scheme): Promise<Figures> {
  const figures: Figures = {
    badges: new Map(),
    statuses: new Map(),
    overview: { gaps: 0, facts: "", claimed: 0, aiReview: 0, flags: 0, drafts: [] },
    openIssues: 0,
    unresolvedPill: 0,
    awaitingReview: 0,
    openGaps: 0,
    compensatory: 0,
    reviewAgents: [],
    documents: [],
  };
  await page.goto(url("view=case&matter=meridian"));
  await expect.poll(() => activeTab(page)).toBe("Overview");
  await expect.poll(() => page.locator(".statusbar").textContent()).toContain("Sample case");

  for (const [group, label, line] of sections) {
    await openSection(page, group, label);
    if (await navItem(page, label).locator(".count").count()) figures.badges.set(label, await badge(page, label));
    if (line) {
      // a section's code arrives on first use: wait for its list to be read
      await expect.poll(() => status(page), { message: label }).toMatch(line);
      figures.statuses.set(label, (await status(page))!);
    }
    expect(await view(page).textContent(), label).not.toContain("not available yet");

    switch (label) {
      case "Overview": {
        await expect.poll(() => view(page).locator(".ov-strip .ov-cell").count()).toBe(8);
        for (const title of ["Counts", "Where the record stands", "Recent activity", "Deadlines", "Open tasks", "Gaps", "Waiting on counsel"]) {
          expect(await view(page).getByRole("region", { name: title, exact: true }).locator(".ov-row").count(), title).toBeGreaterThan(0);
        }
        figures.overview = {
          gaps: number(await ovCell(page, "Gaps").locator(".ov-cell-v").textContent()),
          facts: (await ovCell(page, "Facts").locator(".ov-cell-v").textContent()) ?? "",
          claimed: dollars((await ovCell(page, "Damages").locator(".ov-cell-v").textContent()) ?? ""),
          aiReview: number(await ovCell(page, "For counsel").locator(".ov-cell-s").textContent()),
          flags: number(await view(page).getByRole("region", { name: "Waiting on counsel", exact: true }).locator(".ov-row", { hasText: "Open flags" }).textContent()),
          drafts: await view(page).getByRole("region", { name: "Drafting", exact: true }).locator(".ov-doc").allTextContents(),
        };
        // the overdue deadline opens the request set it concerns, which is overdue there too
        await view(page).getByRole("region", { name: "Deadlines", exact: true }).locator(".ov-row").first().click();
        await expect.poll(() => activeTab(page)).toBe("Defendants’ Second Requests for Production");
        await expect.poll(() => view(page).textContent()).toContain("Overdue");
        await page.locator('.tabstrip [role="tab"]', { hasText: "Overview" }).click();
        break;
      }
      case "Issues":
        figures.openIssues = (await column(page, "Status")).filter((s) => s === "Open" || s === "In progress").length;
        break;
      case "Review queue":
        figures.reviewAgents = await column(page, "From");
        break;
      case "People":
        figures.unresolvedPill = number(await view(page).locator(".toolbar .pill", { hasText: "to resolve" }).textContent());
        break;
      case "Affidavits":
        figures.awaitingReview = (await column(page, "Status")).filter((s) => s === "Awaiting attorney review").length;
        break;
      case "Damages":
        figures.compensatory = dollars(
          (await view(page).locator(".chronology-total", { hasText: "Compensatory" }).locator(".chronology-money").textContent()) ?? "",
        );
        break;
      case "Composer":
        figures.documents = await column(page, "Title");
        break;
      case "Gaps":
        figures.openGaps = (await column(page, "Status")).filter((s) => s === "Open" || s === "In progress").length;
        break;
      case "Timeline":
        await expect.poll(() => view(page).locator(".chronology-month-head").count()).toBeGreaterThan(0);
        break;
      case "Case graph":
        await expect.poll(() => view(page).locator("svg").count()).toBeGreaterThan(0);
        break;
      default:
        if (!["Time"].includes(label)) await expect.poll(() => rows(page).count(), { message: label }).toBeGreaterThan(0);
    }
    await page.screenshot({ path: screenshotPath(`sample-walk-${scheme}-${label.toLowerCase().replaceAll(" ", "-")}`) });
  }
  return figures;
}

describe("the sample case, section by section", () => {
  for (const scheme of schemes) {
    test(`every section is filled and every figure agrees with the others (${scheme})`, async () => {
      const { context, errors } = await profile(scheme);
      const page = await context.newPage();
      const f = await walkCaseWindow(page, scheme);

      // the navigator's badges against the lists beside them
      expect(Object.fromEntries(f.badges)).toEqual({ "Review queue": 6, Evidence: 48, People: 2, Affidavits: 1, Gaps: 9 });
      expect(number(f.statuses.get("Evidence")!)).toBe(f.badges.get("Evidence"));
      expect(number(f.statuses.get("Review queue")!)).toBe(f.badges.get("Review queue"));
      expect(number(f.statuses.get("Gaps")!)).toBe(f.badges.get("Gaps"));
      expect(f.unresolvedPill).toBe(f.badges.get("People"));
      expect(f.awaitingReview).toBe(f.badges.get("Affidavits"));

      // the overview against the sections' own lists
      expect([f.openGaps, f.openIssues].every((n) => n > 0)).toBe(true);
      expect(f.overview.gaps).toBe(f.openGaps);
      expect(f.overview.facts.split("/")[1]).toBe(String(number(f.statuses.get("Facts")!)));
      expect(f.overview.claimed).toBe(Math.round(f.compensatory));
      expect(f.overview.aiReview).toBe(f.badges.get("Review queue"));
      expect(f.overview.flags).toBe(f.openIssues);
      // the overview lists the four latest drafts: all three of the sample's documents
      expect(f.overview.drafts.toSorted()).toEqual(f.documents.toSorted());

      // the review queue names its agents as the agents tab does
      const agentNames = ["Timeline", "Contradiction", "Damages", "Discovery", "Unsupported-allegations", "Transaction", "Witness", "Interview-questions", "Expected-testimony", "Elements"];
      expect(f.reviewAgents.filter((a) => !agentNames.includes(a))).toEqual([]);

      // the assistant answers from the sample case
      await page.locator(".titlebar").getByRole("button", { name: "Ask AI" }).click();
      const panel = page.locator("aside.ai-panel");
      await panel.getByRole("textbox").fill("What did Castellan say about payment?");
      await panel.getByRole("button", { name: "Ask" }).click();
      await expect.poll(() => panel.locator(".ai-turn").count(), { timeout: deadlines.working }).toBe(1);
      await expect.poll(() => panel.locator(".ai-seg").count()).toBeGreaterThan(0);
      await page.screenshot({ path: screenshotPath(`sample-walk-${scheme}-assistant`) });
      await panel.getByRole("tab", { name: "Agents" }).click();
      await expect.poll(() => panel.locator(".ai-agent").count()).toBe(agentNames.length);
      await page.screenshot({ path: screenshotPath(`sample-walk-${scheme}-assistant-agents`) });

      // a report of one table lists one row per record of its section; one the sample has no tables for
      // says "Live only" and lists nothing to hold against the section
      for (const [slug, records] of reportFigures(f)) {
        await page.goto(url(`view=item&matter=meridian&kind=report&id=${slug}`));
        const state = page.locator(".reports-state");
        const liveOnly = async () => (await state.count()) > 0 && ((await state.textContent()) ?? "").includes("Live only");
        await expect.poll(async () => (await page.locator(".reports-desk .reports-page").count()) > 0 || (await liveOnly()), { message: slug }).toBe(true);
        if (await liveOnly()) continue;
        expect(await page.locator(".reports-desk .reports-page tbody tr").count(), slug).toBe(records);
        await page.screenshot({ path: screenshotPath(`sample-walk-${scheme}-report-${slug}`) });
      }

      expect(errors).toEqual([]);
      await context.close();
    }, deadlines.walkTest);
  }

  test("the disclosure and privilege reports and the audit log are filled", async () => {
    const { context, errors } = await profile("light");
    const page = await context.newPage();
    const tableRows = async (slug: string) => {
      await page.goto(url(`view=item&matter=meridian&kind=report&id=${slug}`));
      await expect.poll(() => page.locator(".reports-desk .reports-page").count(), { message: slug }).toBeGreaterThan(0);
      return page.locator(".reports-desk .reports-page tbody tr").count();
    };
    for (const slug of ["disclosure-people", "privilege-log"]) expect(await tableRows(slug), slug).toBeGreaterThan(0);
    await page.screenshot({ path: screenshotPath("sample-walk-light-report-privilege-log") });

    await page.goto(url("view=item&matter=meridian&kind=audit&id=log"));
    await expect.poll(() => page.locator(".toolbar .n").textContent()).toBe("43");
    const records = await page.locator('.grid-rows [role="row"] [role="gridcell"]').allTextContents();
    // every entry names what it concerns: the AI's suggestions by their titles
    expect(records.some((r) => r.startsWith("Iverson's June 12 email concedes the invoiced amount"))).toBe(true);
    await page.screenshot({ path: screenshotPath("sample-walk-light-audit") });
    expect(errors).toEqual([]);
    await context.close();
  });
});
