// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { click, fakeContext, render, until, type Rendered } from "../../../tests/web/render";
import type { AuthorityDetail } from "../../api/authority";
import { capabilities } from "../../api/enums";
import { sampleAuthority } from "../../api/sample/authority";
import { researchQueries } from "../../shell/research/queries";
import { DecisionReader } from "./DecisionReader";
import { researchTexts } from "./texts";

// Saving a passage selected in the reader: the quotation is the opinion's own
// words, and its page is the one the selection starts on, wherever the page
// markers drawn into the text fall.

const m = "meridian";
const words = "Alpha sits on page five and runs on. Beta begins page six and keeps going a while. Gamma is on page seven.";
const at = (piece: string) => words.indexOf(piece);

function decision(): AuthorityDetail {
  const base = sampleAuthority(m, "sd-halvorsen")!;
  const paragraph = { t: words, p: [[0, "5"], [at("Beta"), "6"], [at("Gamma"), "7"]] as [number, string][] };
  return { ...base, headnotes: [], keyPassages: [], opinions: [{ ...base.opinions[0]!, paragraphs: [paragraph] }] };
}

let view: Rendered | null = null;
beforeEach(() => {
  localStorage.clear();
  // jsdom lays nothing out; the float button only needs a box to sit by
  Range.prototype.getBoundingClientRect ??= () => new DOMRect(0, 0, 0, 0);
});
afterEach(() => {
  window.getSelection()?.removeAllRanges();
  view?.unmount();
  view = null;
});

/** Selects paragraph 0's text from the start of `from` to the end of `to`, as a drag over the rendered text would. */
function select(container: HTMLElement, from: string, to: string) {
  const paragraph = container.querySelector('[data-paragraph="0"]')!;
  const texts: Text[] = [];
  const walker = document.createTreeWalker(paragraph, NodeFilter.SHOW_TEXT);
  for (let n = walker.nextNode(); n; n = walker.nextNode()) texts.push(n as Text);
  const start = texts.find((t) => t.data.includes(from))!;
  const end = texts.find((t) => t.data.includes(to))!;
  const range = document.createRange();
  range.setStart(start, start.data.indexOf(from));
  range.setEnd(end, end.data.indexOf(to) + to.length);
  const selection = window.getSelection()!;
  selection.removeAllRanges();
  selection.addRange(range);
}

test.each([
  // within one page, across one marker, across the last marker of a paragraph with three
  ["Beta begins", "keeps going", "6", "Beta begins page six and keeps going"],
  ["and keeps going", "Gamma is", "6", "and keeps going a while. Gamma is"],
  ["runs on.", "Beta begins", "5", "runs on. Beta begins"],
])("a selection from %j to %j is saved on page %s as the opinion's words", async (from, to, page, quoted) => {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
  client.setQueryData(researchQueries.item(m, "sd-halvorsen").queryKey, decision());
  view = await render(<DecisionReader ctx={fakeContext(m, capabilities)} id="sd-halvorsen" mode="tab" />, client);
  const { container } = view;
  await until(() => container.querySelector('[data-paragraph="0"]') !== null, "the opinion");

  select(container, from, to);
  await act(async () => {
    container.querySelector(".authority-page")!.dispatchEvent(new MouseEvent("mouseup", { bubbles: true }));
  });
  await click([...container.querySelectorAll("button")].find((b) => b.textContent === researchTexts.savePassage));
  await until(() => document.querySelector(".authority-quote") !== null, "the save sheet");

  const label = [...document.querySelectorAll(".form-label")].map((l) => l.textContent).find((l) => l?.startsWith("Passage"));
  expect({ label, quote: document.querySelector(".authority-quote")!.textContent }).toEqual({ label: `Passage · ${page}`, quote: quoted });
});
