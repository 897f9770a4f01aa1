import { atomNode } from "./atom";
import { evidenceAttributes } from "./footnote";

/** An inline citation of a document in the matter's evidence. */
export const EvidenceCite = atomNode({
  name: "evidenceCite",
  tag: "span",
  marker: "data-evidence-cite",
  inline: true,
  attributes: evidenceAttributes,
});
