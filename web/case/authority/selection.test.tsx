// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { act, type ReactElement } from "react";
import { afterEach, beforeEach, expect, test } from "vitest";
import { click, fakeContext, render, stubResizeObserver, typeInto, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import { sampleDeleteFolder, sampleRemoveFolderItem } from "../../api/sample/authority";
import { sampleCaseMatterId } from "../../api/sample/matters";
import type { ViewContext } from "../../shell/frame/viewContext";
import { researchQueries } from "../../shell/research/queries";
import { AuthoritySection } from "./AuthoritySection";
import { FolderView } from "./FolderView";
import { researchTexts } from "./texts";

// The research lists on the sample backend, once the selected row leaves the
// list (removed elsewhere, filtered out, not found by the search): the status
// line counts the rows again and the inspector no longer shows the row gone.

const m = sampleCaseMatterId;
let view: Rendered | null = null;
let status: string | null = null;

beforeEach(() => {
  localStorage.clear();
  stubResizeObserver();
  status = null;
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const filterBy = (text: string) => typeInto(view!.container.querySelector<HTMLInputElement>('input[placeholder="Filter"]')!, text);
const searchFor = (text: string) => typeInto(view!.container.querySelector<HTMLInputElement>(`input[placeholder="${researchTexts.searchPlaceholder}"]`)!, text);
const refresh = (client: QueryClient) => act(() => client.invalidateQueries({ queryKey: researchQueries.all(m) }));

type View = (ctx: ViewContext) => ReactElement;
const folder = (id: string): View => (ctx) => <FolderView ctx={ctx} id={id} mode="tab" />;
const section: View = (ctx) => <AuthoritySection ctx={ctx} />;
const folderTab = () => click(view!.container.querySelector<HTMLElement>('[role="tab"]:nth-child(2)'));

// the first row of each list: the newest item of a folder, the newest decision (Idlewild), the latest updated folder (tolerances)
test.each<[string, View, () => Promise<void>, string, (client: QueryClient) => Promise<void>, string]>([
  ["a folder item removed in another window", folder("fld-notice"), async () => {}, "3 items", (client) => (sampleRemoveFolderItem("fld-notice", "fi-17"), refresh(client)), "2 items"],
  ["a folder item the filter leaves out", folder("fld-installments"), async () => {}, "3 items", () => filterBy("Cancelling"), "3 items"],
  ["an authority the search does not find", section, async () => {}, "12 authorities", () => searchFor("tolerance"), "6 results"],
  ["a folder deleted in another window", section, folderTab, "4 folders", (client) => (sampleDeleteFolder("fld-tolerance"), refresh(client)), "3 folders"],
])("%s leaves the selection", async (_, show, open, listed, leave, after) => {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(show(fakeContext(m, capabilities, { setStatus: (text) => void (status = text) })), client);
  await open();
  await until(() => status === listed && view!.container.querySelector('[role="grid"] [role="row"]') !== null, "the list's rows");
  await act(async () => {
    view!.container.querySelector('[role="grid"]')!.dispatchEvent(new KeyboardEvent("keydown", { key: "ArrowDown", bubbles: true }));
  });
  await until(() => status === "1 selected" && view!.container.querySelector(".inspector") !== null, "the first row selected and inspected");

  await leave(client);
  await until(() => status === after, "the status line counting the rows left");
  expect(view.container.querySelector(".inspector")).toBeNull();
});
