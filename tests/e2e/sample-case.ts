import { expect } from "vitest";
import type { Page } from "playwright-core";
import { activeTab } from "./locators";

// The sample case's navigator as the browser tests walk it: its sections in order, and how one is opened.

/**
 * Every section of the sample case's navigator, in the navigator's order, with the status line its list shows. The figures are
 * the counts the sample case is made of; a `null` figure is any above zero.
 */
export const sections: readonly [group: string, label: string, status: RegExp | null][] = [
  ["Case", "Overview", null],
  ["Case", "Counts", /^3 counts$/],
  ["Case", "Facts", /^[1-9]\d* facts$/],
  ["Case", "Issues", /^[1-9]\d* issues$/],
  ["Case", "Contradictions", /^[1-9]\d* contradictions$/],
  ["Case", "Review queue", /^6 waiting$/],
  ["Proof", "Evidence", /^48 items$/],
  ["Proof", "Witnesses", /^23 witnesses$/],
  ["Proof", "People", /^43 people$/],
  ["Proof", "Affidavits", /^3 statements$/],
  ["Proof", "Timeline", /^32 events$/],
  ["Proof", "Transactions", /^11 items$/],
  ["Proof", "Damages", /^5 items$/],
  ["Proof", "Case graph", /^27 nodes · 38 links$/],
  ["Discovery", "Gaps", /^9 gaps$/],
  ["Discovery", "Requests", /^9 sets$/],
  ["Discovery", "Disclosures", /^4 items$/],
  ["Discovery", "Productions", /^3 productions$/],
  ["Discovery", "Pleadings", /^4 pleadings$/],
  ["Work", "Composer", /^3 documents$/],
  ["Work", "Authority", /^[1-9]\d* authorities$/],
  ["Work", "Time", /^[1-9]\d* entr(y|ies) · /],
];

export const rail = (page: Page, group: string) => page.getByRole("button", { name: group, exact: true });
export const navItem = (page: Page, label: string) => page.locator(".sect-panel .nav-item:not(.sub)").filter({ has: page.locator(".ellipsis", { hasText: new RegExp(`^${label}$`) }) });

/** Opens the section from the navigator, choosing its group on the rail first unless the panel shows it. */
export async function openSection(page: Page, group: string, label: string) {
  if ((await page.locator(".sect-panel .panel-head").textContent().catch(() => null)) !== group) await rail(page, group).click();
  await navItem(page, label).click();
  await expect.poll(() => activeTab(page)).toBe(label);
}
