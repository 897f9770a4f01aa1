import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import { useEvidencePicks } from "./data";
import "./evidence.css";

// The evidence area in the case window: its section, its item kind, and the
// evidence list the frame's palette and read-in dialog read. The list and
// the viewer load the first time they are shown; the palette's list is only
// the query, so it loads with the frame.

export const evidenceViews: CaseArea = {
  sections: {
    evidence: {
      List: lazyView(() => import("./EvidenceList").then((m) => m.EvidenceList)),
      items: { evidence: lazyView(() => import("./viewer/EvidenceViewer").then((m) => m.EvidenceViewer)) },
    },
  },
  frame: { useEvidence: useEvidencePicks },
};

export const views = evidenceViews;
