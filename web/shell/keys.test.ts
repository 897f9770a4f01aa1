// @vitest-environment jsdom
import { beforeAll, describe, expect, it } from "vitest";
import { keyBelongsToControl } from "./keys";

// A list with the kinds of element a container's key handler meets, and one element outside it, as a
// portal's content is.
const fixture = `
  <div id="list" role="grid" tabindex="0">
    <label class="field"><input id="filter"></label>
    <button id="button">New Case</button>
    <a id="link" href="#a">Open</a>
    <a id="anchor">No address</a>
    <div id="row" role="row"><span id="cell" role="gridcell">Meridian</span></div>
    <div id="option" role="option">Overview</div>
    <div id="row-button" role="button" tabindex="0">Count I</div>
    <div id="tab" role="tab" tabindex="0">Evidence</div>
    <button id="switch" role="switch"></button>
    <input id="checkbox" type="checkbox">
    <select id="select"><option>Deny</option></select>
    <textarea id="textarea"></textarea>
    <div id="editor" contenteditable="true"><p id="paragraph">Text</p><span id="island" contenteditable="false"><b id="in-island">MSC-000301</b></span></div>
    <div id="plain" tabindex="-1">A focusable box</div>
  </div>
  <div id="portal"><span id="in-portal">A sheet</span></div>
`;

const at = (id: string) => document.getElementById(id)!;

describe("keyBelongsToControl: a key pressed inside a container's handler", () => {
  beforeAll(() => {
    document.body.innerHTML = fixture;
  });

  it.each([
    ["the container itself", "list", false],
    ["a row it steers", "row", false],
    ["a cell of a row", "cell", false],
    ["an option", "option", false],
    ["a focusable box that is no control", "plain", false],
    ["an anchor without an address", "anchor", false],
    ["a button", "button", true],
    ["a link", "link", true],
    ["a field", "filter", true],
    ["a checkbox", "checkbox", true],
    ["a select", "select", true],
    ["a text area", "textarea", true],
    ["an element with the button role", "row-button", true],
    ["a tab", "tab", true],
    ["a switch", "switch", true],
    ["editable text", "paragraph", true],
    ["an island the editor cannot edit", "in-island", false],
    ["an element outside it (a portal's)", "in-portal", true],
  ])("in %s: %s", (_, id, belongs) => {
    expect(keyBelongsToControl({ target: at(id), currentTarget: at("list") })).toBe(belongs);
  });

  it("leaves a field the container steers to the container", () => {
    expect(keyBelongsToControl({ target: at("filter"), currentTarget: at("list") }, [at("filter")])).toBe(false);
    expect(keyBelongsToControl({ target: at("button"), currentTarget: at("list") }, [at("filter"), null])).toBe(true);
  });

  it.each([
    ["the page's body", () => document.body, false],
    ["a button", () => at("button"), true],
    ["a field", () => at("filter"), true],
    ["a grid", () => at("list"), false],
    ["no element", () => null, false],
  ])("at a window's handler, in %s: %s", (_, target, belongs) => {
    expect(keyBelongsToControl({ target: target(), currentTarget: window })).toBe(belongs);
  });

  it("a handler on a control itself takes its own keys", () => {
    expect(keyBelongsToControl({ target: at("row-button"), currentTarget: at("row-button") })).toBe(false);
  });
});
