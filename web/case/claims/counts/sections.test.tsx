// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { button, click, fakeContext, render, stubResizeObserver, until, type Rendered } from "../../../../tests/web/render";
import { capabilities, type WorkStatus } from "../../../api/enums";
import { resetSampleClaims } from "../../../api/sample/claims";
import { sampleUpdateGap } from "../../../api/sample/claims-writes";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { CountsSection } from "./CountsSection";

// The counts section on the sample backend: what the element inspector of
// "All elements" lists beside the grid.

let view: Rendered | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleClaims();
  stubResizeObserver();
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const inspector = () => view!.container.querySelector("aside.inspector");
const gapsSection = () => [...(inspector()?.querySelectorAll("section.section") ?? [])].find((s) => s.querySelector("h3")?.firstChild?.textContent === "Gaps");

async function press(key: string) {
  const grid = view!.container.querySelector('[role="grid"]')!;
  await act(async () => {
    grid.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  });
}

describe("the element inspector of all elements", () => {
  // I.4 (Damages) has two gaps in the sample: cg-1 "Cold-store invoices for the held lot", open, and
  // cg-7 "Interest computation not documented", closed as won't fix
  test.each<[WorkStatus, number, boolean]>([
    ["OPEN", 1, true],
    ["IN_PROGRESS", 1, true],
    ["RESOLVED", 0, false],
    ["WONT_FIX", 0, false],
  ])("a gap %s counts %i and is listed: %s, as the grid's Gaps column and the count's own view have it", async (status, count, listed) => {
    sampleUpdateGap(sampleCaseMatterId, "cg-1", { status });
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    view = await render(<CountsSection ctx={fakeContext(sampleCaseMatterId, capabilities)} />, client);
    await click(button(view.container, "All elements"));
    await until(() => view!.container.querySelector('[role="grid"][aria-label="All elements"]')?.getAttribute("aria-rowcount") !== "-1", "the elements");
    for (const key of ["ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown"]) await press(key);
    await until(() => inspector()?.textContent?.includes("Element 4") === true && gapsSection() !== undefined, "the inspector of I.4");
    expect(inspector()!.textContent).toContain("Damages");
    expect(gapsSection()!.querySelector("h3 .pill")?.textContent).toBe(String(count));
    expect(gapsSection()!.textContent?.includes("Cold-store invoices for the held lot")).toBe(listed);
    expect(gapsSection()!.textContent).not.toContain("Interest computation not documented");
  });
});
