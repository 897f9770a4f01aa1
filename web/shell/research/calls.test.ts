import { expect, test } from "vitest";
import { searchText } from "./calls";

test("the search's query is trimmed and cut to 300 characters (code points)", () => {
    expect(searchText(`  ${"é".repeat(310)} `)).toHaveLength(300);
});
