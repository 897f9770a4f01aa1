// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { fakeContext, render, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { ReportsSheet } from "./ReportsSheet";

// The Reports sheet on the sample backend: both groups, reports without
// sample tables greyed with "Live only", the arrow keys skipping them, and
// Enter opening the chosen report's window.

let view: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => view?.unmount());

const press = (el: Element, key: string) => act(() => void el.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true })));

describe("the Reports sheet", () => {
  test("lists what the role allows, greys what the sample lacks, and opens the chosen one", async () => {
    const ctx = fakeContext("meridian", capabilities);
    let closed = 0;
    view = await render(<ReportsSheet ctx={ctx} close={() => closed++} />, new QueryClient());
    await view.settle(300);
    const groups = [...document.querySelectorAll(".reports-group")].map((g) => g.textContent);
    expect(groups).toEqual(["Producible", "Work product"]);
    const options = [...document.querySelectorAll('[role="option"]')];
    expect(options).toHaveLength(16);
    const on = options.filter((o) => o.getAttribute("aria-disabled") === "false").map((o) => o.textContent);
    expect(on).toEqual(["Initial disclosure — people", "Discovery collection status", "Privilege log"]);
    expect(options.find((o) => o.textContent?.startsWith("Damages computation"))?.textContent).toBe("Damages computationLive only");
    expect(document.querySelector('[aria-selected="true"]')?.textContent).toBe("Initial disclosure — people");

    const list = document.querySelector('[role="listbox"]')!;
    press(list, "ArrowDown");
    expect(document.querySelector('[aria-selected="true"]')?.textContent).toBe("Discovery collection status");
    press(list, "ArrowDown");
    press(list, "ArrowDown");
    expect(document.querySelector('[aria-selected="true"]')?.textContent).toBe("Privilege log");
    press(list, "Enter");
    expect(ctx.opened).toEqual(["window report privilege-log Privilege log"]);
    expect(closed).toBe(1);
  });

  test("a role without any report's capability reads so", async () => {
    view = await render(<ReportsSheet ctx={fakeContext("meridian", ["matter.read"])} close={() => {}} />, new QueryClient());
    await view.settle(300);
    expect(document.querySelector(".sheet-body")?.textContent).toBe("No reports for your role");
  });
});
