import { afterAll, beforeAll, describe, expect, inject, test } from "vitest";
import { createHash, randomBytes } from "node:crypto";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { createServer, type Server } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import type { z } from "zod";
import { UploadFieldsSchema, UploadResultSchema, UploadStartAnswerSchema, UploadStartSchema } from "../../web/api/evidence-files";
import { StreamEndSchema, StreamErrorSchema, StreamEventSchema, UploadProgressSchema } from "../../web/api/transfer-events";
import { deadlines, quietSpell } from "../deadlines";
import { contractCheck, listen, readBytes, serviceTokens, storedSession } from "./support/standIn";
import { newSession, screenshotDisplay, waitFor, type Session } from "./webdriver";

// The transfers in the real window: the page calls api_upload, api_stream and api_multipart through
// the bridge against a loopback stand-in for the service and hears the "upload" and "stream" events
// of its own ids while the calls run. The upload meets a busy answer on its second chunk; the stream
// holds its answer open after the first event, frames a block with CRLF and splits a character
// between two writes; the form upload's body is compared byte for byte.

const work = mkdtempSync(join(tmpdir(), "hv-transfers-"));
const evidence = join(work, "Lieferschein März.pdf");
const evidenceBytes = randomBytes(5_000_000);
const pleading = join(work, 'Complaint "final".PDF');
const pleadingBytes = Buffer.concat([Buffer.from("%PDF-1.7\r\n"), randomBytes(3000), Buffer.from("\r\n--not-a-boundary--\r\n")]);
const sha256 = (bytes: Buffer) => createHash("sha256").update(bytes).digest("hex");

let session: Session;
let service: Server;
let origin = "";

// ---- the stand-in service --------------------------------------------------------------------

const tokens = serviceTokens();
const { breaches, held } = contractCheck();
interface Upload {
  filename: string;
  size: number;
  sha256: string;
  bytes: Buffer;
}
const uploads = new Map<string, Upload>();
const chunks: [number, number][] = [];
let busyOnce = true;
let completed: { fields: unknown; sha256: string } | undefined;
let streamRequest: { accept: string | undefined; body: unknown } | undefined;
let releaseStream = () => {};
const streamHeld = new Promise<void>((done) => (releaseStream = done));
let form: { contentType: string; body: Buffer } | undefined;
const pause = (ms: number) => new Promise((done) => setTimeout(done, ms));

async function startService(): Promise<void> {
  service = createServer(async (request, response) => {
    const bytes = await readBytes(request);
    const url = new URL(request.url ?? "", "http://stand-in");
    const path = url.pathname;
    const method = request.method ?? "";
    const body = () => JSON.parse(bytes.toString()) as unknown;
    const json = (status: number, value: unknown, schema?: z.ZodType) => {
      if (schema) held(schema, value, `the answer to ${method} ${path}`);
      response.writeHead(status, { "content-type": "application/json" }).end(JSON.stringify(value));
    };
    const refuse = (status: number, code: string, message: string) => json(status, { error: { code, message } });

    if (path === "/api/v1/auth/refresh") {
      const answer = tokens.refresh((body() as { refreshToken?: unknown }).refreshToken);
      return answer ? json(200, answer) : refuse(401, "invalid_grant", "No.");
    }
    if (!tokens.admits(request)) return refuse(401, "unauthenticated", "Sign in again.");

    if (path === "/api/v1/matters/m1/uploads" && method === "POST") {
      const start = body() as Upload;
      held(UploadStartSchema, start, "the upload's start");
      const uploadId = `u-${uploads.size + 1}`;
      uploads.set(uploadId, { filename: start.filename, size: start.size, sha256: start.sha256, bytes: Buffer.alloc(0) });
      return json(201, { uploadId, received: 0, size: start.size }, UploadStartAnswerSchema);
    }
    const step = /^\/api\/v1\/matters\/m1\/uploads\/([^/]+)(\/complete)?$/.exec(path);
    const upload = step ? uploads.get(step[1]!) : undefined;
    if (upload && method === "PUT") {
      const offset = Number(url.searchParams.get("offset"));
      chunks.push([offset, bytes.length]);
      if (request.headers["content-type"] !== "application/octet-stream") return refuse(415, "unsupported", "Send bytes.");
      if (offset > 0 && busyOnce) {
        busyOnce = false;
        return refuse(503, "unavailable", "Busy.");
      }
      if (offset !== upload.bytes.length) return json(409, { error: { code: "conflict", message: "Elsewhere." }, current: { received: upload.bytes.length } });
      upload.bytes = Buffer.concat([upload.bytes, bytes]);
      return json(200, { received: upload.bytes.length });
    }
    if (upload && method === "GET" && !step![2]) return json(200, { received: upload.bytes.length });
    if (upload && method === "POST" && step![2]) {
      const fields = body();
      held(UploadFieldsSchema, fields, "the upload's fields");
      completed = { fields, sha256: sha256(upload.bytes) };
      if (completed.sha256 !== upload.sha256) return refuse(422, "checksum", "The bytes do not match.");
      return json(200, { id: "ev-9", code: "MSC-100009", title: upload.filename, duplicateOf: null, reReadAs: null }, UploadResultSchema);
    }

    if (path === "/api/v1/streams/ask" && method === "POST") {
      streamRequest = { accept: request.headers.accept, body: body() };
      response.writeHead(200, { "content-type": "text/event-stream" });
      response.write('event: status\ndata: {"step":"reading"}\n\n');
      // the page must hear the first event while the answer is still open
      await streamHeld;
      const answer = Buffer.from('event: answer\r\ndata: {"text":"Café au lait"}\r\n\r\n');
      const inside = answer.indexOf(0xc3) + 1; // between the two bytes of "é"
      response.write(answer.subarray(0, inside));
      await pause(100);
      response.write(answer.subarray(inside));
      await pause(100);
      response.end("data: plain words\n\ndata: never finished");
      return;
    }
    if (path === "/api/v1/streams/broken" && method === "POST") return refuse(500, "internal", "The assistant is down.");

    if (path === "/api/v1/firms/f1/caption" && method === "POST") {
      form = { contentType: request.headers["content-type"] ?? "", body: bytes };
      return json(200, { court: "Superior Court of Example County" });
    }
    return refuse(404, "not_found", "Not found.");
  });
  origin = await listen(service);
}

// ---- the page --------------------------------------------------------------------------------

interface Heard {
  name: string;
  payload: { id: string; [key: string]: unknown };
}
interface Run {
  outcome: { ok: boolean; value?: unknown; error?: unknown } | null;
  /** How many events of the call's id the page had heard when the call settled. */
  heardBefore: number | null;
}

/** Starts a command in the page; the page keeps its outcome under `key`. */
const start = (key: string, command: string, args: Record<string, unknown>) =>
  session.execute(
    `const [key, command, args] = arguments;
     const run = (window.__runs[key] = { outcome: null, heardBefore: null });
     const settle = (outcome) => {
       run.heardBefore = window.__heard.filter((h) => h.payload.id === args.id).length;
       run.outcome = outcome;
     };
     window.halvanto.invoke(command, args).then(
       (value) => settle({ ok: true, value: value ?? null }), (error) => settle({ ok: false, error }));
     return null;`,
    key,
    command,
    args,
  );

const runOf = (key: string) => session.execute<Run>("return window.__runs[arguments[0]]", key);
const settled = (key: string) =>
  waitFor(
    async () => {
      const run = await runOf(key);
      return run.outcome ? run : undefined;
    },
    `the end of ${key}`,
    deadlines.slowWork,
  );
/** What the page heard for an id, with each event held to its schema. */
async function heardFor(id: string, name: string, schema: z.ZodType): Promise<unknown[]> {
  const all = await session.execute<Heard[]>("return window.__heard");
  const own = all.filter((h) => h.payload.id === id);
  for (const h of own) expect(h.name).toBe(name);
  own.forEach((h, i) => held(schema, h.payload, `${name} event ${i} of ${id}`));
  return own.map((h) => h.payload);
}

beforeAll(async () => {
  writeFileSync(evidence, evidenceBytes);
  writeFileSync(pleading, pleadingBytes);
  await startService();
  storedSession.put(origin, tokens.first());
  session = await newSession(inject("driverUrl"), inject("programPath"));
  await waitFor(() => session.execute<string | undefined>("return window.halvanto && window.halvanto.label"), "the bridge");
  // The page listens before any call, as the pages do, and keeps every event it hears.
  await session.execute(`window.__heard = []; window.__runs = {};
    for (const name of ["upload", "stream"]) window.halvanto.listen(name, (payload) => window.__heard.push({ name, payload }));
    return null;`);
  await start("restore", "auth_restore", { server: origin });
  expect((await settled("restore")).outcome).toEqual({ ok: true, value: true });
});

afterAll(async () => {
  await session?.close();
  storedSession.clear(origin);
  await new Promise((done) => service?.close(done));
  rmSync(work, { recursive: true, force: true });
});

describe("transfers in the real window", () => {
  test("an upload reports its stages to the page, waits out a busy answer, and the service holds the file's bytes", async () => {
    const id = "up-1700000000000-k2-0";
    await start(id, "api_upload", { id, matterId: "m1", file: evidence, fields: { custodian: "Dock office", source: null } });
    const run = await settled(id);
    expect(run.outcome).toEqual({
      ok: true,
      value: { id: "ev-9", code: "MSC-100009", title: "Lieferschein März.pdf", duplicateOf: null, reReadAs: null },
    });
    const total = evidenceBytes.length;
    const stages: [string, number][] = [
      ["hashing", 0],
      ["sending", 0],
      ["sending", 4_194_304],
      ["waiting", 4_194_304],
      ["sending", 4_194_304],
      ["finishing", total],
      ["done", total],
    ];
    expect(await heardFor(id, "upload", UploadProgressSchema)).toEqual(stages.map(([stage, sent]) => ({ id, stage, sent, total })));
    // "done" comes before the call's own answer
    expect(run.heardBefore).toBe(stages.length);
    expect(chunks).toEqual([
      [0, 4_194_304],
      [4_194_304, 805_696],
      [4_194_304, 805_696],
    ]);
    expect(completed).toEqual({ fields: { custodian: "Dock office" }, sha256: sha256(evidenceBytes) });
  });

  test("a streamed answer's events reach the page while the answer is still coming, then its end", async () => {
    const id = "ask-1700000000000-k3-0";
    await start(id, "api_stream", { id, path: "/api/v1/streams/ask", body: { question: "When was it delivered?" } });
    const status = { id, event: "status", data: { step: "reading" } };
    await waitFor(async () => ((await heardFor(id, "stream", StreamEventSchema)).length ? true : undefined), "the first event");
    expect((await runOf(id)).outcome).toBeNull();
    expect(await heardFor(id, "stream", StreamEventSchema)).toEqual([status]);
    releaseStream();

    const run = await settled(id);
    expect(run.outcome).toEqual({ ok: true, value: null });
    const events = await heardFor(id, "stream", StreamEventSchema);
    expect(events).toEqual([
      status,
      { id, event: "answer", data: { text: "Café au lait" } },
      { id, event: "message", data: "plain words" },
      { id, event: "end", data: null },
    ]);
    held(StreamEndSchema, events.at(-1), "the stream's last event");
    expect(run.heardBefore).toBe(events.length);
    expect(streamRequest).toEqual({ accept: "text/event-stream", body: { question: "When was it delivered?" } });
  });

  test("an error answer reaches the page as one error event, and the call fails with the service's error", async () => {
    const id = "ask-1700000000000-k4-1";
    await start(id, "api_stream", { id, path: "/api/v1/streams/broken", body: null });
    const run = await settled(id);
    expect(run.outcome).toEqual({ ok: false, error: { status: 500, code: "internal", message: "The assistant is down." } });
    await quietSpell();
    const events = await heardFor(id, "stream", StreamErrorSchema);
    expect(events).toEqual([{ id, event: "error", data: { error: "The assistant is down." } }]);
    expect(run.heardBefore).toBe(1);
  });

  test("a form upload sends the file as its one part, byte for byte", async () => {
    await start("form", "api_multipart", { path: "/api/v1/firms/f1/caption", file: pleading, field: "file" });
    expect((await settled("form")).outcome).toEqual({ ok: true, value: { court: "Superior Court of Example County" } });
    const boundary = /^multipart\/form-data; boundary=(----Halvanto[0-9a-f]{32})$/.exec(form?.contentType ?? "")?.[1];
    expect(boundary, form?.contentType).toBeDefined();
    const expected = Buffer.concat([
      Buffer.from(`--${boundary}\r\nContent-Disposition: form-data; name="file"; filename="Complaint _final_.PDF"\r\n`),
      Buffer.from("Content-Type: application/pdf\r\n\r\n"),
      pleadingBytes,
      Buffer.from(`\r\n--${boundary}--\r\n`),
    ]);
    expect(form?.body.toString("latin1")).toBe(expected.toString("latin1"));
  });

  test("every request and answer held to the contract, and what the page heard", async () => {
    expect(breaches).toEqual([]);
    // Every event's members arrive in their listed order.
    const order: Record<string, string[]> = { upload: ["id", "stage", "sent", "total"], stream: ["id", "event", "data"] };
    const keys = await session.execute<[string, string[]][]>("return window.__heard.map((h) => [h.name, Object.keys(h.payload)])");
    expect(keys.length).toBeGreaterThan(0);
    for (const [name, members] of keys) expect({ name, members }).toEqual({ name, members: order[name] });
    // The events as the page holds them, shown in the window to look at.
    await session.execute(`const pre = document.createElement("pre");
      pre.setAttribute("style", "position:fixed;inset:12px;margin:0;padding:12px;z-index:9999;overflow:hidden;" +
        "background:#fff;color:#111;font:12px monospace;border:1px solid #888");
      pre.textContent = window.__heard.map((h) => h.name + " " + JSON.stringify(h.payload)).join("\\n");
      document.body.appendChild(pre);
      return null;`);
    await screenshotDisplay(session, "desktop-transfers-events");
  });
});
