import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";

// The Composer area: the document list and the document view, each loaded
// the first time it is shown.

export const composerViews: CaseArea["sections"] = {
  composer: {
    List: lazyView(() => import("./ComposerList").then((m) => m.ComposerList)),
    items: { document: lazyView(() => import("../../composer/view/DocumentView").then((m) => m.DocumentView)) },
  },
};

export const views: CaseArea = { sections: composerViews };
