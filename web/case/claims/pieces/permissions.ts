import type { Capability } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";

/** An editing capability counts only while the matter is not read-only. */
export const allowed = (ctx: Pick<ViewContext, "can" | "readOnly">, capability: Capability): boolean => ctx.can(capability) && !ctx.readOnly;
