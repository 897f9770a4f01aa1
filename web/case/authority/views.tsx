import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";

// The authority area: legal research, research folders, propositions and the
// citation map, with the decision reader and the folder as item views.

export const views: CaseArea = {
  sections: {
    authority: {
      List: lazyView(() => import("./AuthoritySection").then((m) => m.AuthoritySection)),
      items: {
        authority: lazyView(() => import("./DecisionReader").then((m) => m.DecisionReader)),
        folder: lazyView(() => import("./FolderView").then((m) => m.FolderView)),
      },
    },
  },
};
