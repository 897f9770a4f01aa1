// @vitest-environment jsdom
import { expect, test } from "vitest";
import { keepsContextMenu, startsDrag } from "./windowHandlers";

test("the browser's context menu stays only in text fields and selectable text; drags start off controls in drag regions", () => {
  document.body.innerHTML = `
    <div class="titlebar" data-drag-region><span id="name">Case</span><button id="switch"><span id="inner">x</span></button></div>
    <p class="selectable"><b id="quote">¶ 12</b></p>
    <textarea id="notes"></textarea><div id="plain">Plain</div>`;
  const at = (id: string) => document.getElementById(id);
  expect([at("quote"), at("notes"), at("plain"), at("name")].map(keepsContextMenu)).toEqual([true, true, false, false]);
  expect([at("name"), at("inner"), at("plain")].map(startsDrag)).toEqual([true, false, false]);
});
