import { afterAll, beforeAll, expect, inject, test } from "vitest";
import { execFileSync } from "node:child_process";
import { createServer, type Server } from "node:http";
import { listen, readBody, serviceTokens, storedSession } from "./support/standIn";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// The session in the real window: a stored refresh token in the test run's real keychain is restored,
// authorized calls and a download go through the native side to a loopback stand-in service, the page
// shows the downloaded image through the local-file scheme, and sign-out forgets it all.

// An 8 x 8 PNG in one colour, made by ImageMagick.
const png = execFileSync("convert", ["-size", "8x8", "xc:#c0392b", "png:-"]);

interface Seen {
  method: string;
  path: string;
  authorization: string;
  admitted: boolean;
  body: string;
}

let service: Server;
let origin = "";
const seen: Seen[] = [];
const tokens = serviceTokens();
const revoked: string[] = [];
let session: Session;

async function startService(): Promise<void> {
  service = createServer(async (request, response) => {
    const body = await readBody(request);
    const path = request.url ?? "";
    seen.push({ method: request.method ?? "", path, authorization: request.headers.authorization ?? "", admitted: tokens.admits(request), body });
    const json = (status: number, value: unknown) => {
      response.writeHead(status, { "content-type": "application/json" }).end(JSON.stringify(value));
    };
    if (path === "/api/v1/meta") return json(200, { apiVersion: 1, minDesktopVersion: "0.1.0" });
    if (path === "/api/v1/auth/refresh") {
      const answer = tokens.refresh(JSON.parse(body).refreshToken);
      return answer ? json(200, answer) : json(401, { error: { code: "invalid_token", message: "No." } });
    }
    if (path === "/api/v1/auth/revoke") {
      revoked.push(JSON.parse(body).refreshToken as string);
      return response.writeHead(204).end();
    }
    if (!tokens.admits(request)) {
      return json(401, { error: { code: "unauthorized", message: "The access token is not valid." } });
    }
    if (path === "/api/v1/matters") return json(200, { matters: [{ id: "m1", name: "Fictitious v. Example" }] });
    if (path === "/api/v1/files/seal.png") return response.writeHead(200, { "content-type": "image/png" }).end(png);
    return json(404, { error: { code: "missing", message: "Nothing here." } });
  });
  origin = await listen(service);
}

const storedToken = () => storedSession.get(origin);

/** Calls a command through the page's bridge and gives the outcome as data. */
function invoke(command: string, args: Record<string, unknown> = {}) {
  return session.executeAsync<{ ok: boolean; value?: unknown; error?: unknown }>(
    `const done = arguments[arguments.length - 1];
     window.halvanto.invoke(arguments[0], arguments[1]).then(
       (value) => done({ ok: true, value: value ?? null }), (error) => done({ ok: false, error }));`,
    command,
    args,
  );
}

beforeAll(async () => {
  await startService();
  const first = tokens.first();
  storedSession.put(origin, first);
  session = await newSession(inject("driverUrl"), inject("programPath"));
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "the bridge");
});

afterAll(async () => {
  await session?.close();
  storedSession.clear(origin);
  await new Promise((done) => service.close(done));
});

test("restore, authorized calls, a download shown in the page, and sign-out", async () => {
  expect(await invoke("api_meta", { server: origin })).toEqual({ ok: true, value: { apiVersion: 1, minDesktopVersion: "0.1.0" } });
  expect(seen.at(-1)?.authorization).toBe("");

  const stored = storedToken();
  expect(await invoke("auth_restore", { server: `  ${origin}/launch  ` })).toEqual({ ok: true, value: true });
  expect(storedToken()).not.toBe(stored);
  expect(await invoke("api_request", { method: "get", path: "/api/v1/matters", body: null })).toEqual({
    ok: true,
    value: { matters: [{ id: "m1", name: "Fictitious v. Example" }] },
  });
  expect(seen.at(-1)!.admitted).toBe(true);

  const fetched = await invoke("api_fetch_file", { path: "/api/v1/files/seal.png" });
  expect(fetched.ok).toBe(true);
  expect(fetched.value).toMatch(/\/halvanto-\d+\/[A-Za-z0-9_-]{16}\.png$/);
  const width = await session.executeAsync<number>(
    `const done = arguments[arguments.length - 1];
     const image = document.createElement("img");
     image.setAttribute("style", "position:fixed;top:160px;left:24px;width:96px !important;height:96px !important;" +
       "image-rendering:pixelated;border:1px solid #1b2733");
     image.onload = () => done(image.naturalWidth);
     image.onerror = () => done(-1);
     image.src = "asset://localhost/" + encodeURIComponent(arguments[0]);
     document.body.appendChild(image);`,
    fetched.value,
  );
  expect(width).toBe(8);
  await screenshotDisplay(session, "desktop-session-download");

  expect(await invoke("api_request", { method: "GET", path: "/api/v1/../auth/revoke" })).toEqual({
    ok: false,
    error: { status: 0, code: "bad_path", message: "Only Desktop API paths are allowed." },
  });
  expect(await invoke("open_web", { path: "//evil.example/" })).toEqual({ ok: false, error: "Only Brivan QOR pages can be opened." });

  const held = storedToken();
  expect(await invoke("auth_sign_out")).toEqual({ ok: true, value: null });
  expect(revoked).toEqual([held]);
  expect(storedToken()).toBeNull();
  expect(await invoke("api_request", { method: "GET", path: "/api/v1/matters" })).toEqual({
    ok: false,
    error: { status: 401, code: "signed_out", message: "Signed out." },
  });
  expect(await invoke("auth_restore", { server: origin })).toEqual({ ok: true, value: false });
});
