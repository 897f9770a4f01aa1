// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, render, typeInto, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { WitnessItem } from "../witnesses/WitnessItem";

// The outline and the interview notes are two drafts of one witness: what is
// typed into one never shows up in, or is saved as, the other.

let view: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => {
  view?.unmount();
  view = null;
});

const tab = (container: HTMLElement, label: string) => [...container.querySelectorAll<HTMLButtonElement>('[role="tab"]')].find((t) => t.textContent?.startsWith(label));

// both lists of these witnesses are empty, so the two tabs' saved sections are alike
test.each([
  ["w-haddad", "Outline", "Interview"],
  ["w-haddad", "Interview", "Outline"],
  ["w-feld", "Outline", "Interview"],
])("%s: a section typed in %s and left unsaved is not in %s", async (witnessId, from, to) => {
  view = await render(<WitnessItem ctx={fakeContext("meridian", capabilities)} id={witnessId} mode="tab" />, new QueryClient());
  const { container } = view;
  await until(() => tab(container, from) !== undefined, "the witness's tabs");
  await click(tab(container, from));
  await click(button(container, "Add Section"));
  const headings = () => [...container.querySelectorAll<HTMLInputElement>("[data-heading]")].map((i) => i.value);
  await typeInto(container.querySelectorAll<HTMLInputElement>("[data-heading]")[headings().length - 1]!, "Typed in one tab only");
  expect(headings()).toContain("Typed in one tab only");

  await click(tab(container, to));
  await until(() => tab(container, to)?.getAttribute("aria-selected") === "true", `the ${to} tab`);
  expect(headings()).not.toContain("Typed in one tab only");
  expect(button(container, "Save")).toBeUndefined();
});
