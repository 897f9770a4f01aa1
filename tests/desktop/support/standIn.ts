import { execFileSync, spawnSync } from "node:child_process";
import { randomBytes } from "node:crypto";
import { createServer, type IncomingMessage, type Server, type ServerResponse } from "node:http";
import type { z } from "zod";
import { capabilities } from "../../../web/api/enums";
import { MatterDetailSchema, MatterListSchema, type MatterDetail, type MatterSummary } from "../../../web/api/matters";
import { MeSchema } from "../../../web/api/session";

// What the desktop tests' loopback stand-ins for the service share: tokens, bodies, the contract
// check of every request and answer, the session stored in the test run's real keychain, and a
// fictitious matter.

/** The keychain's service name for the program's sessions. */
const identifier = "com.brivan.qor.desktop";

/** A token as the service hands them out: a prefix and random text. */
export const token = (prefix: string): string => `${prefix}.${randomBytes(18).toString("base64url")}`;

/** A request's body as it came, byte for byte. */
export const readBytes = (request: IncomingMessage): Promise<Buffer> =>
  new Promise<Buffer>((done) => {
    const chunks: Buffer[] = [];
    request.on("data", (chunk: Buffer) => chunks.push(chunk));
    request.on("end", () => done(Buffer.concat(chunks)));
  });

/** A request's body as text, decoded whole (a character may be split between two reads). */
export const readBody = (request: IncomingMessage): Promise<string> => readBytes(request).then((bytes) => bytes.toString());

/**
 * The service's side of the session: refresh tokens that are good once and rotate, and the access
 * tokens they gave.
 */
export function serviceTokens() {
  const refreshTokens = new Set<string>();
  const accessTokens = new Set<string>();
  return {
    /** A refresh token as an earlier sign-in on this computer would have left it. */
    first(): string {
      const refresh = token("rt");
      refreshTokens.add(refresh);
      return refresh;
    },
    /** A new pair of live tokens, as a sign-in or a refresh hands them out. */
    issue() {
      const accessToken = token("at");
      const refreshToken = token("rt");
      accessTokens.add(accessToken);
      refreshTokens.add(refreshToken);
      return { tokenType: "Bearer" as const, accessToken, expiresIn: 3600, refreshToken };
    },
    /** The token answer for a presented refresh token; null when it is not live. */
    refresh(presented: unknown) {
      if (typeof presented !== "string" || !refreshTokens.delete(presented)) return null;
      return this.issue();
    },
    /** Whether a request's authorization header carries a live access token. */
    admits: (request: IncomingMessage): boolean => accessTokens.has((request.headers.authorization ?? "").replace(/^Bearer /, "")),
  };
}

export type ServiceTokens = ReturnType<typeof serviceTokens>;

/** Starts the server on a loopback port the system chooses and answers its origin. */
export async function listen(server: Server): Promise<string> {
  await new Promise<void>((done) => server.listen(0, "127.0.0.1", done));
  const address = server.address();
  return `http://127.0.0.1:${typeof address === "object" && address ? address.port : 0}`;
}

/** Collects every value that breaks its schema; a test ends by expecting `breaches` to be empty. */
export function contractCheck() {
  const breaches: string[] = [];
  return {
    breaches,
    held(schema: z.ZodType, value: unknown, what: string): void {
      const result = schema.safeParse(value);
      if (!result.success) breaches.push(`${what}: ${JSON.stringify(value)} ${result.error.message}`);
    },
  };
}

/** The session the program keeps for a service, in the test run's keychain. */
export const storedSession = {
  // Stored under the schema name the program's own items carry: its search names the schema, and
  // GNOME Keyring matches items stored without one only now and then.
  put: (origin: string, refreshToken: string): void => {
    execFileSync("secret-tool", ["store", "--label=Brivan QOR (test)", "xdg:schema", "org.freedesktop.Secret.Generic", "service", identifier, "account", origin], {
      input: refreshToken,
    });
  },
  /** The stored refresh token, or null when there is none. */
  get: (origin: string): string | null => {
    const found = spawnSync("secret-tool", ["lookup", "service", identifier, "account", origin], { encoding: "utf8" });
    return found.status === 0 ? found.stdout : null;
  },
  clear: (origin: string): void => {
    spawnSync("secret-tool", ["clear", "service", identifier, "account", origin]);
  },
};

/** A matter the user leads, with every capability and nothing held back. */
export const fictitiousMatter = (over: Partial<MatterDetail> = {}): MatterDetail => ({
  id: "m1",
  name: "Fictitious v. Example",
  caption: "Fictitious Co. v. Example LLC",
  court: null,
  caseNumber: null,
  practiceArea: "LITIGATION",
  role: "LEAD_ATTORNEY",
  closedAt: null,
  firm: { id: "f1", name: "Example Firm" },
  description: null,
  filedAt: null,
  judge: null,
  capabilities: [...capabilities],
  standing: { firm: "ok", readOnlyUntil: null, suspended: false, closed: false, moduleHeld: true },
  badges: { evidence: 0, unresolved: 0, gaps: 0, affidavits: 0, review: 0, tasks: 0, deadlines: 0 },
  ...over,
});

/** The matter as the case list shows it. */
export const summaryOf = ({ id, name, caption, court, caseNumber, practiceArea, role, closedAt, firm }: MatterDetail): MatterSummary => ({
  id,
  name,
  caption,
  court,
  caseNumber,
  practiceArea,
  role,
  closedAt,
  firm,
});

type Reply = (status: number, answer: unknown, schema?: z.ZodType) => void;

/**
 * The requests every signed-in case window makes of a stand-in: the token refresh, the check of the
 * access token, the user, the matter list and each matter. Answers one of them (true) or leaves the
 * request to the test's own routes (false).
 */
export function answerSessionRoutes(
  tokens: ServiceTokens,
  matters: MatterDetail | readonly MatterDetail[],
  request: IncomingMessage,
  path: string,
  body: unknown,
  json: Reply,
): boolean {
  const all: readonly MatterDetail[] = Array.isArray(matters) ? matters : [matters];
  const refuse = (status: number, code: string, message: string) => json(status, { error: { code, message } });
  if (path === "/api/v1/auth/refresh") {
    const answer = tokens.refresh((body as { refreshToken: string }).refreshToken);
    if (answer) json(200, answer);
    else refuse(401, "invalid_grant", "No.");
  } else if (!tokens.admits(request)) refuse(401, "unauthenticated", "Sign in again.");
  else if (path === "/api/v1/me") {
    json(200, { id: "u1", name: "Avery Counsel", email: "avery@example.test", mfaEnabled: true, device: { id: "d1", deviceName: "Test", platform: "mac" } }, MeSchema);
  } else if (path === "/api/v1/matters") json(200, { matters: all.map(summaryOf) }, MatterListSchema);
  else {
    const matter = all.find((m) => path === `/api/v1/matters/${m.id}`);
    if (!matter) return false;
    json(200, matter, MatterDetailSchema);
  }
  return true;
}

/** A request as a recording stand-in logs it. */
export interface SeenRequest {
  method: string;
  /** The path, with its query when the stand-in logs queries. */
  path: string;
  /** The body when it came as JSON, else null. */
  body: unknown;
}

/** One request to a recording stand-in, read whole, with the replies that answer it. */
export interface StandInCall extends Omit<SeenRequest, "path"> {
  /** The URL's path, without its query. */
  path: string;
  request: IncomingMessage;
  response: ServerResponse;
  url: URL;
  /** The body's bytes as they came. */
  raw: Buffer;
  /** Answers JSON, held to the schema when one is given. */
  json: Reply;
  refuse: (status: number, code: string, message: string) => void;
  /** Answers 204 with no body. */
  noContent: () => void;
}

export interface StandInOptions {
  /** Log each request's path with its query, for tests that check what a request asked for. */
  query?: boolean;
}

/**
 * A stand-in for the service that logs every request in `seen`, holds each answer given with a schema
 * to it (`breaches` lists what broke one), keeps the service's tokens, and leaves every request to
 * `route`. Start it with `listen(server)` (or `startLiveProgram`).
 */
export function recordingStandIn(route: (call: StandInCall) => unknown, { query = false }: StandInOptions = {}) {
  const seen: SeenRequest[] = [];
  const contract = contractCheck();
  const server = createServer(async (request, response) => {
    const raw = await readBytes(request);
    const url = new URL(request.url ?? "", "http://stand-in");
    const method = request.method ?? "";
    const path = url.pathname;
    const logged = query ? path + url.search : path;
    const body: unknown = request.headers["content-type"] === "application/json" && raw.length > 0 ? JSON.parse(raw.toString()) : null;
    seen.push({ method, path: logged, body });
    const json: Reply = (status, answer, schema) => {
      if (schema) contract.held(schema, answer, `the answer to ${method} ${logged}`);
      response.writeHead(status, { "content-type": "application/json" }).end(JSON.stringify(answer));
    };
    const refuse = (status: number, code: string, message: string) => json(status, { error: { code, message } });
    const noContent = () => void response.writeHead(204).end();
    await route({ request, response, method, path, url, raw, body, json, refuse, noContent });
  });
  return { server, seen, tokens: serviceTokens(), ...contract };
}
