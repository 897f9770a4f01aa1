import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./assistant.css";

// The assistant area lends the case window its "Ask AI" panel; the panel's
// code loads the first time the panel opens.

export const views: CaseArea = {
  frame: { AssistantPanel: lazyView(() => import("./AssistantPanel").then((m) => m.AssistantPanel)) },
};
