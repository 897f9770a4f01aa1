import { expect, test } from "vitest";
import { sentenceCase } from "./sentence-case";

test("an enumeration value in sentence case", () => {
  expect(sentenceCase("CONTRADICTION_FINDER")).toBe("Contradiction finder");
});
