import { describe, expect, it } from "vitest";
import type { Capability } from "../../api/enums";
import { composerPanels, offeredPanels, panelToOpen, shownPanel } from "./registry";

const grants =
  (...names: Capability[]) =>
  (capability: Capability) =>
    names.includes(capability);
const everything = grants("composer.read", "authority.read", "assistant.panel");

describe("composer panels", () => {
  it("lists the tabs in order", () => {
    expect(composerPanels.map((panel) => panel.label)).toEqual(["Review", "Evidence", "Authority", "Ask AI", "Compare"]);
  });

  it.each([
    ["every capability", everything, ["review", "evidence", "authority", "ai", "compare"]],
    ["no research", grants("composer.read", "assistant.panel"), ["review", "evidence", "ai", "compare"]],
    ["no assistant", grants("composer.read", "authority.read"), ["review", "evidence", "authority", "compare"]],
    ["research only", grants("authority.read"), ["authority"]],
    ["nothing", grants(), []],
  ])("offers panels by capability: %s", (_name, can, keys) => {
    expect(offeredPanels(can).map((panel) => panel.key)).toEqual(keys);
  });

  it.each([
    [["comments", "review"], everything, "review"],
    [["compare", "evidence"], everything, "evidence"],
    [["ai"], grants("composer.read"), null],
    [["comments"], everything, null],
    [["nonsense"], everything, null],
    [[], everything, null],
  ])("openPanel %j selects %s", (keys, can, expected) => {
    expect(panelToOpen(keys, can)).toBe(expected);
  });

  it.each([
    [null, everything, "review"],
    ["compare", everything, "compare"],
    ["authority", grants("composer.read"), "review"],
    ["ai", grants("authority.read", "assistant.panel"), "ai"],
    ["review", grants("authority.read"), "authority"],
    ["review", grants(), null],
  ] as const)("shows %s as %s", (selected, can, expected) => {
    expect(shownPanel(selected, can)).toBe(expected);
  });
});
