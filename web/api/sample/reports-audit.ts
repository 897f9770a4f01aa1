import type { AuditPage, AuditQuery } from "../reports";
import { sampleAuditLog } from "./audit";
import { sampleCaseMatterId } from "./matters";

// The sample audit log as the service filters it, in one page: the day
// within from … to, the actor ("none" for the AI), and the action's start.

export function sampleAuditPage(matterId: string, query: AuditQuery): AuditPage {
  if (matterId !== sampleCaseMatterId) return { items: [], nextCursor: null, total: 0 };
  const items = sampleAuditLog.filter((e) => {
    const day = e.at.slice(0, 10);
    if (query.from && day < query.from) return false;
    if (query.to && day > query.to) return false;
    if (query.user && query.user !== (e.actorId ?? "none")) return false;
    return !query.action || e.action.startsWith(query.action);
  });
  return { items, nextCursor: null, total: items.length };
}
