import { afterAll, beforeAll, describe, expect, test } from "vitest";
import type { ServerResponse } from "node:http";
import { z } from "zod";
import { AssistantAnswerSchema, AssistantProgressSchema, AssistantRequestSchema, type AssistantAnswer } from "../../web/api/assistant";
import { EvidencePageSchema } from "../../web/api/evidence";
import { FilesSettingsSchema } from "../../web/api/matters";
import { sampleAnswerFor } from "../../web/api/sample/assistant";
import { deadlines, waitFor as waitUntil } from "../deadlines";
import type { Driver } from "./driver";
import { closeLiveCase, restoreLiveSession, startLiveProgram } from "./support/liveCase";
import { pageActions } from "./support/pages";
import { answerSessionRoutes, fictitiousMatter, recordingStandIn, type StandInCall } from "./support/standIn";
import { screenshotDisplay, type Session } from "./webdriver";

// The assistant panel in the program's case windows, through the real api_stream, against a loopback
// stand-in that streams its answers as server-sent events: the answer shows while it streams, a
// stream cut short, an error event and a refused request each say so, and two windows asking at the
// same moment each get only their own answer. Every question and every streamed value is held to
// the contract.

let driver: Driver;
let session: Session;
const { value, until, click, type, openCase } = pageActions(() => session);
let origin = "";

const first = fictitiousMatter();
const second = fictitiousMatter({ id: "m2", name: "Second v. Example", caption: "Second Co. v. Example LLC" });

/** Streams wait here until the test lets them go on. */
const gates: { question: string; open: () => void }[] = [];
const gate = (question: string) => new Promise<void>((open) => gates.push({ question, open }));
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

/** The answer to a question, told apart by what the record lacks. */
const answerTo = (question: string): AssistantAnswer => ({ ...sampleAnswerFor("What is our best point?"), missing: `Asked: ${question}` });

function send(response: ServerResponse, event: string, data: unknown, schema?: z.ZodType) {
  if (schema) held(schema, data, `the ${event} event`);
  response.write(`event: ${event}\ndata: ${JSON.stringify(data)}\n\n`);
}

async function stream(response: ServerResponse, question: string) {
  if (question.includes("refuse")) {
    response.writeHead(500, { "content-type": "application/json" }).end(JSON.stringify({ error: { code: "internal", message: "The assistant is down." } }));
    return;
  }
  response.writeHead(200, { "content-type": "text/event-stream" });
  send(response, "status", { type: "status", stage: "searching" }, AssistantProgressSchema);
  if (question.includes("cut")) return void response.end();
  if (question.includes("busy")) {
    send(response, "error", { error: "The assistant is busy right now." });
    return void response.end();
  }
  await pause(100);
  send(response, "draft", { type: "draft", texts: ["Meridian's strongest point is that Castellan (E:cfl00"] }, AssistantProgressSchema);
  await gate(question);
  send(response, "answer", answerTo(question), AssistantAnswerSchema);
  response.end();
}

/** The service's side: the session, both matters' evidence and file settings, and the assistant's streamed answers. */
async function route({ request, response, method, path, body, json, refuse }: StandInCall): Promise<void> {
  if (answerSessionRoutes(tokens, [first, second], request, path, body, json)) return;
  const matter = [first, second].find((m) => path.startsWith(`/api/v1/matters/${m.id}/`));
  if (!matter) return refuse(404, "not_found", "Not found.");
  const rest = path.slice(`/api/v1/matters/${matter.id}`.length);
  if (rest === "/assistant" && method === "POST") {
    held(AssistantRequestSchema, body, "the question");
    return stream(response, (body as { question: string }).question);
  }
  if (rest === "/evidence") return json(200, { items: [], nextCursor: null, total: 0 }, EvidencePageSchema);
  if (rest === "/files-settings") {
    return json(200, { allowFirmDrive: false, defaultFileLocation: "HALVANTO", composerDraftLocation: "HALVANTO", aiOnLocalFiles: false, fingerprintCheck: "OPEN", shareLabel: null }, FilesSettingsSchema);
  }
  return refuse(404, "not_found", "Not found.");
}

const standIn = recordingStandIn(route);
const { server: service, breaches, held, tokens } = standIn;

const count = (selector: string) => value<number>(`return document.querySelectorAll(arguments[0]).length`, selector);
const texts = (selector: string) => value<string[]>(`return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent)`, selector);

async function ask(question: string) {
  await type(".ai-compose textarea", question);
  await click(".ai-compose button", "Ask");
}

const turns = () => count(".ai-turn").then((n) => n ?? 0);
const errors = () => texts(".ai-err").then((t) => t ?? []);
const waitFor = (body: string, what: string, ...args: unknown[]) => until<boolean>(body, what, ...args);
const openGate = (question: string) => gates.find((g) => g.question === question)?.open();

beforeAll(async () => {
  ({ origin, driver, session } = await startLiveProgram(standIn));
  expect(await restoreLiveSession(session, origin)).toBe(true);
});

afterAll(async () => {
  for (const g of gates) g.open();
  await closeLiveCase({ session, driver, service, origin });
});

describe("the assistant in the program's case window, through api_stream", () => {
  let firstWindow = "";

  test("the answer shows while it streams: progress and the draft, then the answer", async () => {
    firstWindow = await openCase(first.id, first.name);
    await click(".titlebar button", "Ask AI");
    await waitFor(`return document.querySelector(".ai-empty")?.textContent === "Ask about this case" || null`, "the panel");
    await ask("What is our best point?");
    await waitFor(`return document.querySelector(".ai-draft p")?.textContent.includes("Castellan") || null`, "the draft");
    expect(await value<string>(`return document.querySelector(".ai-draft p").textContent`)).toBe("Meridian's strongest point is that Castellan");
    expect(await value<string>(`return document.querySelector(".ai-progress").textContent`)).toBe("Writing…");
    expect(await turns()).toBe(0);
    await screenshotDisplay(session, "desktop-assistant-streaming");
    openGate("What is our best point?");
    await waitFor(`return document.querySelectorAll(".ai-turn").length === 1 || null`, "the answer");
    expect(await texts(".ai-seg h4")).toEqual(["Answer", "What supports it", "What cuts against it"]);
    expect(await texts(".ai-missing")).toEqual(["Asked: What is our best point?"]);
    expect(await errors()).toEqual([]);
    await screenshotDisplay(session, "desktop-assistant-answer");
  });

  test.each([
    ["a stream that ends without an answer", "Why was it cut?", "The answer was cut off."],
    ["an error event", "Are you busy?", "The assistant is busy right now."],
    ["a request the service refuses", "Please refuse this", "The assistant is down."],
  ])("%s shows its message", async (_, question, message) => {
    await session.switchTo(firstWindow);
    const before = (await errors()).length;
    await ask(question);
    await waitFor(`return document.querySelectorAll(".ai-err").length > arguments[0] || null`, "the error", before);
    expect((await errors()).at(-1)).toBe(message);
    await waitFor(`return !document.querySelector(".ai-progress") || null`, "the end of busy");
  });

  test("two windows asking at the same moment each get only their own answer", async () => {
    await session.switchTo(firstWindow);
    const answersBefore = await turns();
    await ask("First window's question");
    const secondWindow = await openCase(second.id, second.name);
    await click(".titlebar button", "Ask AI");
    await waitFor(`return document.querySelector(".ai-empty") ? true : null`, "the second panel");
    await ask("Second window's question");
    await waitFor(`return document.querySelector(".ai-draft p") ? true : null`, "the second draft");
    await waitUntil(() => gates.filter((g) => g.question.includes("window's")).length === 2 || undefined, "both questions at the stand-in", { within: deadlines.working });
    openGate("Second window's question");
    openGate("First window's question");
    await waitFor(`return document.querySelectorAll(".ai-turn").length === 1 || null`, "the second answer");
    expect(await texts(".ai-missing")).toEqual(["Asked: Second window's question"]);
    await session.switchTo(firstWindow);
    await waitFor(`return document.querySelectorAll(".ai-turn").length === arguments[0] || null`, "the first answer", answersBefore + 1);
    expect((await texts(".ai-missing"))?.at(-1)).toBe("Asked: First window's question");
    expect(await errors()).toEqual(["The answer was cut off.", "The assistant is busy right now.", "The assistant is down."]);
    await session.switchTo(secondWindow);
    expect(await errors()).toEqual([]);
  });

  test("every question and every streamed value held to the contract", () => {
    expect(breaches).toEqual([]);
  });
});
