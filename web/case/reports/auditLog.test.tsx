// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { fakeContext, render, stubResizeObserver, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { sampleAuditLog } from "../../api/sample/audit";
import { sampleCaseMatterId } from "../../api/sample/matter-list";
import { AuditLogView } from "./AuditLogView";
import { auditTexts } from "./texts";

// The audit log item on the sample backend: what the status line and the
// inspector say about the selection once a filter changes the events shown.

let view: Rendered | null = null;
let status: string | null = null;

beforeEach(() => {
  localStorage.clear();
  stubResizeObserver();
  status = null;
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const grid = () => view!.container.querySelector<HTMLElement>('[role="grid"]')!;
const selects = () => [...view!.container.querySelectorAll<HTMLSelectElement>(".reports-filters select")];

async function choose(select: HTMLSelectElement, value: string) {
  await act(async () => {
    select.value = value;
    select.dispatchEvent(new Event("change", { bubbles: true }));
  });
}

describe("the audit log", () => {
  const newest = sampleAuditLog[0]!;
  const otherActor = sampleAuditLog.find((e) => e.actorId !== null && e.actorId !== newest.actorId)!.actorId!;
  const otherAction = sampleAuditLog.find((e) => e.action.split(".")[0] !== newest.action.split(".")[0])!.action.split(".")[0]!;

  test.each([
    ["a person", 0, otherActor],
    ["an action", 1, otherAction],
  ])("an event that %s filter leaves out leaves the selection: the status line counts the events again", async (_, which, value) => {
    const ctx = fakeContext(sampleCaseMatterId, capabilities, { setStatus: (text) => void (status = text) });
    view = await render(<AuditLogView ctx={ctx} id="log" mode="tab" />, new QueryClient({ defaultOptions: { queries: { retry: false } } }));
    await until(() => status === auditTexts.events(sampleAuditLog.length), "the whole log");
    await act(async () => {
      grid().dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true }));
    });
    await until(() => status === auditTexts.selected(1), "the newest event selected");

    await choose(selects()[which]!, value);
    const shown = sampleAuditLog.filter((e) => (which === 0 ? e.actorId === value : e.action.startsWith(value))).length;
    await until(() => grid().getAttribute("aria-rowcount") === String(shown + 1), "the filtered events");
    expect(status).toBe(auditTexts.events(shown));
  });
});
