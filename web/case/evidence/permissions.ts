import type { ViewContext } from "../../shell/frame/viewContext";

// What the user may do with a matter's evidence: the matter's capabilities,
// and, for every change, a matter that is not read-only.

export interface EvidencePermissions {
  upload: boolean;
  edit: boolean;
  privilege: boolean;
  flag: boolean;
  readIn: boolean;
  askAi: boolean;
}

export function evidencePermissions(ctx: Pick<ViewContext, "can" | "readOnly">, readInAvailable: boolean): EvidencePermissions {
  const writable = ctx.readOnly ? () => false : ctx.can;
  return {
    upload: writable("evidence.upload"),
    edit: writable("evidence.edit"),
    privilege: writable("privilege.determine"),
    flag: writable("evidence.flag"),
    readIn: readInAvailable && writable("count.edit"),
    askAi: ctx.can("assistant.panel"),
  };
}

/** The question "Ask AI" sends about one item, with its focus. */
export const askAbout = (item: { id: string; code: string }) =>
  [`What does ${item.code} show?`, { evidenceId: item.id, label: item.code }] as const;
