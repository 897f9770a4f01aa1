import type { Appearance } from "../theme";
import type { SectionId } from "./sections";

// What each application-menu id does in the case window. Ids not listed
// (among them "file.cases", "file.new_case" and "app.preferences", which the
// native side handles, and "help.guide") are ignored.

export interface CaseWindowActions {
  openArea(section: SectionId): void;
  find(): void;
  undo(): void;
  redo(): void;
  reports(): void;
  exportCase(): void;
  readIn(): void;
  print(): void;
  closeTab(): void;
  closeWindow(): void;
  signOut(): void;
  audit(): void;
  cycleTab(step: 1 | -1): void;
  toggleAssistant(): void;
  toggleNavigator(): void;
  toggleInspector(): void;
  reload(): void;
  theme(appearance: Appearance): void;
}

type Handler = (w: CaseWindowActions) => void;

export const caseMenu: Readonly<Record<string, Handler>> = {
  "case.overview": (w) => w.openArea("overview"),
  "case.counts": (w) => w.openArea("counts"),
  "case.facts": (w) => w.openArea("facts"),
  "case.evidence": (w) => w.openArea("evidence"),
  "case.witnesses": (w) => w.openArea("witnesses"),
  "case.timeline": (w) => w.openArea("timeline"),
  "edit.find": (w) => w.find(),
  "edit.undo": (w) => w.undo(),
  "edit.redo": (w) => w.redo(),
  "file.reports": (w) => w.reports(),
  "file.export_case": (w) => w.exportCase(),
  "file.read_in": (w) => w.readIn(),
  "file.print": (w) => w.print(),
  "file.close_tab": (w) => w.closeTab(),
  "file.close_window": (w) => w.closeWindow(),
  "file.sign_out": (w) => w.signOut(),
  "window.audit": (w) => w.audit(),
  "window.next_tab": (w) => w.cycleTab(1),
  "window.prev_tab": (w) => w.cycleTab(-1),
  "view.ask_ai": (w) => w.toggleAssistant(),
  "view.navigator": (w) => w.toggleNavigator(),
  "view.inspector": (w) => w.toggleInspector(),
  "view.reload": (w) => w.reload(),
  "view.theme.system": (w) => w.theme("system"),
  "view.theme.light": (w) => w.theme("light"),
  "view.theme.dark": (w) => w.theme("dark"),
};
