import type { FirmChoice } from "../../api/firm";
import type { MatterSummary } from "../../api/matters";
import type { CaptionRead, MatterCreate } from "../../api/new-matter";
import { backendKind } from "../backendChoice";
import { apiMultipart, apiStream, emitShell, listenShell, transferId, uploadFile } from "../commands";
import type { UploadProgress } from "../../api/transfer-events";
import type { ApiError } from "../errors";
import { apiWrite, matterPath } from "../request";
import { errorText } from "../stores/toasts";
import { newCaseTexts } from "./texts";

// The service calls of the new-case window: reading a pleading's caption,
// and creating the matter (which every window's case list then shows).

const firmPath = (firmId: string, suffix: string) => `/api/v1/firms/${encodeURIComponent(firmId)}${suffix}`;

const sampleCaptionError: Readonly<ApiError> = Object.freeze({ status: 0, code: "sample", message: newCaseTexts.needsAccount });

/** The caption the service reads from a local pleading file; only the live service reads one. */
export async function readCaption(firmId: string, file: string): Promise<CaptionRead> {
  if (backendKind() !== "live") throw sampleCaptionError;
  return apiMultipart<CaptionRead>(firmPath(firmId, "/caption"), file, "file");
}

/** Tells every window that the matters changed, so their case lists reload. */
export const announceMattersChanged = (): Promise<void> => emitShell("matters-changed");

export async function createMatter(firm: Pick<FirmChoice, "id" | "name">, request: MatterCreate): Promise<MatterSummary> {
  const matter = await apiWrite<MatterSummary>("POST", firmPath(firm.id, "/matters"), request, () =>
    import("../../api/sample/new-matter").then((s) => s.sampleCreateMatter(firm, request)),
  );
  await announceMattersChanged();
  return matter;
}

/** Whether a caption read found a pleading: numbered paragraphs, counts, or a scan to read. */
export const captionFound = (read: CaptionRead): boolean => read.paragraphs > 0 || read.counts > 0 || read.scanned;

const unnamedError: Readonly<ApiError> = Object.freeze({ status: 0, code: "bad_response", message: "The pleading was saved but not named." });

/** Saves a local pleading into a matter as evidence; answers the stored item's id (the earlier one for a duplicate) and code. */
export async function uploadPleading(
  matterId: string,
  file: string,
  progress: (sent: number, total: number) => void,
): Promise<{ id: string; code: unknown }> {
  const id = transferId("nc-");
  // listening first: progress may arrive before the command's call is answered
  const stop = listenShell<UploadProgress>("upload", (event) => {
    if (event.id === id) progress(event.sent, event.total);
  });
  try {
    const answer = await uploadFile({ id, matterId, file, fields: { custodian: null, source: null } });
    const stored = typeof answer.duplicateOf === "string" ? answer.duplicateOf : typeof answer.id === "string" ? answer.id : null;
    if (stored === null) throw unnamedError;
    return { id: stored, code: answer.code };
  } finally {
    stop();
  }
}

/** The upload's share sent, as a whole percentage (0 while the size is unknown). */
export const sentPercent = (sent: number, total: number): number => (total > 0 ? Math.round((sent / total) * 100) : 0);

/**
 * Has the service read a stored pleading, passing each event of its answer to `push` until it ends. A
 * command that fails without an "error" event of its own is pushed as one.
 */
export async function streamReading(matterId: string, evidenceId: string, mode: "apply" | "review", push: (event: string, data: unknown) => void): Promise<void> {
  const path = matterPath(matterId, `/evidence/${encodeURIComponent(evidenceId)}/read${mode === "review" ? "?mode=review" : ""}`);
  let reported = false;
  try {
    await apiStream("read-", path, {}, (event) => {
      if (event.event === "end") return;
      if (event.event === "error") reported = true;
      push(event.event, event.data);
    });
  } catch (error) {
    if (!reported) push("error", { error: errorText(error, "The reading could not start.") });
  }
}
