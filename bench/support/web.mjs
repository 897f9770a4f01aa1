// What the browser benchmarks share: a build of the web interface served on a free loopback port,
// and Debian's chromium started without connections of its own.
import { build, preview } from "vite";
import { chromium } from "playwright-core";

/** Builds the product build (or, with `browserBuild`, the browser build with the gallery) and serves it; answers its address and server. */
export async function serveBuild({ browserBuild }) {
  if (browserBuild) process.env.HV_BROWSER_BUILD = "1";
  else delete process.env.HV_BROWSER_BUILD;
  await build({ configFile: "vite.config.ts", logLevel: "warn" });
  const server = await preview({ configFile: "vite.config.ts", preview: { port: 0, host: "127.0.0.1" }, logLevel: "warn" });
  return { base: server.resolvedUrls.local[0].replace(/\/$/, ""), server };
}

export function launchChromium() {
  return chromium.launch({
    executablePath: process.env.HV_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update"],
  });
}
