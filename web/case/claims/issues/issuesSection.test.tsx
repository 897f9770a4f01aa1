// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, render, stubResizeObserver, typeInto, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { resetSampleClaims } from "../../../api/sample/claims";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { toasts } from "../../../shell/stores/toasts";
import { redo, redoStack, undo, undoStack } from "../../../shell/stores/undo";
import { IssuesSection } from "./IssuesSection";

// The issues section on the sample backend: a raised issue becomes the
// selection, and once it is gone again the selection and the inspector let go of it.

let view: Rendered | null = null;
let status: string | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleClaims();
  stubResizeObserver();
  undoStack.set([]);
  redoStack.set([]);
  toasts.set([]);
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const title = "Courier receipts for the held lot";
const rowCount = () => Number(view!.container.querySelector('[role="grid"]')?.getAttribute("aria-rowcount") ?? -1);
const inspector = () => view!.container.querySelector("aside.inspector");

test.each<[string, () => Promise<void>]>([
  ["undoing the raise", () => undo()],
  [
    "undoing the raise after a redo",
    async () => {
      await undo();
      await redo();
      await undo();
    },
  ],
])("%s drops the issue from the selection and the inspector", async (_, takeBack) => {
  const ctx = fakeContext(sampleCaseMatterId, capabilities, {
    setStatus: (text) => {
      status = text;
    },
  });
  view = await render(<IssuesSection ctx={ctx} />, new QueryClient({ defaultOptions: { queries: { retry: false } } }));
  await until(() => rowCount() > 1, "the issues");
  const before = rowCount();

  await click(button(view.container, "Add issue"));
  const sheet = document.querySelector<HTMLFormElement>('form[aria-label="Add issue"]')!;
  await typeInto(sheet.querySelector("input")!, title);
  await click(button(sheet, "Add"));
  await until(() => rowCount() === before + 1 && inspector()?.textContent?.includes(title) === true, "the new issue, selected and inspected");
  expect(status).toBe("1 selected");

  await act(takeBack);
  await until(() => rowCount() === before, "the list without the issue");
  await until(() => !inspector()?.textContent?.includes(title), "the inspector without the issue");
  expect(status).toBe(`${before - 1} issues`);
});
