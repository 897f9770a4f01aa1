import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import { execFileSync } from "node:child_process";
import { listenForFocus, type FocusListener } from "./support/focusListener";
import { pageActions } from "./support/pages";
import { newSession, waitFor, type Session } from "./webdriver";

// The keyboard's focus in the program's own case window, on the sample backend, with keys pressed on
// the display as a person presses them: a dialog keeps Tab and Shift+Tab inside (the web engine gives
// Shift+Tab a key of its own), the quick look takes the focus as it opens, and Escape gives it back.

const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });
const press = (key: string) => xdotool("key", "--clearmodifiers", key);

let session: Session;
const { until, click, openCase } = pageActions(() => session);

/** The focused element's role (or tag) and name, marked "outside" when it is not in the open dialog. */
const focused = () =>
  session.execute<string>(`const e = document.activeElement;
    const dialog = document.querySelector('[role="dialog"]');
    const name = e ? e.getAttribute("aria-label") ?? e.textContent.trim().slice(0, 30) : "";
    return (dialog && !dialog.contains(e) ? "outside " : "") + (e ? (e.getAttribute("role") ?? e.tagName.toLowerCase()) + " " + name : "none");`);

/** Presses `key` and waits for the focus to reach `expected`. */
async function step(key: string, expected: string): Promise<void> {
  press(key);
  await waitFor(async () => {
    const at = await focused();
    if (at !== expected) throw new Error(`the focus is on ${at}`);
    return true;
  }, `${key} to reach ${expected}`);
}

beforeAll(async () => {
  session = await newSession(inject("driverUrl"), inject("programPath"));
  await until("return window.halvanto && window.halvanto.label", "the bridge");
  await openCase("meridian", "Meridian Supply v. Castellan Foods");
  await until(`return document.querySelectorAll('[role="tab"]').length === 2 || null`, "the tabs");
  await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
  await until("return document.hasFocus() || null", "the case window's focus");
});

afterAll(async () => {
  await session?.close();
});

describe("the keyboard in the case window's dialogs", () => {
  test("the case switcher keeps Tab and Shift+Tab inside and gives the focus back to its button", async () => {
    await session.execute(`document.querySelector('button[aria-label="Switch case"]').focus(); return null;`);
    await step("Return", "combobox Filter cases");
    for (const stop of ["button All Cases", "button Cancel", "button Open", "combobox Filter cases"]) await step("Tab", stop);
    for (const stop of ["button Open", "button Cancel", "button All Cases", "combobox Filter cases"]) await step("shift+Tab", stop);
    await step("Escape", "button Switch case");
  });

  test("the palette's field tells the accessibility bus that it has the focus, as a screen reader checks before it follows the focus into a field", async () => {
    const listener: FocusListener = await listenForFocus();
    try {
      press("ctrl+k");
      const field = await waitFor(async () => listener.heard.find((f) => f.inPage && f.role === "combo box" && f.name === "Search this case"), "the palette's field");
      await step("Escape", "button Switch case");
      expect(field.focused).toBe(true);
    } finally {
      listener.stop();
    }
  });

  test("the quick look takes the focus from the grid, goes round its controls and gives the focus back", async () => {
    await click('[role="tab"]', "Evidence");
    await until(`return document.querySelectorAll('.tab-body:not([hidden]) .grid-rows [role="row"]').length > 1 || null`, "the evidence rows");
    await session.execute(`document.querySelector('.tab-body:not([hidden]) [role="grid"]').focus(); return null;`);
    press("Down");
    await step("space", "dialog MSC-000101 · Supply Agreement, executed");
    await until(`return document.querySelector('.ql button[aria-label="Next page"]') ? true : null`, "the compact viewer");
    await step("Tab", "button Open");
    // round to the viewer's last buttons, and on from there to the bar's first again
    for (const stop of ["button Open in New Window", "button Zoom in"]) await step("shift+Tab", stop);
    for (const stop of ["button Open in New Window", "button Open"]) await step("Tab", stop);
    await step("Escape", "grid Evidence");
    expect(await session.execute<number>(`return document.querySelectorAll('[role="dialog"]').length`)).toBe(0);
  });
});
