import { z } from "zod";
import {
  AnnotationCreateSchema,
  AnnotationSchema,
  EvidenceDetailSchema,
  EvidenceListQuerySchema,
  EvidencePageSchema,
  EvidenceUpdateSchema,
  EvidenceVersionSchema,
  SignificanceUpdateSchema,
} from "../../web/api/evidence";
import {
  AddedFileSchema,
  DriveEvidenceCreateSchema,
  DriveEvidenceCreatedSchema,
  DriveStatusSchema,
  FingerprintMismatchSchema,
  NotifiedCountSchema,
  UploadFieldsSchema,
} from "../../web/api/evidence-files";
import { FilesSettingsSchema, FilesSettingsUpdateSchema } from "../../web/api/matters";
import type { Route } from "./contractRoutes";
import { fakeBridge, type Answer, type FakeBridge, type Recorded } from "./fakeBridge";

// A recorded bridge that holds every live call of the evidence area and the
// firm-drive layer to the contract: each request body (and list query) must
// pass its closed schema, and each answer the test gives must be one the
// service or the native command could give. A call the table does not know
// fails the test, so a new call cannot slip past unchecked.

const emptyBody = z.strictObject({});
const hex64 = z.string().regex(/^[a-f0-9]{64}$/);

const matter = "/api/v1/matters/[^/?]+";
const item = `${matter}/evidence/(?!register)[^/?]+`;

const routes: readonly Route[] = [
  { method: "GET", path: new RegExp(`^${matter}/evidence\\?`), query: EvidenceListQuerySchema, answer: EvidencePageSchema },
  { method: "GET", path: new RegExp(`^${item}$`), answer: EvidenceDetailSchema },
  { method: "PATCH", path: new RegExp(`^${item}$`), body: EvidenceUpdateSchema, answer: EvidenceVersionSchema },
  { method: "POST", path: new RegExp(`^${item}/flag$`), body: SignificanceUpdateSchema, answer: EvidenceVersionSchema },
  { method: "DELETE", path: new RegExp(`^${item}/flag$`), body: emptyBody, answer: EvidenceVersionSchema },
  { method: "POST", path: new RegExp(`^${item}/annotations$`), body: AnnotationCreateSchema, answer: AnnotationSchema },
  { method: "DELETE", path: new RegExp(`^${item}/annotations/[^/?]+$`), body: emptyBody, answer: z.null() },
  { method: "POST", path: new RegExp(`^${matter}/evidence/register$`), body: DriveEvidenceCreateSchema, answer: DriveEvidenceCreatedSchema },
  { method: "POST", path: new RegExp(`^${item}/fingerprint-mismatch$`), body: FingerprintMismatchSchema, answer: z.null() },
  { method: "POST", path: new RegExp(`^${item}/upload-request$`), body: emptyBody, answer: NotifiedCountSchema },
  { method: "GET", path: new RegExp(`^${matter}/files-settings$`), answer: FilesSettingsSchema },
  { method: "PATCH", path: new RegExp(`^${matter}/files-settings$`), body: FilesSettingsUpdateSchema, answer: FilesSettingsSchema },
];

const commandAnswers: Readonly<Record<string, z.ZodType>> = {
  drive_status: DriveStatusSchema,
  drive_allow: z.null(),
  drive_path: z.string().min(1),
  drive_reveal: z.null(),
  drive_read: z.string().nullable(),
  drive_write: z.null(),
  drive_fingerprint: hex64,
  drive_add: AddedFileSchema,
  drive_text: z.string(),
  api_fetch_file: z.string().min(1),
  api_upload: z.unknown(),
};

const uploadArgs = z.strictObject({
  id: z.string().regex(/^up-/),
  matterId: z.string(),
  file: z.string().min(1),
  fields: z.strictObject({ custodian: UploadFieldsSchema.shape.custodian.unwrap().nullable(), source: UploadFieldsSchema.shape.source.unwrap().nullable() }),
});

const violations: string[] = [];

/** The contract breaches seen since the last call, also those the code under test swallowed. */
export function takeViolations(): string[] {
  return violations.splice(0);
}

function breach(text: string): never {
  violations.push(text);
  throw new Error(text);
}

function check(schema: z.ZodType, value: unknown, what: string): void {
  const result = schema.safeParse(value);
  if (!result.success) breach(`${what} breaks the contract: ${JSON.stringify(value)}\n${result.error.message}`);
}

function checkRequest(call: Recorded, known: readonly Route[]): ((answer: unknown) => void) | null {
  if (call.kind === "service") return null;
  if (call.name === "api_request") {
    const { method, path, body } = call.args as { method: string; path: string; body: unknown };
    const route = known.find((r) => r.method === method && r.path.test(path));
    if (!route) breach(`no contract route for ${method} ${path}`);
    if (route.query) check(route.query, Object.fromEntries(new URLSearchParams(path.slice(path.indexOf("?") + 1))), `the query of ${path}`);
    if (route.body) check(route.body, body, `the body of ${method} ${path}`);
    else if (body !== null) breach(`${method} ${path} sends no body`);
    return (answer) => check(route.answer, answer, `the answer to ${method} ${path}`);
  }
  if (call.name === "api_upload") check(uploadArgs, call.args, "the upload's arguments");
  const answer = commandAnswers[call.name];
  if (!answer) return null;
  return (value) => check(answer, value, `the answer of ${call.name}`);
}

function checked(answer: Answer, known: readonly Route[]): Answer {
  return (call) => {
    const checkAnswer = checkRequest(call, known);
    const value = answer(call);
    if (!checkAnswer) return value;
    if (value instanceof Promise) return value.then((v: unknown) => (checkAnswer(v), v));
    checkAnswer(value);
    return value;
  };
}

/**
 * A fake bridge whose live calls are checked against the contract before and
 * after the test's answer; setting `answer` later keeps the checks. Another
 * area's routes may be added to the evidence and firm-drive ones.
 */
export function contractBridge(answer: Answer = () => null, more: readonly Route[] = []): FakeBridge {
  const bridge = fakeBridge();
  const known = [...routes, ...more];
  let current = checked(answer, known);
  Object.defineProperty(bridge, "answer", {
    get: () => current,
    set: (next: Answer) => {
      current = checked(next, known);
    },
  });
  return bridge;
}
