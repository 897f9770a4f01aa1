import { describe, expect, test } from "vitest";
import type { Standing } from "../../api/matters";
import { builtInMatters } from "../../api/sample/matters";
import { formatDate } from "../kit/format";
import { caseMenu, type CaseWindowActions } from "./caseMenu";
import { focusOfTab, sectionOfTab } from "./kinds";
import { paletteGroups } from "./palette";
import { sectionAllowed, sections } from "./sections";
import { standingText } from "./standing";
import { switcherRows } from "./switcher";
import { areaTab, closeTab, cycleTab, initialTabs, itemTab, openTab, scrollToShow, type Tabs } from "./tabs";

const ok: Standing = { firm: "ok", readOnlyUntil: null, suspended: false, closed: false, moduleHeld: true };

describe("standing", () => {
  test.each([
    [{}, null],
    [{ suspended: true, firm: "read-only", closed: true }, "Firm suspended · read-only"],
    [{ firm: "read-only" }, "Read-only"],
    [{ firm: "read-only", readOnlyUntil: "2025-07-31T00:00:00Z", closed: true }, "Read-only until Jul 31, 2025 · export your case"],
    [{ firm: "closed", closed: true }, "Firm closed · read-only"],
    [{ closed: true }, "Case closed · read-only"],
    [{ moduleHeld: false }, "Practice module ended · read-only"],
    [{ closed: true, moduleHeld: false }, "Case closed · read-only"],
  ] as const)("%o reads %j", (change, text) => {
    expect(standingText({ ...ok, ...change })).toBe(text && text.replace("Jul 31, 2025", formatDate("2025-07-31T00:00:00Z")));
  });
});

describe("tabs", () => {
  const three = (): Tabs => [itemTab({ kind: "fact", id: "f1", title: "Fact 1" }), areaTab("counts")].reduce(openTab, initialTabs());

  test("a case window opens on Overview and Evidence, Overview active", () => {
    expect(initialTabs()).toEqual({
      list: [
        { key: "overview", kind: "area", area: "overview", title: "Overview" },
        { key: "evidence", kind: "area", area: "evidence", title: "Evidence" },
      ],
      active: "overview",
    });
  });

  test("opening the same item twice gives one tab, activated again", () => {
    let tabs = openTab(initialTabs(), itemTab({ kind: "evidence", id: "msc-100101", title: "MSC-100101" }));
    tabs = openTab({ ...tabs, active: "overview" }, itemTab({ kind: "evidence", id: "msc-100101", title: "MSC-100101" }));
    expect(tabs.list.map((t) => t.key)).toEqual(["overview", "evidence", "evidence:msc-100101"]);
    expect(tabs.active).toBe("evidence:msc-100101");
  });

  test.each([
    ["the active middle one gives the tab to its right", "evidence", "evidence", "fact:f1"],
    ["the active last one gives the new last", "counts", "counts", "fact:f1"],
    ["an inactive one keeps the active tab", "counts", "overview", "counts"],
    ["the active first one gives the next", "overview", "overview", "evidence"],
  ])("closing %s", (_what, active, closed, next) => {
    expect(closeTab({ ...three(), active }, closed).active).toBe(next);
  });

  test("closing the only tab leaves none; cycling wraps both ways", () => {
    expect(closeTab({ list: [areaTab("time")], active: "time" }, "time")).toEqual({ list: [], active: null });
    const tabs = three();
    expect(cycleTab(tabs, 1).active).toBe("overview");
    expect(cycleTab({ ...tabs, active: "overview" }, -1).active).toBe("counts");
    expect(cycleTab({ list: [], active: null }, 1)).toEqual({ list: [], active: null });
  });

  // A strip showing 300 to 800 of its content.
  test.each([
    ["shown whole stays put", 400, 600, 300],
    ["touching both edges stays put", 300, 800, 300],
    ["past the right edge scrolls until its end shows", 700, 900, 400],
    ["left of the left edge scrolls until its start shows", 100, 320, 100],
    ["wider than the strip shows its start", 400, 1000, 400],
    ["on part pixels is shown by whole ones", 700.5, 900.25, 401],
    ["starting on a part pixel left of the edge shows that pixel", 120.75, 200, 120],
  ])("a tab %s", (_what, start, end, scroll) => {
    expect(scrollToShow(300, 500, start, end)).toBe(scroll);
  });
});

describe("sections", () => {
  test("22 sections in four groups; needs any one of theirs", () => {
    expect(sections).toHaveLength(22);
    const composer = sections.find((s) => s.id === "composer")!;
    expect(sectionAllowed(composer, (c) => c === "composer.review")).toBe(true);
    expect(sectionAllowed(composer, () => false)).toBe(false);
    expect(sectionAllowed(sections[0]!, () => false)).toBe(true);
  });

  test("tabs belong to their section, item tabs by kind; the assistant focus follows item tabs", () => {
    expect(sectionOfTab(areaTab("graph"))).toBe("graph");
    expect(sectionOfTab(itemTab({ kind: "count", id: "2", title: "Count II" }))).toBe("counts");
    expect(sectionOfTab(itemTab({ kind: "audit", id: "log", title: "Audit Log" }))).toBeUndefined();
    expect(focusOfTab(itemTab({ kind: "witness", id: "w-ocampo", title: "R. Ocampo" }))).toEqual({ personId: "w-ocampo", label: "R. Ocampo" });
    expect(focusOfTab(itemTab({ kind: "count", id: "2", title: "Count II · Breach" }))).toEqual({ countId: "2", label: "Count II · Breach" });
    expect(focusOfTab(itemTab({ kind: "timeEntry", id: "t1", title: "Entry" }))).toBeNull();
    expect(focusOfTab(areaTab("facts"))).toBeNull();
  });
});

describe("search palette", () => {
  const rows = Array.from({ length: 12 }, (_, i) => ({ id: `msc-1001${i}`, code: `MSC-1001${i}`, title: i % 2 ? "Invoice to Castellan" : "Delivery note" }));
  const source = { sections, evidence: rows, matters: builtInMatters, matterId: "meridian" };
  const shape = (text: string) => paletteGroups(text, source).map((g) => [g.title, g.results.length]);

  test("an empty text shows only Go to with at most 8 sections", () => {
    expect(shape("")).toEqual([["Go to", 8]]);
  });

  test("a text adds evidence (at most 8) and other cases (at most 5), empty groups hidden", () => {
    expect(shape("invoice")).toEqual([["Evidence", 6]]);
    expect(shape("e")).toEqual([
      ["Go to", 6],
      ["Evidence", 8],
      ["Cases", 3],
    ]);
    expect(paletteGroups("meridian", source)).toEqual([]);
    expect(shape("castellan")).toEqual([["Evidence", 6]]);
    expect(shape("MSC-10011 invoice")).toEqual([["Evidence", 1]]);
  });
});

test("the switcher lists open matters before closed ones and filters on court too", () => {
  expect(switcherRows(builtInMatters, "").map((m) => m.id)).toEqual(["ashdown", "larkspur", "meridian", "kestrel"]);
  expect(switcherRows(builtInMatters, "alder county").map((m) => m.id)).toEqual(["ashdown", "meridian"]);
});

describe("menu ids in the case window", () => {
  const record = () => {
    const seen: string[] = [];
    const actions = new Proxy({} as CaseWindowActions, {
      get: (_, name) => (arg?: unknown) => seen.push(arg === undefined ? String(name) : `${String(name)}(${String(arg)})`),
    });
    return { seen, run: (id: string) => caseMenu[id]?.(actions) };
  };

  test("each id of the application menu the window knows does its action", () => {
    const { seen, run } = record();
    for (const id of [
      "case.overview", "case.counts", "case.facts", "case.evidence", "case.witnesses", "case.timeline",
      "edit.find", "edit.undo", "edit.redo", "file.reports", "file.export_case", "file.read_in", "file.print",
      "file.close_tab", "file.close_window", "file.sign_out", "window.audit", "window.next_tab", "window.prev_tab",
      "view.ask_ai", "view.navigator", "view.inspector", "view.reload", "view.theme.system", "view.theme.light", "view.theme.dark",
    ]) run(id);
    expect(seen).toEqual([
      "openArea(overview)", "openArea(counts)", "openArea(facts)", "openArea(evidence)", "openArea(witnesses)", "openArea(timeline)",
      "find", "undo", "redo", "reports", "exportCase", "readIn", "print",
      "closeTab", "closeWindow", "signOut", "audit", "cycleTab(1)", "cycleTab(-1)",
      "toggleAssistant", "toggleNavigator", "toggleInspector", "reload", "theme(system)", "theme(light)", "theme(dark)",
    ]);
  });

  test("the ids the native side handles, and unknown ones, are ignored", () => {
    const { seen, run } = record();
    for (const id of ["file.cases", "file.new_case", "app.preferences", "help.guide", "case.graph"]) run(id);
    expect(seen).toEqual([]);
  });
});
