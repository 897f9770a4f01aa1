import { useEffect, useRef } from "react";
import type { BlockNode, ComposerTree } from "../composer/model/tree";
import { createComposerEditor } from "../composer/editor/editor";
import { queryParams } from "../shell/environment";
import "../composer/editor/editor.css";

// The Composer editor alone, for the typing benchmark ("?bench=composer&track=1"):
// a generated document of about 100 pages (30,000 words) and a function that
// types keystrokes one transaction each and answers the time of each.

declare global {
  interface Window {
    /** Types n characters at the end of the middle paragraph; the milliseconds each keystroke's transaction took. */
    typeKeystrokes?: (count: number) => number[];
  }
}

const wordsPerParagraph = 100;
const paragraphs = 300;
const vocabulary = ["the", "agreement", "delivery", "invoice", "court", "party", "shall", "payment", "within", "days", "notice", "goods"];

function generatedDocument(): ComposerTree {
  const content: BlockNode[] = Array.from({ length: paragraphs }, (_, index) => ({
    type: "paragraph",
    attrs: { blockId: `b-bench-${index}`, numbered: index % 3 === 0 },
    content: [{ type: "text", text: Array.from({ length: wordsPerParagraph }, (_, word) => vocabulary[(index + word) % vocabulary.length]).join(" ") }],
  }));
  return { type: "doc", content };
}

export function ComposerBench() {
  const host = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!host.current) return undefined;
    const tracking = queryParams.track === "1";
    const editor = createComposerEditor({
      content: generatedDocument(),
      editable: true,
      element: host.current,
      enabled: () => tracking,
      user: () => ({ id: "u-bench", name: "Bench" }),
    });
    window.typeKeystrokes = (count) => {
      let offset = 0;
      editor.state.doc.forEach((block, at, index) => {
        if (index === Math.floor(paragraphs / 2)) offset = at + block.nodeSize - 1;
      });
      const times: number[] = [];
      for (let index = 0; index < count; index += 1) {
        const start = performance.now();
        editor.view.dispatch(editor.state.tr.insertText("x", offset + index));
        times.push(performance.now() - start);
      }
      return times;
    };
    return () => editor.destroy();
  }, []);
  return <div className="composer-page" ref={host} />;
}
