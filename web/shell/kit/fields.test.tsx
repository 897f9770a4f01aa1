// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { afterEach, describe, expect, test } from "vitest";
import { render, type Rendered } from "../../../tests/web/render";
import { PrefsRow } from "./bars";
import { SelectInput, TextInput } from "./fields";

// The names the kit's fields take where no <label> holds them: from a preference row's label, or from
// the label given to the field itself.

let view: Rendered | null = null;
afterEach(() => {
  view?.unmount();
  view = null;
});

const options = [
  { value: "open", label: "Every time a file opens" },
  { value: "daily", label: "Once a day" },
] as const;
const ignore = () => {};

/** A field's name as a screen reader takes it from aria-labelledby or aria-label; null when it has none. */
function nameOf(field: Element): string | null {
  const ids = field.getAttribute("aria-labelledby");
  if (ids) return ids.split(" ").map((id) => document.getElementById(id)?.textContent ?? "").join(" ");
  return field.getAttribute("aria-label");
}

async function names(node: ReactNode): Promise<(string | null)[]> {
  view = await render(node, new QueryClient());
  return [...view.container.querySelectorAll("input, select")].map(nameOf);
}

describe("the name of a kit field", () => {
  test.each<[string, ReactNode, (string | null)[]]>([
    [
      "a preference row names its text field and its select by its label, without the hint",
      <>
        <PrefsRow label="Telephone" hint="Printed under your signature." control={(id) => <TextInput value="" change={ignore} labelledBy={id} />} />
        <PrefsRow label="Check fingerprints" control={(id) => <SelectInput value="open" change={ignore} options={options} labelledBy={id} />} />
      </>,
      ["Telephone", "Check fingerprints"],
    ],
    [
      "each row names its own field",
      <>
        <PrefsRow label="Bar number" control={(id) => <TextInput value="" change={ignore} labelledBy={id} />} />
        <PrefsRow label="Telephone" control={(id) => <TextInput value="" change={ignore} labelledBy={id} />} />
      </>,
      ["Bar number", "Telephone"],
    ],
    ["a select given its label", <SelectInput value="daily" change={ignore} options={options} label="Assessment" />, ["Assessment"]],
    ["a field given no name has none", <TextInput value="" change={ignore} />, [null]],
  ])("%s", async (_, node, expected) => {
    expect(await names(node)).toEqual(expected);
  });
});
