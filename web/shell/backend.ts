import type { MatterDetail, MatterList, MatterSummary } from "../api/matters";
import type { Me } from "../api/session";
import { sampleMatterDetail, sampleMatterList } from "../api/sample/matters";
import { sampleMe } from "../api/sample/user";
import { backendKind, type BackendKind } from "./backendChoice";
import { apiRequest } from "./commands";
import { matterPath, sampleRead } from "./request";

// The data source object: the same reads answered by the live service or by
// the built-in sample backend.

export interface Backend {
  kind: BackendKind;
  me(): Promise<Me>;
  matters(): Promise<MatterSummary[]>;
  matter(matterId: string): Promise<MatterDetail>;
}

export const liveBackend: Backend = {
  kind: "live",
  me: () => apiRequest<Me>("GET", "/api/v1/me"),
  matters: async () => (await apiRequest<MatterList>("GET", "/api/v1/matters")).matters,
  matter: (matterId) => apiRequest<MatterDetail>("GET", matterPath(matterId)),
};

export const sampleBackend: Backend = {
  kind: "sample",
  me: () => sampleRead(() => sampleMe),
  matters: () => sampleRead(sampleMatterList),
  matter: (matterId) => sampleRead(() => sampleMatterDetail(matterId)),
};

/** The data source of the next request. */
export function backend(): Backend {
  return backendKind() === "live" ? liveBackend : sampleBackend;
}
