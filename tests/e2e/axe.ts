import axe from "axe-core";
import { expect, inject } from "vitest";
import type { Browser, Locator, Page } from "playwright-core";
import { openPage, screenshotPath } from "./browser";
import { activeTab, rows, status, view } from "./locators";
import { openSection, sections } from "./sample-case";

// The accessibility check of the browser tests: axe-core, read from node_modules, run over one screen in
// the light and the dark appearance. It holds the screen to the rules below and answers what it finds as
// lines that name the screen, the rule and the element, with the contrast figures where they count.

/** The rules every screen is held to: names, contrast, ARIA that means what it says, and keyboard reach. */
export const checkedRules = [
  "color-contrast",
  "button-name",
  "link-name",
  "label",
  "select-name",
  "image-alt",
  "role-img-alt",
  "svg-img-alt",
  "aria-input-field-name",
  "aria-toggle-field-name",
  "aria-command-name",
  "aria-meter-name",
  "aria-progressbar-name",
  "aria-tooltip-name",
  "aria-tab-name",
  "aria-allowed-attr",
  "aria-conditional-attr",
  "aria-deprecated-role",
  "aria-braille-equivalent",
  "aria-hidden-body",
  "aria-hidden-focus",
  "aria-prohibited-attr",
  "aria-required-attr",
  "aria-roles",
  "aria-valid-attr",
  "aria-valid-attr-value",
  "nested-interactive",
  "aria-required-children",
  "aria-required-parent",
  "scrollable-region-focusable",
] as const;

/** What the check fails on: a finding of these impacts. */
const failingImpacts = ["critical", "serious"];

interface Exception {
  rule: (typeof checkedRules)[number];
  /** The element the finding is on, as a CSS selector it matches. */
  selector: string;
  reason: string;
}

/** Findings the stylesheet's palette makes on purpose, by rule and element. */
export const exceptions: readonly Exception[] = [
  {
    rule: "color-contrast",
    selector: ".pill.amber",
    reason: "the amber pill is the palette's caution pair, --amber on --amber-soft (4.34:1 in light), as the stylesheet sets it",
  },
  {
    rule: "color-contrast",
    selector: ".nav-item.sub .num",
    reason: "the navigator's count numerals are --faint as the stylesheet sets them; the count's title beside each is the text that is read",
  },
];

/** The window size every screen is checked at. */
export const checkedSize = { width: 1440, height: 900 };

/** One finding as the page reports it. */
interface Finding {
  rule: string;
  impact: string;
  target: string;
  html: string;
  detail: string;
}

/**
 * Runs axe over the page as it is now and answers its failing findings that are not exceptions. The light
 * appearance's paper texture is faint noise over the surface colour; axe reads no colour under an image,
 * so while it runs the texture is taken away and the text is measured against the surface colour itself.
 */
async function runAxe(page: Page): Promise<Finding[]> {
  if (!(await page.evaluate(() => "axe" in window))) await page.evaluate(axe.source);
  return page.evaluate(
    async ({ rules, impacts, exceptions }) => {
      const engine = (window as unknown as { axe: typeof axe }).axe;
      const root = document.documentElement.style;
      root.setProperty("--linen", "none");
      // elementRef: each finding keeps the element itself, since a list that draws its rows anew may no
      // longer have one where the finding's selector points by the time the findings are read
      const result = await engine
        .run(document, { runOnly: { type: "rule", values: rules }, resultTypes: ["violations"], elementRef: true })
        .finally(() => root.removeProperty("--linen"));
      const found: Finding[] = [];
      for (const violation of result.violations) {
        for (const node of violation.nodes) {
          if (!impacts.includes(node.impact ?? "")) continue;
          const target = node.target.join(" ");
          if (exceptions.some((e) => e.rule === violation.id && node.element?.matches(e.selector))) continue;
          const contrast = node.any.find((check) => check.id === "color-contrast")?.data as
            | { contrastRatio: number; fgColor: string; bgColor: string; expectedContrastRatio: string }
            | undefined;
          // what is wrong with the element where its checks say it; otherwise what the rule asks (a field
          // without a name fails every way of having one, and the rule's own words say it shorter)
          const wrong = [...node.all, ...node.none, ...(node.any.length === 1 ? node.any : [])].map((check) => check.message);
          const detail = contrast
            ? `${contrast.contrastRatio}:1, ${contrast.fgColor} on ${contrast.bgColor}, needs ${contrast.expectedContrastRatio}`
            : wrong.length
              ? wrong.join("; ")
              : violation.help;
          found.push({ rule: violation.id, impact: node.impact ?? "", target, html: node.html.slice(0, 160), detail });
        }
      }
      return found;
    },
    { rules: [...checkedRules], impacts: failingImpacts, exceptions: exceptions.map(({ rule, selector }) => ({ rule, selector })) },
  );
}

/**
 * Checks the screen the page shows in both appearances, leaving a screenshot of each, and answers one
 * line per finding: "screen (appearance) · rule · element · what is wrong".
 */
export async function checkScreen(page: Page, screen: string): Promise<string[]> {
  const lines: string[] = [];
  for (const scheme of ["light", "dark"] as const) {
    await page.emulateMedia({ colorScheme: scheme });
    await page.screenshot({ path: screenshotPath(`axe-${screen.toLowerCase().replace(/[^a-z0-9]+/g, "-")}-${scheme}`) });
    for (const f of await runAxe(page)) lines.push(`${screen} (${scheme}) · ${f.rule} (${f.impact}) · ${f.target} · ${f.detail} · ${f.html}`);
  }
  await page.emulateMedia({ colorScheme: null });
  return lines;
}

/**
 * Waits until what the scope shows (the visible tab unless given) has arrived: none of its parts is
 * still loading its code or says it is loading, and it shows some text.
 */
export async function settled(page: Page, scope: Locator = view(page)): Promise<void> {
  await expect
    .poll(() => scope.evaluate((e: HTMLElement) => !e.querySelector('[aria-busy="true"]') && e.innerText.trim() !== "" && !e.innerText.includes("Loading…")))
    .toBe(true);
}

/** The names of the tabs of the visible tab's own tab row (a section's sub-tabs), without their counts. */
const subTabs = (page: Page) =>
  view(page)
    .getByRole("tablist")
    .first()
    .getByRole("tab")
    .evaluateAll((tabs) => tabs.map((tab) => [...tab.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join("")));

/** Waits for the visible tab, then selects its first row where it lists rows, so that its inspector shows. */
async function showFirstRow(page: Page): Promise<void> {
  await settled(page);
  if (!(await rows(page).count())) return;
  await rows(page).first().click();
  await settled(page);
}

/**
 * Opens the sample case's case window and checks every section of the groups, and each tab of a
 * section's own tab row, each with its first row selected; answers the findings.
 */
export async function checkSections(browser: Browser, groups: readonly string[]): Promise<string[]> {
  const page = await openPage(browser, `${inject("baseUrl")}/index.html?view=case&matter=meridian`, checkedSize);
  await expect.poll(() => activeTab(page)).toBe("Overview");
  const lines: string[] = [];
  for (const [group, label, line] of sections.filter(([g]) => groups.includes(g))) {
    await openSection(page, group, label);
    if (line) await expect.poll(() => status(page), { message: label }).toMatch(line);
    await showFirstRow(page);
    lines.push(...(await checkScreen(page, label)));
    for (const [i, name] of (await subTabs(page)).entries()) {
      if (i === 0) continue;
      await view(page).getByRole("tablist").first().getByRole("tab").nth(i).click();
      await showFirstRow(page);
      lines.push(...(await checkScreen(page, `${label} › ${name}`)));
    }
  }
  await page.close();
  return lines;
}
