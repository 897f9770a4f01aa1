import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./review.css";

// The review queue section, loaded the first time it is shown.

export const reviewViews: CaseArea["sections"] = {
  review: { List: lazyView(() => import("./ReviewSection").then((m) => m.ReviewSection)) },
};

export const views: CaseArea = { sections: reviewViews };
