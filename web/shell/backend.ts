import type { EvidenceDetail, EvidencePage, EvidenceRow } from "../api/evidence";
import type { MatterDetail, MatterList, MatterSummary } from "../api/matters";
import type { Me } from "../api/session";
import { backendKind, type BackendKind } from "./backendChoice";
import { apiRequest } from "./commands";
import { fetchEvidencePages } from "./pager";
import { matterPath, sampleRead } from "./request";

// The data source object: the same reads answered by the live service or by
// the built-in sample backend.

const userSample = () => import("../api/sample/user");
const matterListSample = () => import("../api/sample/matter-list");
const mattersSample = () => import("../api/sample/matters");
const evidenceSample = () => import("../api/sample/evidence");

export interface Backend {
  kind: BackendKind;
  me(): Promise<Me>;
  matters(): Promise<MatterSummary[]>;
  matter(matterId: string): Promise<MatterDetail>;
  /** The matter's evidence list: every page of the live list (up to the row cap), or the sample rows matching `q`. */
  evidence(matterId: string, query: { q?: string }): Promise<EvidencePage>;
  evidenceItem(matterId: string, evidenceId: string): Promise<EvidenceDetail>;
}

export const liveBackend: Backend = {
  kind: "live",
  me: () => apiRequest<Me>("GET", "/api/v1/me"),
  matters: async () => (await apiRequest<MatterList>("GET", "/api/v1/matters")).matters,
  matter: (matterId) => apiRequest<MatterDetail>("GET", matterPath(matterId)),
  evidence: (matterId, { q }) => fetchEvidencePages<EvidenceRow>(matterId, q),
  evidenceItem: (matterId, evidenceId) =>
    apiRequest<EvidenceDetail>("GET", matterPath(matterId, `/evidence/${encodeURIComponent(evidenceId)}`)),
};

export const sampleBackend: Backend = {
  kind: "sample",
  me: () => sampleRead(async () => (await userSample()).sampleMe),
  matters: () => sampleRead(async () => (await matterListSample()).sampleMatterList()),
  matter: (matterId) => sampleRead(async () => (await mattersSample()).sampleMatterDetail(matterId)),
  evidence: (matterId, { q }) => sampleRead(async () => (await evidenceSample()).sampleEvidenceList(matterId, q)),
  evidenceItem: (matterId, evidenceId) => sampleRead(async () => (await evidenceSample()).sampleEvidenceItem(matterId, evidenceId)),
};

/** The data source of the next request. */
export function backend(): Backend {
  return backendKind() === "live" ? liveBackend : sampleBackend;
}
