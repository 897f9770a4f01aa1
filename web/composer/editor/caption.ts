import { atomNode } from "./atom";
import { jsonAttribute } from "./attrs";

/** The caption block: court, parties and title, drawn from the case data and its overrides. */
export const Caption = atomNode({
  name: "caption",
  tag: "div",
  marker: "data-caption",
  inline: false,
  attributes: () => ({ overrides: jsonAttribute("overrides", {}) }),
});
