import type { ViewContext } from "../../shell/frame/viewContext";

// Who may do what in the research section.

export interface ResearchRights {
  /** Save, rename, delete, notes. */
  folders: boolean;
  propositions: boolean;
  assistant: boolean;
}

export function researchRights(ctx: Pick<ViewContext, "can" | "readOnly">): ResearchRights {
  return {
    folders: ctx.can("authority.read") && !ctx.readOnly,
    propositions: ctx.can("fact.edit") && !ctx.readOnly,
    assistant: ctx.can("assistant.panel") && ctx.can("ai.query"),
  };
}
