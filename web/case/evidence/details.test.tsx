// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { button, fakeContext, render, stubResizeObserver, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { EvidenceList } from "./EvidenceList";
import { evidenceTexts } from "./texts";

// The details of an item as the list's inspector shows them, on the sample backend.

let view: Rendered | null = null;

beforeEach(() => {
  localStorage.clear();
  stubResizeObserver();
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const client = () => new QueryClient({ defaultOptions: { queries: { retry: false } } });
const inspector = () => view!.container.querySelector("aside.inspector");
const noteField = () => inspector()?.querySelector<HTMLTextAreaElement>(`textarea[aria-label="${evidenceTexts.addNote}"]`) ?? null;

async function type(field: HTMLTextAreaElement, text: string) {
  await act(async () => {
    Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, "value")!.set!.call(field, text);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

async function press(key: string) {
  const grid = view!.container.querySelector('[role="grid"]')!;
  await act(async () => {
    grid.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
  });
}

describe("the list's inspector", () => {
  test("a note begun on one item is not offered for the next one selected", async () => {
    view = await render(<EvidenceList ctx={fakeContext("meridian", capabilities)} />, client());
    await until(() => view!.container.querySelector('[role="grid"]')?.getAttribute("aria-rowcount") !== "-1", "the list");
    await press("ArrowDown");
    await until(() => noteField() !== null, "the first item's notes");
    const first = inspector()!.querySelector("h2")?.textContent;
    await type(noteField()!, "Ask the custodian about the second signature");
    expect(noteField()!.value).toBe("Ask the custodian about the second signature");

    await press("ArrowDown");
    await until(() => inspector()?.getAttribute("aria-busy") === null && inspector()!.querySelector("h2")?.textContent !== first, "the second item");
    expect(noteField()!.value).toBe("");
    expect(button(inspector() as HTMLElement, evidenceTexts.add)?.disabled).toBe(true);
  });
});
