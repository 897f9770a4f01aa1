import { describe, expect, test } from "vitest";
import { sampleDecisions } from "../../api/sample/authority-decisions";
import { sampleAuthority, sampleScore, sampleSearch, standingOfLinks } from "../../api/sample/authority";
import { linkGroup, opinionKindLabel, shortCitation } from "./format";
import { createIdForwarding } from "./idForwarding";
import { fitLabel, layoutMap, mapConstants, mapLanes, type MapLayout } from "./mapLayout";
import { findMatches, passagePage, stepMatch } from "./passage";

const node = (id: string, court: string | null, year: number | null, title = id) => ({ id, title, court, year, weight: "controlling" as const });

describe("reading a decision", () => {
  const opinion = {
    paragraphs: [
      { t: "First paragraph.", p: [[0, "112"]] as [number, string][] },
      { t: "Second paragraph, where page 117 begins in the middle: here.", p: [[30, "117"]] as [number, string][] },
      { t: "Third paragraph, with no marker of its own." },
    ],
  };
  const citations = [{ volume: "204", reporter: "P.3d", page: "112" }];

  test.each([
    ["a marker before the selection in the same paragraph", 1, "here.", "117"],
    ["a selection before the paragraph's marker takes the earlier paragraph's", 1, "Second paragraph", "112"],
    ["no marker here: the nearest earlier paragraph's last one, page 117", 2, "no marker", "117"],
    ["text not found counts from the paragraph's start", 1, "nowhere at all", "112"],
  ])("%s", (_, index, selection, page) => expect(passagePage(opinion, index, selection, citations)).toBe(page));

  test("without any marker the first citation's page, else none", () => {
    const bare = { paragraphs: [{ t: "One." }, { t: "Two." }] };
    expect(passagePage(bare, 1, "Two", citations)).toBe("112");
    expect(passagePage(bare, 1, "Two", [])).toBeNull();
  });

  test("find: paragraphs holding the text case-insensitively; stepping wraps both ways", () => {
    expect(findMatches(opinion.paragraphs, "PARAGRAPH")).toEqual([0, 1, 2]);
    expect(findMatches(opinion.paragraphs, "marker")).toEqual([2]);
    expect(findMatches(opinion.paragraphs, "  ")).toEqual([]);
    expect([stepMatch(null, 3, 1), stepMatch(null, 3, -1), stepMatch(2, 3, 1), stepMatch(0, 3, -1), stepMatch(null, 0, 1)]).toEqual([0, 2, 0, 2, null]);
  });

  test("opinion kinds and short citations", () => {
    expect([opinionKindLabel("040dissent"), opinionKindLabel("020lead"), opinionKindLabel("999x")]).toEqual(["Dissent", "Majority opinion", "Opinion"]);
    expect([shortCitation("204 P.3d 112 (Colo. 2009)"), shortCitation(null), shortCitation("")]).toEqual(["204 P.3d 112", "—", "—"]);
  });
});

describe("the sample search", () => {
  test("scores, the cap at 99, the order and the marks", () => {
    const answer = sampleSearch("meridian", "tolerance");
    expect(answer.items.length).toBeGreaterThan(2);
    expect(answer.items.map((h) => h.relevance)).toEqual([...answer.items.map((h) => h.relevance)].sort((a, b) => b - a));
    expect(answer.items.every((h) => h.relevance >= 1 && h.relevance <= 99)).toBe(true);
    const top = answer.items[0]!;
    expect(top.excerpt).toMatch(/«tolerance»/i);
    expect(top.excerpt!.endsWith("…")).toBe(true);
    // A title match, a text match and the occurrences go past 99 before the cap.
    const halvorsen = sampleDecisions.find((d) => d.id === "sd-halvorsen")!;
    expect(sampleScore(halvorsen, "Halvorsen Milling").score).toBeGreaterThan(99);
    expect(sampleSearch("meridian", "Halvorsen Milling").items[0]).toMatchObject({ id: "sd-halvorsen", relevance: 99 });
    expect(sampleSearch("meridian", "zzzz qqqq").items).toEqual([]);
    expect(sampleSearch("larkspur", "tolerance").items).toEqual([]);
  });

  test("an excerpt not at the start of the text begins with …", () => {
    const hit = sampleSearch("meridian", "repudiation").items.find((h) => h.id === "sd-brennan")!;
    expect(hit.excerpt!.startsWith("…")).toBe(true);
  });

  test("cited by and treatment are derived from the decisions and the propositions", () => {
    const detail = sampleAuthority("meridian", "sd-halvorsen")!;
    expect(detail.citing.map((c) => c.id).sort()).toEqual(["sd-aldergrove", "sd-pinecrest", "sd-telluride", "sd-voss"]);
    expect(detail.citing.find((c) => c.id === "sd-voss")!.line).toBe("440 P.3d 377 · Colo. App. · 2019");
    expect(detail.treatment.map((t) => t.relation)).toEqual(["CONTRADICTS"]);
    expect(sampleAuthority("larkspur", "sd-halvorsen")).toBeNull();
  });
});

describe("propositions", () => {
  test.each([
    [[], "NEEDS_AUTHORITY"],
    [["BACKGROUND"], "NEEDS_AUTHORITY"],
    [["SUPPORTS"], "SUPPORTED"],
    [["SUPPORTS", "DISTINGUISHES"], "SUPPORTED"],
    [["PROVIDES_RULE", "CONTRADICTS"], "CONTESTED"],
    [["CONTRADICTS"], "NEEDS_AUTHORITY"],
  ] as const)("links %j stand as %s", (relations, standing) => {
    expect(standingOfLinks(relations.map((relation) => ({ relation })))).toBe(standing);
  });

  test("groups: supporting, contrary, background", () => {
    expect(["SUPPORTS", "DEFINES_STANDARD", "CONTRADICTS", "DISTINGUISHES", "BACKGROUND", "OTHER"].map((r) => linkGroup(r as never))).toEqual([
      "Supporting",
      "Supporting",
      "Contrary",
      "Contrary",
      "Background",
      "Background",
    ]);
  });
});

describe("the citation map", () => {
  test("one decision sits at x = 130 in the middle of its lane", () => {
    const layout = layoutMap([node("a", "Colo.", 2001)], []);
    expect(layout.nodes[0]).toMatchObject({ x: 130, y: 80, lane: 0, labelBelow: true });
    expect(layout.height).toBe(10 + 140 + 20);
  });

  test("nodes by year then title; x = 130 + i × p × 0.96; labels alternate within a lane", () => {
    const layout = layoutMap([node("b", "Colo.", 2010, "Beta"), node("a", "Colo.", 2010, "Alpha"), node("c", "Colo.", null, "Gamma")], []);
    const p = 820 / 2;
    expect(layout.nodes.map((n) => [n.node.id, n.x, n.labelBelow])).toEqual([
      ["c", 130, true],
      ["a", 130 + p * 0.96, false],
      ["b", 130 + 2 * p * 0.96, true],
    ]);
  });

  test("lanes: the highest court, then the court of appeals, then the others in their first order", () => {
    expect(mapLanes([node("1", "D. Colo.", 1), node("2", null, 2), node("3", "Colo. App.", 3), node("4", "Colo.", 4), node("5", "Tenth Cir.", 5)])).toEqual([
      "Colo.",
      "Colo. App.",
      "D. Colo.",
      "—",
      "Tenth Cir.",
    ]);
  });

  test.each([
    ["a title that fits stays whole", "Corliss", 100, "Corliss"],
    ["a longer one keeps what fits with “…”, without a blank before it", "Halvorsen Milling", 80, "Halvorsen…"],
    ["one letter and “…” at the least", "Abc", 15, "A…"],
    ["less room than that shows nothing", "Abc", 10, ""],
  ])("cutting a label: %s", (_, title, room, shown) => {
    expect(fitLabel(title, room)).toBe(shown);
  });

  // Where two labels on one side of a lane would meet: by the widths the layout estimates, never.
  const meetings = (layout: MapLayout) => {
    const width = (p: MapLayout["nodes"][number]) => Math.max(p.label.length, p.year ? 4 : 0) * mapConstants.labelChar;
    return layout.nodes.flatMap((p, i) =>
      layout.nodes
        .slice(i + 1)
        .filter((q) => q.lane === p.lane && q.labelBelow === p.labelBelow && width(p) > 0 && width(q) > 0 && Math.abs(q.x - p.x) - (width(p) + width(q)) / 2 < mapConstants.labelGap)
        .map((q) => [p.node.id, q.node.id]),
    );
  };

  test("long titles in a crowded lane are cut so that no two labels on one side meet; the others stay whole", () => {
    const long = "Consolidated Refrigerated Carriers of the West";
    const nodes = Array.from({ length: 12 }, (_, i) => (i < 4 ? node(`s${i}`, "Colo.", 2000 + i, `${long} ${i}`) : node(`f${i}`, "D. Colo.", 2000 + i, `Short ${i}`)));
    const layout = layoutMap(nodes, []);
    expect(meetings(layout)).toEqual([]);
    expect(layout.nodes.map((p) => p.label)).toEqual([
      ...Array.from({ length: 4 }, () => "Consolidated Refr…"),
      ...nodes.slice(4).map((n) => n.title),
    ]);
    expect(layout.nodes.every((p) => p.year)).toBe(true);
    // Without the cut, the two long titles below the lane would run into each other.
    expect(meetings({ ...layout, nodes: layout.nodes.map((p) => ({ ...p, label: p.node.title })) })).toContainEqual(["s0", "s2"]);
  });

  test("in a lane too crowded for any label, titles and years give way to the tooltip", () => {
    const layout = layoutMap(Array.from({ length: 200 }, (_, i) => node(`n${i}`, "Colo.", 1800 + i)), []);
    expect(layout.nodes.slice(1, -1).every((p) => p.label === "" && !p.year)).toBe(true);
    expect(meetings(layout)).toEqual([]);
  });

  test("an edge onto its own node or to a missing node is skipped, never divided by zero", () => {
    const layout = layoutMap([node("a", "Colo.", 2001), node("b", "Colo. App.", 2005)], [
      { from: "a", to: "a" },
      { from: "a", to: "zz" },
      { from: "b", to: "a" },
    ]);
    expect(layout.edges.map((e) => e.edge)).toEqual([{ from: "b", to: "a" }]);
    expect(layout.edges[0]!.path).not.toMatch(/NaN|Infinity/);
  });
});

describe("id forwarding", () => {
  test("follows the chain of new ids, at most 100 steps, and survives a loop", () => {
    const ids = createIdForwarding();
    ids.remember("a", "b");
    ids.remember("b", "c");
    expect([ids.forward("a"), ids.forward("c"), ids.forward("x")]).toEqual(["c", "c", "x"]);
    ids.remember("c", "a");
    expect(["a", "b", "c"]).toContain(ids.forward("a"));
  });
});
