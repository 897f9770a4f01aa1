import { afterAll, beforeAll } from "vitest";
import { chromium, type Browser, type BrowserContext, type BrowserContextOptions, type Page } from "playwright-core";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { deadlines } from "../deadlines";

// Debian's chromium, started so that it makes no connection of its own
// (this machine's network is closed; background fetches only add noise).
// playwright gives every launch a fresh, empty profile of its own.
const chromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export async function launchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: process.env.HV_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: chromiumFlags,
  });
}

/** Where the browser tests leave the screenshots that a person looks at. */
export function screenshotPath(name: string): string {
  const folder = join(process.cwd(), "build", "screenshots");
  mkdirSync(folder, { recursive: true });
  return join(folder, `${name}.png`);
}

/** A fresh profile whose actions (a click, a fill, a navigation) wait for their element within the shared deadline. */
export async function newContext(browser: Browser, options: BrowserContextOptions): Promise<BrowserContext> {
  const context = await browser.newContext(options);
  context.setDefaultTimeout(deadlines.pageAction);
  return context;
}

export async function openPage(browser: Browser, url: string, size = { width: 1280, height: 800 }): Promise<Page> {
  const context = await newContext(browser, { viewport: size });
  const page = await context.newPage();
  await page.goto(url);
  return page;
}

/** One chromium for a test file: launched before its tests, closed after them. */
export function sharedBrowser(): () => Browser {
  let browser: Browser | undefined;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  return () => {
    if (!browser) throw new Error("The browser starts before the file's tests.");
    return browser;
  };
}
