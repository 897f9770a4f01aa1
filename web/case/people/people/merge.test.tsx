// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, render, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { personTexts } from "../texts";
import { PersonItem } from "./PersonItem";

// Merging from a person's own view, in a window whose cache holds no people
// list yet: the sheet offers the possible duplicate as the one kept.

let view: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => {
  view?.unmount();
  view = null;
});

test("the merge sheet chooses the possible duplicate once the people arrive, and Merge is enabled", async () => {
  view = await render(<PersonItem ctx={fakeContext("meridian", capabilities)} id="p-t-castellan" mode="window" />, new QueryClient());
  await until(() => button(view!.container, personTexts.merge) !== undefined, "the person's actions");
  await click(button(view.container, personTexts.merge));
  const dialog = () => document.querySelector<HTMLElement>('[role="dialog"]');
  const select = () => dialog()?.querySelector("select") ?? null;
  await until(() => (select()?.options.length ?? 0) > 0, "the merge candidates");

  await until(() => dialog()!.querySelectorAll(".people-card strong").length === 2, "the kept person's card");
  expect(select()!.value).toBe("p-castellan");
  expect(button(dialog()!, personTexts.merge)!.disabled).toBe(false);
});
