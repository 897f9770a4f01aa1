// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, expect, test } from "vitest";
import { click, fakeContext, render, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { resetSampleDiscovery, sampleDiscoveryGaps } from "../../../api/sample/discovery";
import { sampleCaseMatterId } from "../../../api/sample/matters";
import { undoStack } from "../../../shell/stores/undo";
import { gapRow } from "../calls";
import { GapSheet } from "./GapSheet";

// The gap editor opened before the count choices have arrived.

const m = sampleCaseMatterId;
let view: Rendered | null = null;

beforeEach(() => {
  localStorage.clear();
  resetSampleDiscovery();
  undoStack.set([]);
});
afterEach(() => {
  view?.unmount();
  view = null;
});

test("saving an editor opened before the count choices arrived keeps the gap's count", async () => {
  const gap = sampleDiscoveryGaps(m).items.map(gapRow).find((g) => g.count !== null)!;
  let closed = false;
  view = await render(
    <GapSheet ctx={fakeContext(m, capabilities)} gap={gap} close={() => void (closed = true)} onSaved={() => undefined} />,
    new QueryClient({ defaultOptions: { queries: { retry: false } } }),
  );
  const countSelect = () => [...document.querySelectorAll("label.form-field")].find((l) => l.querySelector(".form-label")?.textContent === "Count")?.querySelector("select");
  await until(() => (countSelect()?.options.length ?? 0) > 1, "the count choices");
  await click([...document.querySelectorAll("button")].find((b) => b.textContent?.trim() === "Save"));
  await until(() => closed, "the sheet closed");
  expect(sampleDiscoveryGaps(m).items.find((g) => g.id === gap.id)?.count?.id).toBe(gap.count!.id);
});
