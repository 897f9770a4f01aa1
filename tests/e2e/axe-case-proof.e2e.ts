import { expect, test } from "vitest";
import { deadlines } from "../deadlines";
import { sharedBrowser } from "./browser";
import { checkSections } from "./axe";

// The accessibility check over the sections of the Case and Proof groups of the sample case's case window,
// light and dark (the other groups are in axe-discovery-work.e2e.ts, so that the two files run side by side).

const browser = sharedBrowser();

test("the Case and Proof sections, each with its first row selected", async () => {
  expect(await checkSections(browser(), ["Case", "Proof"])).toEqual([]);
}, deadlines.walkTest);
