// @vitest-environment jsdom
import { expect, test } from "vitest";
import { followFocusSource, keepsContextMenu, startsDrag } from "./windowHandlers";

test("the browser's context menu stays only in text fields and selectable text; drags start off controls in drag regions", () => {
  document.body.innerHTML = `
    <div class="titlebar" data-drag-region><span id="name">Case</span><button id="switch"><span id="inner">x</span></button></div>
    <p class="selectable"><b id="quote">¶ 12</b></p>
    <textarea id="notes"></textarea><div id="plain">Plain</div>`;
  const at = (id: string) => document.getElementById(id);
  expect([at("quote"), at("notes"), at("plain"), at("name")].map(keepsContextMenu)).toEqual([true, true, false, false]);
  expect([at("name"), at("inner"), at("plain")].map(startsDrag)).toEqual([true, false, false]);
});

test("the root says the focus came by a key from the first focus a key moves until a pointer presses", () => {
  const root = document.createElement("div");
  const target = new EventTarget() as Window;
  followFocusSource(root, target);
  const after = (...events: string[]) => {
    for (const type of events) target.dispatchEvent(type === "keydown" ? new KeyboardEvent(type, { key: "Tab" }) : new Event(type));
    return root.dataset.focusBy ?? "pointer";
  };
  expect([
    ["a field focused as the window opens", after("focusin")],
    ["a key that moves no focus", after("keydown")],
    ["the focus a key moved", after("focusin")],
    ["a pointer's press on the focused control", after("pointerdown")],
    ["a key typed in the field a pointer focused", after("keydown")],
    ["the focus a pointer moved", after("pointerdown", "focusin")],
    ["the focus Tab moved", after("keydown", "focusin")],
  ]).toEqual([
    ["a field focused as the window opens", "pointer"],
    ["a key that moves no focus", "pointer"],
    ["the focus a key moved", "keyboard"],
    ["a pointer's press on the focused control", "pointer"],
    ["a key typed in the field a pointer focused", "pointer"],
    ["the focus a pointer moved", "pointer"],
    ["the focus Tab moved", "keyboard"],
  ]);
});
