import { describe, expect, test } from "vitest";
import { chipsThatFit, columnMinimum, fitColumns, keySelect, nextSort, pressRow, rememberingSort, sortRows, type GridSelection } from "./gridLogic";

const tracks = (...widths: string[]) => widths.map((width) => ({ width }));

describe("column fitting", () => {
  test.each([
    ["120px", 120],
    ["minmax(120px,1fr)", 240],
    ["minmax(300px, 1fr)", 300],
    ["1fr", 240],
    ["minmax(80px, 160px)", 80],
    ["auto", 0],
  ])("the least width of %s is %i", (width, min) => {
    expect(columnMinimum(width)).toBe(min);
  });

  test("a 400 px grid drops the second-last fixed column first, then the next; first and last stay", () => {
    const cols = tracks("minmax(120px,1fr)", "120px", "90px", "150px");
    expect(fitColumns(cols, 400)).toEqual([0, 3]);
    expect(fitColumns(cols, 510)).toEqual([0, 1, 3]);
    expect(fitColumns(cols, 100)).toEqual([0, 3]);
    expect(fitColumns(cols, 600)).toEqual([0, 1, 2, 3]);
    expect(fitColumns(cols, null)).toEqual([0, 1, 2, 3]);
  });

  test("flexible columns are never dropped", () => {
    expect(fitColumns(tracks("80px", "1fr", "90px", "60px"), 300)).toEqual([0, 1, 3]);
  });
});

describe("chips in a cell", () => {
  // Chips 80 wide, 4 apart, and a "+n" chip 26 wide.
  test.each([
    ["all fit", [80, 80], 164, 2],
    ["one and “+1” where two do not fit", [80, 80], 163, 1],
    ["one and “+3”", [80, 80, 80, 80], 134, 1],
    ["two and “+2”, the second giving way only when “+n” would not fit after it", [80, 80, 80, 80], 194, 2],
    ["none, only “+n”, when even one and “+n” do not fit", [80, 80], 100, 0],
    ["a single chip too wide for the cell becomes “+1”", [200], 134, 0],
    ["no chips", [], 134, 0],
  ])("%s", (_, widths, room, shown) => {
    expect(chipsThatFit(widths, room, 4, 26)).toBe(shown);
  });
});

describe("sorting", () => {
  type Row = { id: string; n: number | null; t: string | null };
  const rows: Row[] = [
    { id: "a", n: 10, t: "Item 10" },
    { id: "b", n: null, t: null },
    { id: "c", n: 2, t: "item 2" },
    { id: "d", n: 10, t: "Item 10" },
  ];
  test("numbers as numbers, texts with numeric comparison, equal values keep their order", () => {
    expect(sortRows(rows, (r) => r.n, "asc").map((r) => r.id)).toEqual(["c", "a", "d", "b"]);
    expect(sortRows(rows, (r) => r.t, "asc").map((r) => r.id)).toEqual(["c", "a", "d", "b"]);
  });
  test("null values stay last when the order is reversed", () => {
    expect(sortRows(rows, (r) => r.n, "desc").map((r) => r.id)).toEqual(["a", "d", "c", "b"]);
  });
  // A remembered order is only taken for the same rows by the same value and direction; equal rows
  // keep the order they come in (d before a when d comes first), nulls stay last.
  test.each([
    ["a filter's subset", "asc", (all: Row[]) => [all[3]!, all[1]!, all[0]!], "asc"],
    ["a subset, descending", "desc", (all: Row[]) => [all[3]!, all[2]!, all[1]!, all[0]!], "desc"],
    ["the whole list back", "asc", (all: Row[]) => all, "asc"],
    ["the list reversed", "asc", (all: Row[]) => all, "desc"],
    ["a row read again, the same but a new object", "asc", (all: Row[]) => [...all.slice(0, 3), { ...all[3]!, n: 1 }], "asc"],
    ["nothing", "asc", (): Row[] => [], "asc"],
  ] as const)("remembering the last order, %s is sorted as sortRows sorts it", (_, first, next, dir) => {
    const sorted = rememberingSort<Row>();
    const byNumber = (r: Row) => r.n;
    expect(sorted(rows, byNumber, first)).toEqual(sortRows(rows, byNumber, first));
    const later = next(rows);
    expect(sorted(later, byNumber, dir).map((r) => r.id)).toEqual(sortRows(later, byNumber, dir).map((r) => r.id));
  });
  test("remembering the last order, another value compares anew", () => {
    const sorted = rememberingSort<Row>();
    sorted(rows, (r) => r.n, "asc");
    expect(sorted(rows, (r) => (r.n === null ? null : -r.n), "asc").map((r) => r.id)).toEqual(["a", "d", "c", "b"]);
  });

  test("a second click on the same header reverses, another header starts ascending", () => {
    expect(nextSort(undefined, "n")).toEqual({ key: "n", dir: "asc" });
    expect(nextSort({ key: "n", dir: "asc" }, "n")).toEqual({ key: "n", dir: "desc" });
    expect(nextSort({ key: "n", dir: "desc" }, "n")).toEqual({ key: "n", dir: "asc" });
    expect(nextSort({ key: "n", dir: "asc" }, "t")).toEqual({ key: "t", dir: "asc" });
  });
});

describe("selection", () => {
  const order = ["r1", "r2", "r3", "r4", "r5"];
  const none: GridSelection = { ids: [], anchor: null };

  test("presses: plain, toggle, range from the anchor, and Shift without an anchor", () => {
    let s = pressRow(none, order, "r4", { shift: true });
    expect(s).toEqual({ ids: ["r4"], anchor: "r4" });
    s = pressRow(s, order, "r2", { shift: true });
    expect(s.ids).toEqual(["r4", "r3", "r2"]);
    s = pressRow(s, order, "r5", { mod: true });
    expect(s).toEqual({ ids: ["r4", "r3", "r2", "r5"], anchor: "r5" });
    s = pressRow(s, order, "r3", { mod: true });
    expect(s.ids).toEqual(["r4", "r2", "r5"]);
    expect(pressRow(s, order, "r1", {})).toEqual({ ids: ["r1"], anchor: "r1" });
  });

  test("a right press keeps a selection that holds the row, else selects only it", () => {
    const s: GridSelection = { ids: ["r1", "r2"], anchor: "r1" };
    expect(pressRow(s, order, "r2", { right: true })).toBe(s);
    expect(pressRow(s, order, "r4", { right: true })).toEqual({ ids: ["r4"], anchor: "r4" });
  });

  test("keys move from the last selected row and stop at the ends", () => {
    expect(keySelect(none, order, "up").ids).toEqual(["r1"]);
    expect(keySelect(none, order, "down").ids).toEqual(["r1"]);
    expect(keySelect({ ids: ["r1"], anchor: "r1" }, order, "up").ids).toEqual(["r1"]);
    expect(keySelect({ ids: ["r5"], anchor: "r5" }, order, "down").ids).toEqual(["r5"]);
    expect(keySelect({ ids: ["r3", "r1"], anchor: "r1" }, order, "down").ids).toEqual(["r2"]);
    expect(keySelect({ ids: ["r2"], anchor: "r2" }, order, "down", true).ids).toEqual(["r2", "r3"]);
    expect(keySelect({ ids: ["r3"], anchor: "r3" }, order, "end").ids).toEqual(["r5"]);
    expect(keySelect({ ids: ["r3"], anchor: "r3" }, order, "home").ids).toEqual(["r1"]);
    expect(keySelect(none, order, "all").ids).toEqual(order);
    expect(keySelect({ ids: ["r3"], anchor: "r3" }, order, "clear")).toEqual(none);
  });
});
