import { Mark } from "@tiptap/core";
import { textAttribute } from "./attrs";

/** Text the assistant wrote; it does not grow when typing at its edge and combines with every mark. */
export const AiOrigin = Mark.create({
  name: "aiOrigin",
  inclusive: false,
  excludes: "",
  addAttributes: () => ({
    actionId: textAttribute("actionId", "data-ai-action"),
    kind: textAttribute("kind", "data-ai-kind"),
  }),
  parseHTML: () => [{ tag: "span.composer-ai-text" }],
  renderHTML: ({ HTMLAttributes }) => ["span", { ...HTMLAttributes, class: "composer-ai-text" }, 0],
});
