// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, describe, expect, test } from "vitest";
import { render, type Rendered } from "../../../tests/web/render";
import { sampleComposerFormats } from "../../api/sample/composer";
import { sampleComposerState } from "../../api/sample/composer-section";
import { sampleMatterDetail } from "../../api/sample/matters";
import { composerQueries } from "../../composer/data/queries";
import { matterQueries } from "../../shell/queries";
import { NewDocumentDialog } from "./NewDocumentDialog";
import { composerSectionQueries } from "./queries";

// The New Document dialog of the sample case while what it groups the court
// formats by is still on its way: it says so, and shows no grouping until
// the matter, the formats and the state the sample case counts as in are in.

const m = "meridian";
let view: Rendered | null = null;
beforeEach(() => localStorage.clear());
afterEach(() => view?.unmount());

const answers = {
  matter: [matterQueries.detail(m).queryKey, () => sampleMatterDetail(m)],
  formats: [composerQueries.formats(m).queryKey, () => sampleComposerFormats()],
  state: [composerSectionQueries.sampleState(m, true).queryKey, () => sampleComposerState(m)],
} as const;

const field = () => document.querySelector<HTMLSelectElement>(".sheet select")!;
const groups = () => [...field().querySelectorAll("optgroup")].map((g) => g.label);
const templates = () => document.querySelectorAll('.sheet input[type="radio"]').length;

describe("the New Document dialog", () => {
  test.each(["matter", "formats", "state"] as const)("without the %s yet it reads as loading, then groups the formats around Colorado", async (missing) => {
    // nothing is fetched: each answer is in the cache or not, as the test says
    const client = new QueryClient({ defaultOptions: { queries: { enabled: false } } });
    for (const [name, [key, answer]] of Object.entries(answers)) if (name !== missing) client.setQueryData(key, answer());
    view = await render(<NewDocumentDialog matterId={m} onCancel={() => {}} onCreate={async () => true} />, client);
    await view.settle();

    expect([field().disabled, field().textContent, groups()]).toEqual([true, "Loading…", []]);
    expect(document.querySelector(".sheet")!.textContent).not.toContain("All courts");
    expect(templates() > 0).toBe(missing !== "matter");

    const [key, answer] = answers[missing];
    await act(async () => void client.setQueryData(key, answer()));
    await view.settle();
    expect([field().disabled, groups(), field().selectedOptions[0]?.textContent]).toEqual([false, ["Colorado", "General"], "Colorado District Court"]);
    expect(templates()).toBeGreaterThan(0);
  });
});
