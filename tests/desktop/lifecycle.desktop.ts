import { expect, inject, test } from "vitest";
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { deadlines } from "../deadlines";
import { newSession, waitFor } from "./webdriver";

// The program the driver started for this session: the driver's child of that name.
function programPid(): number {
  const out = execFileSync("pgrep", ["-P", String(inject("driverPid")), "-x", "halvanto"], { encoding: "utf8" });
  return Number(out.trim().split("\n").pop());
}

const running = (pid: number) => existsSync(`/proc/${pid}`) && !readStat(pid).includes(") Z ");
function readStat(pid: number): string {
  try {
    return execFileSync("cat", [`/proc/${pid}/stat`], { encoding: "utf8" });
  } catch {
    return ") Z ";
  }
}

test("closing the last window ends the program and deletes its temporary folder", async () => {
  const session = await newSession(inject("driverUrl"), inject("programPath"));
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "the bridge");
  const pid = programPid();
  const folder = join(tmpdir(), `halvanto-${pid}`);
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, "download.pdf"), "%PDF-");

  // Closed after the script has returned, so the driver gets its answer first.
  await session.execute(`setTimeout(() => window.halvanto.service("window", "close"), 100); return null;`);
  await waitFor(async () => (running(pid) ? undefined : true), "the program to end");
  expect(existsSync(folder)).toBe(false);
  await session.close().catch(() => undefined);
});

test("without a display the program stops with the start-up failure text and shows nothing", () => {
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const result = spawnSync(inject("programPath"), [], { env, encoding: "utf8", timeout: deadlines.slowWork });
  expect(result.status).toBe(101);
  expect(result.stderr).toMatch(/^error while running Brivan QOR: /m);
});

test("a relaunch cleans up like an exit and starts the program again in the same process", async () => {
  const session = await newSession(inject("driverUrl"), inject("programPath"));
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "the bridge");
  const pid = programPid();
  const folder = join(tmpdir(), `halvanto-${pid}`);
  mkdirSync(folder, { recursive: true });
  writeFileSync(join(folder, "download.pdf"), "%PDF-");
  const started = readStat(pid).split(" ")[21];

  await session.execute(`setTimeout(() => window.halvanto.service("process", "relaunch"), 100); return null;`);
  await waitFor(async () => (existsSync(folder) ? undefined : true), "the clean-up");
  // The same process runs the program again: a new main window appears.
  await waitFor(async () => {
    const found = spawnSync("xdotool", ["search", "--pid", String(pid), "--name", "^Brivan QOR$"], { encoding: "utf8" });
    return found.stdout.trim() ? true : undefined;
  }, "the relaunched window");
  expect(running(pid)).toBe(true);
  expect(readStat(pid).split(" ")[21]).toBe(started);
  process.kill(pid);
  await session.close().catch(() => undefined);
});
