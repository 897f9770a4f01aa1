// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { click, fakeContext, fieldInput, render, stubResizeObserver, typeInto, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { resetSampleDiscovery, sampleDiscoveryGaps, sampleRequestList } from "../../api/sample/discovery";
import { sampleCaseMatterId } from "../../api/sample/matters";
import { undo, undoStack } from "../../shell/stores/undo";
import { GapsSection } from "./gaps/GapsSection";
import { RequestsSection } from "./requests/RequestsSection";
import { gapTexts, requestTexts } from "./texts";

// The gaps and requests lists on the sample backend: what the status line and
// the inspector say about the selection once the list beside them changes.

const m = sampleCaseMatterId;
let view: Rendered | null = null;
let status: string | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleDiscovery();
  undoStack.set([]);
  stubResizeObserver();
  status = null;
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const context = () => fakeContext(m, capabilities, { setStatus: (text) => void (status = text) });
const grid = () => view!.container.querySelector<HTMLElement>('[role="grid"]')!;
const inspector = () => view!.container.querySelector("aside.inspector");
const menuItem = (label: string) => [...document.querySelectorAll<HTMLElement>('[role="menuitem"]')].find((b) => b.textContent?.includes(label));
const sheetButton = (label: string) => [...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === label);

/** Types into the sheet's field of that label, as a person would. */
const type = (label: string, text: string) => typeInto(fieldInput(document, label)!, text);

async function press(key: string) {
  await act(async () => {
    grid().dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  });
}

describe("the gaps register", () => {
  test("a removed gap leaves the selection: the status line counts the gaps again", async () => {
    const before = sampleDiscoveryGaps(m).items.length + sampleDiscoveryGaps(m, "RESOLVED").items.length + sampleDiscoveryGaps(m, "WONT_FIX").items.length;
    view = await render(<GapsSection ctx={context()} />, new QueryClient({ defaultOptions: { queries: { retry: false } } }));
    await until(() => status === gapTexts.total(before), "the gaps");
    await press("ArrowDown");
    await until(() => status === "1 selected", "one gap selected");

    await act(async () => {
      grid().dispatchEvent(new MouseEvent("contextmenu", { bubbles: true, clientX: 10, clientY: 10 }));
    });
    await click(menuItem(gapTexts.removeMenu));
    await until(() => sheetButton(gapTexts.remove) !== undefined, "the remove sheet");
    await click(sheetButton(gapTexts.remove));

    await until(() => grid().getAttribute("aria-rowcount") === String(before), "the list without the removed gap");
    expect(status).toBe(gapTexts.total(before - 1));
  });
});

describe("the request sets", () => {
  test("switching between served and received leaves no set of the other tab selected or inspected", async () => {
    const received = sampleRequestList(m).items.filter((s) => s.direction === "RECEIVED");
    const served = sampleRequestList(m).items.filter((s) => s.direction === "SERVED");
    view = await render(<RequestsSection ctx={context()} />, new QueryClient({ defaultOptions: { queries: { retry: false } } }));
    await until(() => status === requestTexts.sets(served.length + received.length), "the sets");
    await click([...view.container.querySelectorAll("button")].find((b) => b.textContent?.startsWith(requestTexts.servedOnUs)));
    await until(() => status === requestTexts.sets(received.length), "the received sets");
    await press("ArrowDown");
    const titles = received.map((s) => s.title);
    await until(() => titles.some((t) => inspector()?.textContent?.includes(t) === true), "a received set inspected");

    await click([...view.container.querySelectorAll("button")].find((b) => b.textContent?.startsWith(requestTexts.servedByUs)));
    await until(() => grid().getAttribute("aria-rowcount") === String(served.length + 1), "the served sets");
    expect({ status, inspected: titles.filter((t) => inspector()?.textContent?.includes(t) === true) }).toEqual({ status: requestTexts.sets(served.length), inspected: [] });
  });

  test("an added set undone leaves the selection: the status line counts the sets and nothing is inspected", async () => {
    const sets = sampleRequestList(m).items.length;
    view = await render(<RequestsSection ctx={context()} />, new QueryClient({ defaultOptions: { queries: { retry: false } } }));
    await until(() => status === requestTexts.sets(sets), "the sets");
    await click(sheetButton(requestTexts.addSet));
    await type("Title", "Plaintiff’s Third Requests for Production");
    await click(sheetButton("Add"));
    await until(() => status === "1 selected" && inspector()?.textContent?.includes("Plaintiff’s Third Requests for Production") === true, "the new set selected");

    await act(async () => {
      await undo();
    });
    await until(() => grid().getAttribute("aria-rowcount") === String(sets + 1), "the list without the set");
    expect({ status, inspected: inspector()?.textContent?.includes("Plaintiff’s Third Requests for Production") === true }).toEqual({ status: requestTexts.sets(sets), inspected: false });
  });
});
