import { expect, test } from "vitest";
import { deadlines } from "../deadlines";
import { sharedBrowser } from "./browser";
import { checkSections } from "./axe";

// The accessibility check over the sections of the Discovery and Work groups of the sample case's case
// window and their tabs, light and dark (the other groups are in axe-case-proof.e2e.ts).

const browser = sharedBrowser();

test("the Discovery and Work sections and their tabs, each with its first row selected", async () => {
  expect(await checkSections(browser(), ["Discovery", "Work"])).toEqual([]);
}, deadlines.walkTest);
