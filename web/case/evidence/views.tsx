import type { CaseArea } from "../../shell/frame/registry";
import { useEvidencePicks } from "./data";
import { EvidenceList } from "./EvidenceList";
import "./evidence.css";
import { EvidenceViewer } from "./viewer/EvidenceViewer";

// The evidence area in the case window: its section, its item kind, and the
// evidence list the frame's palette and read-in dialog read.

export const evidenceViews: CaseArea = {
  sections: { evidence: { List: EvidenceList, items: { evidence: EvidenceViewer } } },
  frame: { useEvidence: useEvidencePicks },
};

export const views = evidenceViews;
