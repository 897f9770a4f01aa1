// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, it } from "vitest";
import { undo } from "../../shell/stores/undo";
import { listExhibits } from "../data/panels";
import { movedOrder, panelOperations } from "./operations";

beforeEach(() => localStorage.clear());

describe("exhibit operations", () => {
  it.each([
    [["a", "b", "c"], "b", "up", ["b", "a", "c"]],
    [["a", "b", "c"], "b", "down", ["a", "c", "b"]],
    [["a", "b", "c"], "a", "up", ["a", "b", "c"]],
    [["a", "b", "c"], "c", "down", ["a", "b", "c"]],
    [["a", "b"], "x", "up", ["a", "b"]],
  ] as const)("moving %j's %s %s gives %j", (order, id, direction, expected) => {
    expect(movedOrder(order, id, direction)).toEqual(expected);
  });

  it("removing the middle exhibit of three and undoing puts back the labels and the order", async () => {
    const matter = "meridian";
    const docId = "doc-complaint";
    const operations = panelOperations(matter, docId, new QueryClient());
    for (const [id, code] of [["msc-000101", "MSC-000101"], ["msc-000201", "MSC-000201"], ["msc-000300", "MSC-000300"]]) {
      expect(await operations.makeExhibit(id!, code!)).toBe(true);
    }
    const labelled = async () => (await listExhibits(matter, docId)).items.map((exhibit) => `${exhibit.label}:${exhibit.evidenceId}`);
    const before = await labelled();
    expect(before).toEqual(["1:msc-000101", "2:msc-000201", "3:msc-000300"]);
    const list = await listExhibits(matter, docId);
    await operations.removeExhibit(list.items[1]!, list.items.map((exhibit) => exhibit.evidenceId));
    expect(await labelled()).toEqual(["1:msc-000101", "2:msc-000300"]);
    await undo();
    expect(await labelled()).toEqual(before);
  });
});
