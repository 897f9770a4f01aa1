// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { button, click, fakeContext, fieldInput, render, typeInto, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { sampleDeleteFolder, sampleFolders } from "../../api/sample/authority";
import { sampleCaseMatterId } from "../../api/sample/matters";
import { researchQueries } from "../../shell/research/queries";
import { SaveSheet } from "./sheets";

// The save sheet on the sample backend when the folder chosen in it is
// deleted elsewhere while it is open: it no longer saves to that folder, nor
// makes a folder without a name in its place, but asks for the new folder's name.

const m = sampleCaseMatterId;
let view: Rendered | null = null;

beforeEach(() => localStorage.clear());
afterEach(() => {
  view?.unmount();
  view = null;
});

const dialog = () => document.querySelector<HTMLElement>('[role="dialog"]');
const folderChoice = () => dialog()!.querySelector<HTMLSelectElement>("select")!;
const offered = () => [...folderChoice().options].map((o) => o.value);
const labels = () => [...dialog()!.querySelectorAll(".form-label")].map((l) => l.textContent);

const typeName = (value: string) => typeInto(fieldInput(dialog()!, "Folder name")!, value);

test("a chosen folder deleted elsewhere: Save waits for a new folder's name, and no nameless folder is made", async () => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  let closed = false;
  view = await render(<SaveSheet ctx={fakeContext(m, capabilities)} authority={{ id: "sd-corliss", title: "Corliss" }} passage={null} close={() => void (closed = true)} />, client);
  await until(() => dialog() !== null && offered().includes("fld-installments"), "the folders to choose from");
  await act(async () => {
    folderChoice().value = "fld-installments";
    folderChoice().dispatchEvent(new Event("change", { bubbles: true }));
  });

  sampleDeleteFolder("fld-installments");
  await act(() => client.invalidateQueries({ queryKey: researchQueries.all(m) }));
  await until(() => !offered().includes("fld-installments"), "the folders as read again");

  expect(labels()).toContain("Folder name");
  expect(button(dialog()!, "Save")!.disabled).toBe(true);

  await typeName("Notice, again");
  await click(button(dialog()!, "Save"));
  await until(() => closed, "the save");
  const made = sampleFolders(m).items.filter((f) => !["fld-tolerance", "fld-acceptance", "fld-notice"].includes(f.id));
  expect(made.map((f) => [f.name, f.itemCount])).toEqual([["Notice, again", 1]]);
});
