import { useQuery } from "@tanstack/react-query";
import type { MatterDetail, MatterSummary } from "../../api/matters";
import { matterQueries, userQueries } from "../queries";

// The focus matter of the matter-aware panes: the `matter` of the window's
// address, else the first open matter. The firm's calls are scoped to it.

export interface FirmScope {
  /** The focus matter, or null while the list loads or when no matter is open. */
  matterId: string | null;
  /** True while the matter list is still loading (and no matter was given). */
  loading: boolean;
  matter: MatterDetail | undefined;
  /** True when the firm is not "ok" or is suspended: every change is disabled. */
  blocked: boolean;
  can(capability: string): boolean;
}

/** The first open matter (no `closedAt`) of the list. */
export const firstOpenMatter = (matters: readonly MatterSummary[]): MatterSummary | undefined => matters.find((m) => m.closedAt === null);

export function isBlocked(matter: MatterDetail | undefined): boolean {
  return matter ? matter.standing.firm !== "ok" || matter.standing.suspended : false;
}

export function firmScope(focusMatterId: string | null, matters: readonly MatterSummary[] | undefined, matter: MatterDetail | undefined): FirmScope {
  const matterId = focusMatterId ?? (matters ? (firstOpenMatter(matters)?.id ?? null) : null);
  const blocked = isBlocked(matter);
  return {
    matterId,
    loading: focusMatterId === null && matters === undefined,
    matter,
    blocked,
    can: (capability) => !blocked && (matter?.capabilities.includes(capability) ?? false),
  };
}

export function useFirmScope(focusMatterId: string | null): FirmScope {
  const matters = useQuery({ ...userQueries.matters(), enabled: focusMatterId === null });
  const matterId = focusMatterId ?? (matters.data ? (firstOpenMatter(matters.data)?.id ?? null) : null);
  const matter = useQuery({ ...matterQueries.detail(matterId ?? ""), enabled: matterId !== null });
  return firmScope(focusMatterId, matters.data, matterId === null ? undefined : matter.data);
}
