import type { Annotation, EvidenceDetail, EvidenceVersion } from "../../api/evidence";
import { backend } from "../../shell/backend";
import { isApiError } from "../../shell/errors";
import { queryClient } from "../../shell/queryClient";
import { apiWrite, matterPath } from "../../shell/request";
import type { VersionBox } from "../../shell/stores/versions";
import { flagCall, patchBody, type EvidenceValues } from "./changes";
import { evidenceQueries } from "./data";
import { evidenceTexts } from "./texts";

// The writes of the evidence section. Every edit carries one version box:
// a save sends the version it holds (when known) as `ifVersion` and keeps the
// version of each answer, so an undo after a save builds on what the save made.

const evidenceSample = () => import("../../api/sample/evidence");

/** What a 409 answer becomes: the record was changed elsewhere and has been read again. */
export const conflictError = Object.freeze({ status: 409, code: "conflict", message: evidenceTexts.conflict });

/** The sample builder of a call only the live service answers (the sample backend takes another path). */
const liveOnly = (): never => {
  throw new Error("answered by the live service only");
};

const itemPath = (matterId: string, id: string, suffix = "") => matterPath(matterId, `/evidence/${encodeURIComponent(id)}${suffix}`);

/** Reads the list and every item detail of the matter again. */
export function refreshEvidence(matterId: string): void {
  void queryClient.invalidateQueries({ queryKey: evidenceQueries.all(matterId) });
}

async function liveSave(matterId: string, id: string, values: EvidenceValues, box: VersionBox): Promise<void> {
  const patch = patchBody(values);
  if (patch) {
    const body = box.version === null ? patch : { ...patch, ifVersion: box.version };
    box.version = (await apiWrite<EvidenceVersion>("PATCH", itemPath(matterId, id), body, liveOnly)).version;
  }
  const flag = flagCall(values);
  if (!flag) return;
  try {
    box.version = (await apiWrite<EvidenceVersion>(flag.method, itemPath(matterId, id, "/flag"), flag.body, liveOnly)).version;
  } catch (error) {
    // the PATCH went through all the same: the list and the details must show what it changed
    if (patch) refreshEvidence(matterId);
    throw error;
  }
}

async function sampleSave(matterId: string, id: string, values: EvidenceValues, box: VersionBox): Promise<void> {
  const fields = values as Partial<EvidenceDetail>;
  box.version = (await apiWrite("PATCH", itemPath(matterId, id), fields, async () => (await evidenceSample()).sampleEvidencePatch(matterId, id, fields))).version;
}

/**
 * Saves the values of one item; a 409 from any step reads the matter's evidence again and fails with the
 * conflict error. A flag call that fails after the PATCH went through reads it again too, and fails as it came.
 */
export async function saveEvidence(matterId: string, id: string, values: EvidenceValues, box: VersionBox): Promise<void> {
  try {
    await (backend().kind === "live" ? liveSave : sampleSave)(matterId, id, values, box);
  } catch (error) {
    if (isApiError(error) && error.status === 409) {
      refreshEvidence(matterId);
      throw conflictError;
    }
    throw error;
  }
}

/** The sample backend's flag: a mark with who and when, or none. */
export function sampleFlag(matterId: string, id: string, on: boolean): Promise<unknown> {
  return apiWrite(on ? "POST" : "DELETE", itemPath(matterId, id, "/flag"), {}, async () => (await evidenceSample()).sampleEvidenceFlag(matterId, id, on));
}

export function postNote(matterId: string, id: string, text: string, page: number | null): Promise<Annotation> {
  const path = itemPath(matterId, id, "/annotations");
  if (backend().kind === "live") return apiWrite<Annotation>("POST", path, { text, page }, liveOnly);
  const body = { layer: "ATTORNEY" as const, page, text };
  return apiWrite("POST", path, body, async () => (await evidenceSample()).sampleAddAnnotation(matterId, id, body));
}

export function deleteNote(matterId: string, id: string, annotationId: string): Promise<unknown> {
  const path = itemPath(matterId, id, `/annotations/${encodeURIComponent(annotationId)}`);
  return apiWrite("DELETE", path, {}, async () => (await evidenceSample()).sampleRemoveAnnotation(matterId, id, annotationId));
}
