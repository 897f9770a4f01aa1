import type { Locator } from "playwright-core";

// Controls inside controls. A button, link, tab, option, menu item, check box or switch shows its content
// to a screen reader as plain text: a control inside it is met by neither the screen reader nor, often,
// the keyboard. What a test reads here is every such pair in a part of the page.

const holders = ["button", "a[href]", ...["button", "link", "tab", "option", "menuitem", "checkbox", "radio", "switch"].map((r) => `[role="${r}"]`)].join(", ");
const controls = `${holders}, input, select, textarea, [tabindex], [contenteditable="true"]`;

/** Each control in `area` that holds another, as "outer › inner" with their roles and names; none is right. */
export const nestedControls = (area: Locator): Promise<string[]> =>
  area.evaluate(
    (root, [holders, controls]) => {
      const say = (e: Element) => `${e.getAttribute("role") ?? e.tagName.toLowerCase()} "${e.getAttribute("aria-label") ?? e.textContent?.trim() ?? ""}"`;
      return [...root.querySelectorAll(holders)].flatMap((outer) => [...outer.querySelectorAll(controls)].map((inner) => `${say(outer)} › ${say(inner)}`));
    },
    [holders, controls] as const,
  );
