import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { expect, test } from "vitest";
import { commandNames } from "../../web/shell/commandNames";

// The page's command map and the native command table name the same commands: the native side prints
// its table (tools/command_names.cpp, built with the program), the page's list is held by the compiler
// to the bridge's `Commands` map.

const tool = resolve(import.meta.dirname, "../../build/native/hv_command_names");

test.skipIf(!existsSync(tool) && !process.env.CI)("the native command table and the page's command map hold the same names", () => {
  const native = execFileSync(tool, { encoding: "utf8" }).split("\n").filter(Boolean);
  expect(native).toHaveLength(28);
  expect([...commandNames].sort()).toEqual([...native].sort());
});
