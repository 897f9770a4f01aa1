import { build, preview, type PreviewServer } from "vite";
import type { TestProject } from "vitest/node";

// Builds the browser build once and serves it on a free loopback port for
// every browser test file; the address reaches the tests through `inject`.
let server: PreviewServer | undefined;

export default async function setup(project: TestProject) {
  process.env.HV_BROWSER_BUILD = "1";
  await build({ configFile: "vite.config.ts", logLevel: "warn" });
  server = await preview({ configFile: "vite.config.ts", preview: { port: 0, host: "127.0.0.1" }, logLevel: "warn" });
  const address = server.resolvedUrls?.local[0];
  if (!address) throw new Error("the preview server has no address");
  project.provide("baseUrl", address.replace(/\/$/, ""));
  return async () => {
    await server?.close();
  };
}

declare module "vitest" {
  export interface ProvidedContext {
    baseUrl: string;
  }
}
