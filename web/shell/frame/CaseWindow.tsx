import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Lock, Sparkles } from "lucide-react";
import { useEffect, useState } from "react";
import { countHeading } from "../../api/count-numerals";
import type { MatterDetail, MatterSummary } from "../../api/matters";
import { backend } from "../backend";
import { closeWindow, openCase, openItem as openItemWindow, openPrefs, printWindow, setDockBadge, setWindowTitle, showCases } from "../commands";
import { useMenuAction } from "../menu";
import { matterQueries, userQueries } from "../queries";
import { sessionRefused, useSignedOut } from "../session";
import { Notices } from "../stores/Notices";
import { readInAvailable, readInChooserRequest, readInRequest } from "../stores/readIn";
import { useStore } from "../stores/store";
import { toast } from "../stores/toasts";
import { redo, undo } from "../stores/undo";
import { setTheme } from "../theme";
import { AddFilesDialog } from "../uploads/AddFilesDialog";
import { DropOverlay } from "../uploads/DropOverlay";
import { useFileDrop } from "../uploads/fileDrop";
import { caseMenu, type CaseWindowActions } from "./caseMenu";
import { CaseSwitcher } from "./CaseSwitcher";
import { CaseTitleBar } from "./CaseTitleBar";
import { canIn, useViewContexts, type WindowActions } from "./contexts";
import type { CountPick, EvidencePick } from "./frameParts";
import { focusOfTab, sectionOfTab } from "./kinds";
import { leaveForCases, signOutFromCase, windowFailed } from "./windows";
import { MatterUnavailable, unavailableText } from "./MatterUnavailable";
import { Navigator } from "./Navigator";
import { frameParts } from "./registry";
import { SearchPalette } from "./SearchPalette";
import { sectionAllowed, sectionOf, sections, type GroupId, type SectionId } from "./sections";
import { standingText } from "./standing";
import { StatusBar } from "./StatusBar";
import { TabBody } from "./TabBody";
import { activeTab, areaTab, closeTab, cycleTab, initialTabs, itemTab, openTab, type Tabs } from "./tabs";
import { TabStrip } from "./TabStrip";
import { frameTexts as t, matterRefetchMs } from "./texts";
import type { AssistantFocus, ItemTarget } from "./viewContext";
import { QuickLook } from "./QuickLook";

type Overlay =
  | { kind: "palette" }
  | { kind: "switcher" }
  | { kind: "quicklook"; target: ItemTarget }
  | { kind: "reports" }
  | { kind: "export" }
  | { kind: "readIn"; initial: { evidenceId: string; title: string } | null }
  | { kind: "addFiles"; paths: string[] };

interface Assistant {
  focus: AssistantFocus | null;
  pending: string | null;
}

const noRows = (): readonly EvidencePick[] => [];
const noCounts = (): readonly CountPick[] => [];
const noTimePing = (): void => {};
const useEvidence = frameParts.useEvidence ?? noRows;
const useCounts = frameParts.useCounts ?? noCounts;
const useTimePing = frameParts.useTimePing ?? noTimePing;

/** The case window: one matter, its sections and items in tabs. */
export function CaseWindow({ matterId }: { matterId: string }) {
  const signedOut = useSignedOut();
  if (signedOut) return <CaseUnavailable title={t.signedOut} />;
  return <CaseFrame matterId={matterId} />;
}

/** A case window that shows no matter: failed, or signed out elsewhere. */
function CaseUnavailable({ title, detail }: { title: string; detail?: string | null }) {
  useEffect(() => void setWindowTitle(t.product), []);
  useBasicMenu();
  return (
    <div className="window">
      <CaseTitleBar caseName={t.product} />
      <MatterUnavailable title={title} detail={detail} leave={() => void leaveForCases()} />
      <Notices />
    </div>
  );
}

const nothing = () => {};

/** What a case window without its matter does on a menu id: close, sign out and the appearance; nothing else. */
const withoutMatter: CaseWindowActions = {
  openArea: nothing,
  find: nothing,
  undo: nothing,
  redo: nothing,
  reports: nothing,
  exportCase: nothing,
  readIn: nothing,
  print: nothing,
  closeTab: () => void closeWindow(),
  closeWindow: () => void closeWindow(),
  signOut: () => void signOutFromCase(),
  audit: nothing,
  cycleTab: nothing,
  toggleAssistant: nothing,
  toggleNavigator: nothing,
  toggleInspector: nothing,
  reload: nothing,
  theme: setTheme,
};

function useBasicMenu() {
  useMenuAction((menuId) => caseMenu[menuId]?.(withoutMatter));
}

function CaseFrame({ matterId }: { matterId: string }) {
  const matter = useQuery({ ...matterQueries.detail(matterId), refetchInterval: matterRefetchMs });
  // A failed refetch keeps the matter on screen as offline, but not one the service refused for the session: that one is signed out.
  if (matter.data && !sessionRefused(matter.error)) return <LoadedCase matterId={matterId} matter={matter.data} syncedAt={matter.dataUpdatedAt} offline={matter.isError} />;
  if (matter.isError) {
    const { title, detail } = unavailableText(matter.error);
    return <CaseUnavailable title={title} detail={detail} />;
  }
  return <OpeningCase />;
}

function OpeningCase() {
  useBasicMenu();
  return (
    <div className="window">
      <CaseTitleBar caseName="" tabTitle={t.opening} />
      <div className="grow-body" />
    </div>
  );
}

function LoadedCase({ matterId, matter, syncedAt, offline }: { matterId: string; matter: MatterDetail; syncedAt: number; offline: boolean }) {
  const client = useQueryClient();
  const me = useQuery(userQueries.me()).data;
  const matters = useQuery(userQueries.matters()).data ?? [];
  const evidence = useEvidence(matterId);
  const counts = useCounts(matterId);

  const [tabs, setTabs] = useState<Tabs>(initialTabs);
  const [inspector, setInspector] = useState(true);
  const [statuses, setStatuses] = useState<Readonly<Record<string, string>>>({});
  const [overlay, setOverlay] = useState<Overlay | null>(null);
  const [assistant, setAssistant] = useState<Assistant | null>(null);
  const [panelOpen, setPanelOpen] = useState(true);
  const [group, setGroup] = useState<GroupId>("Case");

  const can = canIn(matter);
  const readOnlyText = standingText(matter.standing);
  const readOnly = readOnlyText !== null;
  const active = activeTab(tabs);
  const activeSection = active ? sectionOfTab(active) : undefined;
  const allowed = (section: SectionId) => {
    const s = sectionOf(section);
    return s !== undefined && sectionAllowed(s, can);
  };
  const AssistantPanel = frameParts.AssistantPanel;
  const canAssist = can("assistant.panel");
  const readInOn = matter.practiceArea === "LITIGATION" && can("count.edit") && !readOnly;
  const uploadsOn = can("evidence.upload") && !readOnly;

  const askAi = (question: string, focus?: AssistantFocus) => {
    if (!AssistantPanel) toast(t.askAiNotYet);
    else setAssistant({ focus: focus ?? null, pending: question });
  };
  const actions: WindowActions = {
    openArea: (section) => {
      if (allowed(section)) setTabs((current) => openTab(current, areaTab(section)));
    },
    openItem: (kind, id, title) => setTabs((current) => openTab(current, itemTab({ kind, id, title }))),
    openWindow: (kind, id, title) => void openItemWindow(matterId, kind, id, title).catch(windowFailed),
    quickLook: (kind, id, title) => setOverlay({ kind: "quicklook", target: { kind, id, title } }),
    toggleInspector: () => setInspector((on) => !on),
    askAi,
  };
  const setStatus = (key: string, text: string | null) =>
    setStatuses((current) => {
      if ((current[key] ?? null) === text) return current;
      const next = { ...current };
      if (text === null) delete next[key];
      else next[key] = text;
      return next;
    });
  const contextFor = useViewContexts(matterId, matter, inspector, actions, setStatus);

  const toggleAssistant = () => {
    if (!canAssist) return;
    if (!AssistantPanel) toast(t.askAiNotYet);
    else setAssistant((open) => (open ? null : { focus: null, pending: null }));
  };
  const windowActions: CaseWindowActions = {
    openArea: actions.openArea,
    find: () => setOverlay({ kind: "palette" }),
    undo: () => void undo(),
    redo: () => void redo(),
    reports: () => setOverlay({ kind: "reports" }),
    exportCase: () => setOverlay({ kind: "export" }),
    readIn: () => {
      if (readInOn) setOverlay({ kind: "readIn", initial: null });
    },
    print: () => void printWindow(),
    closeTab: () => (tabs.active ? setTabs((current) => closeTab(current, tabs.active!)) : void closeWindow()),
    closeWindow: () => void closeWindow(),
    signOut: () => void signOutFromCase(),
    audit: () => actions.openWindow("audit", "log", t.auditLog),
    cycleTab: (step) => setTabs((current) => cycleTab(current, step)),
    toggleAssistant,
    toggleNavigator: () => setPanelOpen((open) => !open),
    toggleInspector: actions.toggleInspector,
    reload: () => void client.invalidateQueries(),
    theme: setTheme,
  };
  useMenuAction((menuId) => caseMenu[menuId]?.(windowActions));

  // The window's title names the matter and the active tab.
  const title = active ? `${matter.name} — ${active.title}` : matter.name;
  useEffect(() => void setWindowTitle(title), [title]);

  // The navigator's group follows the active tab.
  useEffect(() => {
    const section = activeSection ? sectionOf(activeSection) : undefined;
    if (section) setGroup(section.group);
  }, [tabs.active, activeSection]);

  // The dock badge counts the suggestions waiting for review.
  const badge = can("ai.query") ? matter.badges.review : 0;
  useEffect(() => void setDockBadge(badge), [badge]);

  // Sections ask for a read-in through the read-in stores.
  const request = useStore(readInRequest);
  useEffect(() => {
    readInAvailable.set(readInOn);
  }, [readInOn]);
  useEffect(() => {
    if (!request) return;
    readInRequest.set(null);
    if (readInOn) setOverlay({ kind: "readIn", initial: request });
  }, [request, readInOn]);
  const chooser = useStore(readInChooserRequest);
  useEffect(() => {
    if (!chooser) return;
    readInChooserRequest.set(false);
    if (readInOn) setOverlay({ kind: "readIn", initial: null });
  }, [chooser, readInOn]);

  const hovering = useFileDrop((paths) => setOverlay({ kind: "addFiles", paths }), uploadsOn);
  useTimePing(matterId, active?.title ?? null);

  const openMatter = (m: MatterSummary) => void openCase(m).catch(windowFailed);
  const allowedSections = sections.filter((s) => sectionAllowed(s, can));
  const close = () => setOverlay(null);

  return (
    <div className="window">
      <CaseTitleBar
        caseName={matter.name}
        tabTitle={active?.title}
        search={() => setOverlay({ kind: "palette" })}
        switchCase={() => setOverlay({ kind: "switcher" })}
        buttons={
          canAssist && (
            <button type="button" className={assistant ? "btn secondary" : "btn"} onClick={toggleAssistant}>
              <Sparkles className="i" aria-hidden />
              {t.askAi}
            </button>
          )
        }
      />
      {readOnlyText && (
        <div className="banner" role="note">
          <Lock className="i" aria-hidden />
          {readOnlyText}
        </div>
      )}
      <div className="win-body">
        <Navigator
          matter={matter}
          me={me}
          allowed={(s) => sectionAllowed(s, can)}
          counts={counts}
          activeSection={activeSection}
          group={group}
          selectGroup={setGroup}
          panelOpen={panelOpen}
          setPanelOpen={setPanelOpen}
          openArea={actions.openArea}
          openCount={(c) => actions.openItem("count", String(c.number), countHeading(c.number, c.title))}
          openSettings={() => void openPrefs(null, matterId)}
          signOut={() => void signOutFromCase()}
        />
        <div className="main">
          <TabStrip
            tabs={tabs}
            activate={(key) => setTabs((current) => ({ ...current, active: key }))}
            close={(key) => setTabs((current) => closeTab(current, key))}
            openWindow={(tab) => actions.openWindow(tab.item, tab.id, tab.title)}
          />
          {tabs.list.map((tab) => (
            <TabBody key={tab.key} tab={tab} ctx={contextFor(tab.key)} hidden={tab.key !== tabs.active} />
          ))}
          {tabs.list.length === 0 && <div className="tab-body" />}
        </div>
        {assistant && AssistantPanel && (
          <AssistantPanel
            ctx={contextFor("ai")}
            focus={assistant.focus ?? focusOfTab(active)}
            pending={assistant.pending}
            onPendingUsed={() => setAssistant((a) => (a ? { ...a, pending: null } : a))}
            onClose={() => setAssistant(null)}
          />
        )}
      </div>
      <StatusBar
        matterId={matterId}
        sample={backend().kind === "sample"}
        offline={offline}
        syncedAt={syncedAt}
        status={(tabs.active && statuses[tabs.active]) || null}
        role={matter.role}
      />
      {overlay?.kind === "palette" && (
        <SearchPalette
          sections={allowedSections}
          evidence={evidence}
          matters={matters}
          matterId={matterId}
          close={close}
          choose={(result) => {
            if (result.kind === "section") actions.openArea(result.section.id);
            else if (result.kind === "evidence") actions.openItem("evidence", result.row.id, result.row.code);
            else openMatter(result.matter);
          }}
        />
      )}
      {overlay?.kind === "switcher" && <CaseSwitcher matters={matters} currentId={matterId} close={close} open={openMatter} allCases={() => void showCases()} />}
      {overlay?.kind === "quicklook" && <QuickLook target={overlay.target} ctx={contextFor("quicklook")} close={close} />}
      {overlay?.kind === "reports" && frameParts.ReportsSheet && <frameParts.ReportsSheet ctx={contextFor("sheet")} close={close} />}
      {overlay?.kind === "export" && frameParts.ExportSheet && <frameParts.ExportSheet ctx={contextFor("sheet")} close={close} />}
      {overlay?.kind === "readIn" && frameParts.ReadInDialog && (
        <frameParts.ReadInDialog ctx={contextFor("sheet")} initial={overlay.initial} canUpload={uploadsOn} onClose={close} />
      )}
      {overlay?.kind === "addFiles" && <AddFilesDialog matterId={matterId} paths={overlay.paths} close={close} />}
      {hovering && <DropOverlay />}
      <Notices />
    </div>
  );
}
