import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import { resolve } from "node:path";

// The product build holds the pages that the native shell embeds.
// HV_BROWSER_BUILD makes the build served to plain browsers (tests, preview),
// into its own folder, so browser-only pages never reach the program file.
const root = resolve(import.meta.dirname, "web");
const browserPages: Record<string, string> = process.env.HV_BROWSER_BUILD
  ? { gallery: resolve(root, "gallery/index.html") }
  : {};

export default defineConfig({
  root,
  base: "/",
  plugins: [react()],
  publicDir: resolve(root, "public"),
  build: {
    outDir: resolve(import.meta.dirname, process.env.HV_BROWSER_BUILD ? "build/web-browser" : "build/web"),
    emptyOutDir: true,
    target: "es2022",
    sourcemap: false,
    rollupOptions: {
      input: { index: resolve(root, "index.html"), ...browserPages },
    },
  },
  server: { host: "127.0.0.1", strictPort: false },
  preview: { host: "127.0.0.1" },
});
