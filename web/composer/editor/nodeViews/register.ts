import type { Extensions, Node } from "@tiptap/core";
import { ReactNodeViewRenderer } from "@tiptap/react";
import type { ComponentType } from "react";
import { CaptionView, SignatureView, TableOfAuthoritiesView, TableOfContentsView } from "./blockViews";
import { AuthorityCiteView, EvidenceCiteView, FootnoteView } from "./inlineViews";

// Each atom drawn by its view when the editor is on the page.
// eslint-disable-next-line @typescript-eslint/no-explicit-any
const views: Readonly<Record<string, ComponentType<any>>> = {
  caption: CaptionView,
  signatureBlock: SignatureView,
  tableOfContents: TableOfContentsView,
  tableOfAuthorities: TableOfAuthoritiesView,
  footnote: FootnoteView,
  evidenceCite: EvidenceCiteView,
  authorityCite: AuthorityCiteView,
};

export function composerNodeViews(atoms: Extensions): Extensions {
  return atoms.map((atom) => {
    const view = views[atom.name];
    return view ? (atom as Node).extend({ addNodeView: () => ReactNodeViewRenderer(view) }) : atom;
  });
}
