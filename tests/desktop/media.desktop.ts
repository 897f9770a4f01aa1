import { afterAll, beforeAll, expect, inject, test } from "vitest";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { playsAndSeeks, type Played } from "./support/media";
import { newSession, waitFor, type Session } from "./webdriver";

// Local audio and video reach the web engine's media player through the media server (the player
// cannot load the local-file scheme). Files are served only inside the allowed folders.
let session: Session;
let folder: string;
let outside: string;

beforeAll(async () => {
  folder = mkdtempSync(join(tmpdir(), "hv-media-case-"));
  outside = mkdtempSync(join(tmpdir(), "hv-media-outside-"));
  const gst = (...args: string[]) => execFileSync("gst-launch-1.0", ["-q", ...args]);
  gst("audiotestsrc", "num-buffers=90", "!", "audioconvert", "!", "wavenc", "!", "filesink", `location=${join(folder, "Dispatch call.wav")}`);
  gst("videotestsrc", "num-buffers=30", "!", "video/x-raw,width=160,height=120,framerate=15/1", "!", "jpegenc", "!",
      "qtmux", "!", "filesink", `location=${join(folder, "Dock camera.mov")}`);
  // compressed audio as phones record it: AAC in an MP4 container (decoded by the libav plugins)
  gst("audiotestsrc", "num-buffers=90", "!", "audioconvert", "!", "avenc_aac", "!", "mp4mux", "!", "filesink", `location=${join(folder, "Voicemail.m4a")}`);
  gst("audiotestsrc", "num-buffers=30", "!", "audioconvert", "!", "wavenc", "!", "filesink", `location=${join(outside, "other.wav")}`);
  session = await newSession(inject("driverUrl"), inject("programPath"));
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.mediaBase || undefined"), "the bridge");
  await session.executeAsync(`const done = arguments[arguments.length - 1];
    window.halvanto.invoke("drive_allow", { root: arguments[0] }).then(done, done);`, folder);
});

afterAll(async () => {
  await session?.close();
  rmSync(folder, { recursive: true, force: true });
  rmSync(outside, { recursive: true, force: true });
});

/** Puts a new player for the file on the page and plays it. */
async function play(tag: string, path: string): Promise<Played> {
  await session.execute(
    `document.querySelector("#probe")?.remove();
     const media = document.createElement(arguments[0]);
     media.id = "probe";
     media.src = window.halvanto.mediaBase + encodeURIComponent(arguments[1]);
     document.body.appendChild(media);
     return null;`,
    tag,
    path,
  );
  return playsAndSeeks(session, "#probe");
}

test.each([
  ["audio", "Dispatch call.wav"],
  ["audio", "Voicemail.m4a"],
  ["video", "Dock camera.mov"],
])("%s %s from an allowed folder plays and seeks", async (tag, name) => {
  const played = await play(tag, join(folder, name));
  expect(played.ok, JSON.stringify(played)).toBe(true);
  expect(played.duration).toBeGreaterThan(1);
});

test("a file outside the allowed folders is not served", async () => {
  const played = await play("audio", join(outside, "other.wav"));
  expect(played.ok).toBe(false);
});
