// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeEach, expect, test } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../../tests/web/fakeBridge";
import { button, click, fakeContext, render, stubResizeObserver, until, type Rendered } from "../../../../tests/web/render";
import { capabilities } from "../../../api/enums";
import { resetSampleTime, sampleExpenses } from "../../../api/sample/time";
import type { ViewContext } from "../../../shell/frame/viewContext";

// The Report tab's CSV export with the live service: a range whose entries
// could not be read is never written as a file without them.

let view: Rendered | null = null;
beforeEach(() => {
  localStorage.clear();
  resetSampleTime(new Date(2024, 9, 3, 15));
  stubResizeObserver();
});
afterEach(() => {
  view?.unmount();
  view = null;
});

const unavailable = { status: 503, code: "unavailable", message: "The service is unavailable." };

function serve(call: Recorded): unknown {
  if (call.name === "dialog.save") return "/tmp/report.csv";
  if (call.name === "save_text_file") return null;
  const path = String(call.args?.path ?? "");
  if (call.name === "api_request" && path.includes("/time/expenses?")) return sampleExpenses("meridian");
  // the entries, and everything else the tab asks for, cannot be read
  throw unavailable;
}

test("while the range's entries cannot be read, Export CSV writes no file", async () => {
  const bridge = fakeBridge(serve);
  const [{ ReportTab }, { useTimeSection }] = await withBridge(bridge, () => Promise.all([import("./ReportTab"), import("../shared/useTimeSection")]));
  localStorage.setItem("hv.backend", "live");
  function Report({ ctx }: { ctx: ViewContext }) {
    return <ReportTab ctx={ctx} data={useTimeSection(ctx)} range={{ from: "2024-09-27", to: "2024-10-03" }} setRange={() => {}} />;
  }
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  view = await render(<Report ctx={fakeContext("meridian", capabilities)} />, client);
  const { container } = view;
  const read = (family: string) => client.getQueryCache().findAll({ queryKey: ["matter", "meridian", "time", "list", family] })[0]?.state.status;
  await until(() => read("entries") === "error" && read("expenses") === "success", "the entries' failed read");
  await view.settle();
  const exportCsv = button(container, "Export CSV");
  expect(exportCsv).toBeDefined();
  if (!exportCsv!.disabled) {
    await click(exportCsv);
    await until(() => bridge.calls.some((c) => c.name === "save_text_file"), "the file written");
  }
  expect(bridge.calls.filter((c) => c.name === "save_text_file")).toEqual([]);
});
