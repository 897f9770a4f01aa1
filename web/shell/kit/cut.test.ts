import { expect, test } from "vitest";
import { cut } from "./cut";

test("a text longer than its room is cut to that many characters, with …", () => {
    expect(cut("Halvorsen Milling Co. v. Brightwater Grain Cooperative", 32)).toBe("Halvorsen Milling Co. v. Brightw…");
});
