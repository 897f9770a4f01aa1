import { z } from "zod";
import { integer } from "./common";

// What the native transfers tell every window while they run: an upload's stages ("upload" events)
// and the events of a streamed answer ("stream" events). Each carries the id its caller chose, and a
// listener keeps only the events of its own id.

export const uploadStages = ["hashing", "sending", "waiting", "finishing", "done"] as const;

/** An "upload" event: `sent` is what the service holds so far, `total` the file's size. */
export const UploadProgressSchema = z
  .strictObject({ id: z.string(), stage: z.enum(uploadStages), sent: integer().min(0), total: integer().min(0) })
  .refine((progress) => progress.sent <= progress.total, { message: "sent is at most total" });
export type UploadProgress = z.infer<typeof UploadProgressSchema>;

/** A "stream" event: a block of the answer, with its data as JSON when it was JSON and as text otherwise. */
export const StreamEventSchema = z.strictObject({ id: z.string(), event: z.string(), data: z.json() });
export type StreamEvent = z.infer<typeof StreamEventSchema>;

/** The event the client adds after the answer's last block. */
export const StreamEndSchema = StreamEventSchema.extend({ event: z.literal("end"), data: z.null() });

/** The one event of an answer that was an error: its message. */
export const StreamErrorSchema = StreamEventSchema.extend({ event: z.literal("error"), data: z.strictObject({ error: z.string() }) });
