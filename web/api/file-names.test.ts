import { expect, test } from "vitest";
import { safeFileName } from "./file-names";

test.each([
  ["Meridian’s Production Vol. 1", "Meridians Production Vol 1"],
  ["  Castellan's / QA: hold  ", "Castellans QA hold"],
  ["ABC-000041", "ABC-000041"],
])("safeFileName(%j)", (name, expected) => {
  expect(safeFileName(name)).toBe(expected);
});
