import { describe, expect, test } from "vitest";
import type { ItemView, ListView } from "./viewContext";
import { buildRegistry, caseViews, itemViewOf, registryOrder, sectionViewsOf } from "./registry";

const view = (name: string): ItemView => Object.assign(() => null, { displayName: name });
const list: ListView = () => null;

describe("section registry", () => {
  test("looks item kinds up area by area, every navigator section once, then reports", () => {
    expect(registryOrder).toEqual([
      ...["overview", "evidence", "counts", "facts", "issues", "contradictions", "witnesses", "people", "affidavits"],
      ...["timeline", "transactions", "damages", "graph", "gaps", "requests", "disclosures", "productions", "pleadings"],
      ...["authority", "review", "time", "composer", "reports"],
    ]);
  });

  test("the areas found on disk register without clashes", () => {
    for (const key of Object.keys(caseViews)) expect(registryOrder).toContain(key);
  });

  test("itemViewOf takes the first view of a kind in registry order, whatever the module order", () => {
    const fromAuthority = view("authority folder");
    const fromComposer = view("composer folder");
    const { views } = buildRegistry({
      "z/composer": { views: { sections: { composer: { items: { folder: fromComposer, document: view("doc") } } } } },
      "a/authority": { views: { sections: { authority: { List: list, items: { folder: fromAuthority } } } } },
    });
    expect(itemViewOf("folder", views)).toBe(fromAuthority);
    expect(itemViewOf("document", views)?.displayName).toBe("doc");
    expect(itemViewOf("witness", views)).toBeNull();
    expect(sectionViewsOf("authority", views)?.List).toBe(list);
    expect(sectionViewsOf("evidence", views)).toBeUndefined();
  });

  test.each([
    [
      "one section from two areas",
      { a: { views: { sections: { facts: {} } } }, b: { views: { sections: { facts: {} } } } },
      "section facts is registered by both a and b",
    ],
    [
      "one frame part from two areas",
      { a: { views: { frame: { useCounts: () => [] } } }, b: { views: { frame: { useCounts: () => [] } } } },
      "frame part useCounts is registered by both a and b",
    ],
    ["an unknown section", { a: { views: { sections: { archive: {} } as never } } }, "a registers the unknown section archive"],
    ["a module without views", { a: {} }, "a exports no views"],
  ])("%s is refused", (_what, areas, message) => {
    expect(() => buildRegistry(areas)).toThrow(message);
  });
});
