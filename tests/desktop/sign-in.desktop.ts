import { afterAll, beforeAll, expect, test } from "vitest";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import type { z } from "zod";
import { EvidencePageSchema } from "../../web/api/evidence";
import { FirmChoiceListSchema } from "../../web/api/firm";
import { FilesSettingsSchema, MatterDetailSchema, MatterListSchema } from "../../web/api/matters";
import { MeSchema, RevokeRequestSchema, TokenAnswerSchema, TokenRequestSchema } from "../../web/api/session";
import { startDriver, type Driver } from "./driver";
import { pageActions, stopDriver } from "./support/pages";
import { contractCheck, fictitiousMatter, listen, readBody, serviceTokens, storedSession, summaryOf, token } from "./support/standIn";
import { newSession, screenshotDisplay, type Session } from "./webdriver";

// Signing in as a person does it, in the program's launch window against a loopback stand-in for
// the service: the button opens the system's browser through the desktop's default handler for web
// addresses (here a stand-in browser that follows the redirects), the program's loopback listener
// takes the answer and trades the code, the refresh token lands in the real keychain, the case list
// comes from the service, a case opens in its own window, Cases brings the launch window back, and
// signing out revokes the session and forgets the token. Every request and answer is held to the
// contract's schemas.

const program = resolve(import.meta.dirname, "../../build/native/halvanto");
const work = mkdtempSync(join(tmpdir(), "hv-sign-in-"));
const opened = join(work, "opened.txt");
const xdotool = (...args: string[]) => execFileSync("xdotool", args, { encoding: "utf8" });

let driver: Driver;
let session: Session;
const { until, click, windowOf } = pageActions(() => session);
let service: Server;
let origin = "";

/**
 * The desktop's browser for http and https: a script that notes the address it was given and follows
 * it with its redirects, as a browser whose user is already signed in to the service would.
 */
function installStandInBrowser(): Record<string, string> {
  const script = join(work, "browser.mjs");
  writeFileSync(
    script,
    `import { appendFileSync } from "node:fs";
     appendFileSync(${JSON.stringify(opened)}, process.argv[2] + "\\n");
     await fetch(process.argv[2]).then((answer) => answer.text());\n`,
  );
  const applications = join(work, "data", "applications");
  mkdirSync(applications, { recursive: true });
  writeFileSync(
    join(applications, "stand-in-browser.desktop"),
    `[Desktop Entry]\nType=Application\nName=Stand-in browser\nExec=${process.execPath} ${script} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n`,
  );
  mkdirSync(join(work, "config"), { recursive: true });
  writeFileSync(
    join(work, "config", "mimeapps.list"),
    "[Default Applications]\nx-scheme-handler/http=stand-in-browser.desktop\nx-scheme-handler/https=stand-in-browser.desktop\n",
  );
  return { XDG_DATA_HOME: join(work, "data"), XDG_CONFIG_HOME: join(work, "config") };
}

// ---- the stand-in service --------------------------------------------------------------------

interface Seen {
  method: string;
  path: string;
  query: URLSearchParams;
  body: unknown;
}
const seen: Seen[] = [];
const { breaches, held } = contractCheck();
const codes = new Map<string, { challenge: string; redirect: string }>();
const tokens = serviceTokens();
const issuedRefresh: string[] = [];
const revoked: string[] = [];

const matter = fictitiousMatter({ court: "Example District Court", caseNumber: "EX-2026-0042" });
const summary = summaryOf(matter);
const firms = {
  items: [{ id: "f1", name: "Example Firm", role: "MEMBER", canOpenCases: true, empty: false, practiceAreas: ["LITIGATION"], litigation: true }],
  total: 1,
};
const settings = { allowFirmDrive: false, defaultFileLocation: "HALVANTO", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null };

const s256 = (verifier: string) => createHash("sha256").update(verifier).digest("base64url");

async function startService(): Promise<void> {
  service = createServer(async (request, response) => {
    const text = await readBody(request);
    const body: unknown = text ? JSON.parse(text) : null;
    const url = new URL(request.url ?? "", "http://stand-in");
    const path = url.pathname;
    const method = request.method ?? "";
    seen.push({ method, path, query: url.searchParams, body });
    const json = (status: number, value: unknown, schema?: z.ZodType) => {
      if (schema) held(schema, value, `the answer to ${method} ${path}`);
      response.writeHead(status, { "content-type": "application/json" }).end(JSON.stringify(value));
    };
    const refuse = (status: number, code: string, message: string) => json(status, { error: { code, message } });

    if (path === "/desktop/authorize") {
      // the person is signed in to the service in their browser and allows the device at once
      const code = token("code");
      codes.set(code, { challenge: url.searchParams.get("code_challenge") ?? "", redirect: url.searchParams.get("redirect_uri") ?? "" });
      const back = new URL(url.searchParams.get("redirect_uri") ?? "");
      back.searchParams.set("code", code);
      back.searchParams.set("state", url.searchParams.get("state") ?? "");
      return response.writeHead(302, { location: back.toString() }).end();
    }
    if (path === "/api/v1/meta") return json(200, { apiVersion: 1, minDesktopVersion: "0.1.0" });
    if (path === "/api/v1/auth/token" && method === "POST") {
      held(TokenRequestSchema, body, "the token request");
      const request = body as { code: string; codeVerifier: string; redirectUri: string };
      const issued = codes.get(request.code);
      codes.delete(request.code);
      if (!issued || issued.challenge !== s256(request.codeVerifier) || issued.redirect !== request.redirectUri) {
        return refuse(400, "invalid_grant", "The code does not match.");
      }
      const pair = tokens.issue();
      issuedRefresh.push(pair.refreshToken);
      const later = (seconds: number) => new Date(Date.now() + seconds * 1000).toISOString();
      const answer = { ...pair, accessTokenExpiresAt: later(3600), refreshTokenExpiresAt: later(86400 * 30), deviceSessionId: "ds-1" };
      return json(200, answer, TokenAnswerSchema);
    }
    if (path === "/api/v1/auth/revoke" && method === "POST") {
      held(RevokeRequestSchema, body, "the revocation");
      revoked.push((body as { refreshToken: string }).refreshToken);
      return response.writeHead(204).end();
    }
    if (!tokens.admits(request)) return refuse(401, "unauthenticated", "Sign in again.");
    if (path === "/api/v1/me") {
      return json(200, { id: "u1", name: "Avery Counsel", email: "avery@example.test", mfaEnabled: true, device: { id: "d1", deviceName: "Test", platform: "mac" } }, MeSchema);
    }
    if (path === "/api/v1/firms") return json(200, firms, FirmChoiceListSchema);
    if (path === "/api/v1/matters") return json(200, { matters: [summary] }, MatterListSchema);
    if (path === "/api/v1/matters/m1") return json(200, matter, MatterDetailSchema);
    if (path === "/api/v1/matters/m1/files-settings") return json(200, settings, FilesSettingsSchema);
    if (path === "/api/v1/matters/m1/evidence") return json(200, { items: [], nextCursor: null, total: 0 }, EvidencePageSchema);
    return refuse(404, "not_found", "Not found.");
  });
  origin = await listen(service);
}

beforeAll(async () => {
  await startService();
  driver = await startDriver(installStandInBrowser());
  session = await newSession(driver.url, program);
  await until("return window.halvanto && window.halvanto.label", "the bridge");
  await session.execute(`localStorage.setItem("hv.server", arguments[0]); localStorage.removeItem("hv.backend"); location.reload(); return null;`, origin);
  await until<string>(`return document.querySelector(".launch .form h1")?.textContent`, "the sign-in screen");
});

afterAll(async () => {
  storedSession.clear(origin);
  await session?.close().catch(() => undefined);
  await stopDriver(driver);
  service?.close();
  rmSync(work, { recursive: true, force: true });
});

test("sign in through the browser, open a case from the service's list, come back and sign out", async () => {
  await click(".launch button", "Sign in with your browser");

  // the launch window lists the service's cases once the browser's answer has been traded
  const name = await until<string>(`return document.querySelector(".case-row:not(.hd) .case-name .name")?.textContent`, "the case list");
  expect(name).toBe("Fictitious v. Example");
  await screenshotDisplay(session, "desktop-sign-in-cases");

  // the browser got the authorize address, with the challenge and the program's own listener
  const [address] = readFileSync(opened, "utf8").trim().split("\n");
  const authorize = new URL(address!);
  expect(`${authorize.origin}${authorize.pathname}`).toBe(`${origin}/desktop/authorize`);
  expect(Object.fromEntries(authorize.searchParams)).toMatchObject({
    response_type: "code",
    client_id: "halvanto-desktop",
    code_challenge_method: "S256",
    redirect_uri: expect.stringMatching(/^http:\/\/127\.0\.0\.1:\d+\/callback$/),
    state: expect.stringMatching(/^[A-Za-z0-9_-]{16,}$/),
  });
  // the code was traded once, with the verifier that matches the challenge (the stand-in checks)
  expect(seen.filter((s) => s.path === "/api/v1/auth/token")).toHaveLength(1);
  expect(issuedRefresh).toHaveLength(1);
  expect(storedSession.get(origin)).toBe(issuedRefresh[0]);

  // a case opens in its own window, reading the matter from the service
  await until<boolean>(
    `const row = document.querySelector(".case-row:not(.hd)");
     if (!row) return null;
     row.dispatchEvent(new MouseEvent("dblclick", { bubbles: true }));
     return true;`,
    "the case row",
  );
  await session.switchTo(await windowOf("case-m1"));
  const tabs = await until<string[]>(
    `const tabs = [...document.querySelectorAll('[role="tab"]')].map((t) => t.textContent);
     return tabs.length ? tabs : null;`,
    "the case window's tabs",
  );
  expect(tabs.length).toBeGreaterThan(0);
  expect(seen.some((s) => s.method === "GET" && s.path === "/api/v1/matters/m1")).toBe(true);
  await screenshotDisplay(session, "desktop-sign-in-case-window");

  // Cases brings the launch window back
  await session.execute(`window.halvanto.service("window", "setFocus"); return null;`);
  await until<boolean>("return document.hasFocus() || null", "the case window's focus");
  xdotool("key", "--clearmodifiers", "ctrl+shift+o");
  await session.switchTo(await windowOf("main"));
  await until<boolean>(`return document.visibilityState === "visible" || null`, "the launch window");

  // signing out revokes the session with the service and forgets the stored token
  await click(".cases .head button", "Sign out");
  await until<string>(`return document.querySelector(".launch .form h1")?.textContent`, "the sign-in screen again");
  expect(revoked).toEqual([issuedRefresh[0]]);
  expect(storedSession.get(origin)).toBeNull();
  expect(breaches).toEqual([]);
});
