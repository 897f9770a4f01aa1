import { describe, expect, test } from "vitest";
import { StreamEndSchema, StreamErrorSchema, StreamEventSchema, UploadProgressSchema } from "./transfer-events";

const ok = (schema: { safeParse(value: unknown): { success: boolean } }, value: unknown) => schema.safeParse(value).success;

describe("the transfers' events", () => {
  test.each([
    [{ id: "up-1", stage: "hashing", sent: 0, total: 22 }, true],
    [{ id: "up-1", stage: "done", sent: 104_857_600, total: 104_857_600 }, true],
    [{ id: "up-1", stage: "uploading", sent: 0, total: 22 }, false],
    [{ id: "up-1", stage: "sending", sent: 23, total: 22 }, false],
    [{ id: "up-1", stage: "sending", sent: -1, total: 22 }, false],
    [{ id: "up-1", stage: "sending", sent: 0.5, total: 22 }, false],
    [{ id: "up-1", stage: "sending", sent: 0, total: 22, extra: 1 }, false],
  ])("upload %j: %s", (progress, valid) => {
    expect(ok(UploadProgressSchema, progress)).toBe(valid);
  });

  test("a stream's data is any JSON; the client's own end and error events have their fixed shapes", () => {
    for (const data of [{ text: "Hi" }, "word", 42, null, [1, "a"]]) expect(ok(StreamEventSchema, { id: "ask-1", event: "message", data })).toBe(true);
    expect(ok(StreamEventSchema, { id: "ask-1", event: "message" })).toBe(false);
    expect(ok(StreamEndSchema, { id: "ask-1", event: "end", data: null })).toBe(true);
    expect(ok(StreamEndSchema, { id: "ask-1", event: "end", data: "" })).toBe(false);
    expect(ok(StreamErrorSchema, { id: "ask-1", event: "error", data: { error: "The assistant is down." } })).toBe(true);
    expect(ok(StreamErrorSchema, { id: "ask-1", event: "error", data: "The assistant is down." })).toBe(false);
  });
});
