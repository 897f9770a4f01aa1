import { lazy, Suspense, useEffect, useState, type ComponentType } from "react";
import { closeWindow, setWindowTitle, showCases } from "../commands";
import { isDesktop } from "../desktop";
import { isMac } from "../environment";
import { MatterUnavailable } from "../frame/MatterUnavailable";
import { frameTexts } from "../frame/texts";
import { leaveForCases } from "../frame/windows";
import { useMenuAction } from "../menu";
import { useSignedOut } from "../session";
import { Notices } from "../stores/Notices";
import { setTheme, themeMenuIds } from "../theme";
import { paneOf, panes, type PaneKey } from "./panes";
import "./prefs.css";

// The preferences window: a title strip, a toolbar of panes that switches in
// place (the address stays), and the current pane's form. Each pane's code
// loads the first time it is shown.

interface PaneProps {
  matterId: string | null;
}

const views: Readonly<Record<PaneKey, ComponentType<PaneProps>>> = {
  general: lazy(() => import("./GeneralPane").then((m) => ({ default: m.GeneralPane }))),
  account: lazy(() => import("./AccountPane").then((m) => ({ default: m.AccountPane }))),
  security: lazy(() => import("./SecurityPane").then((m) => ({ default: m.SecurityPane }))),
  devices: lazy(() => import("./DevicesPane").then((m) => ({ default: m.DevicesPane }))),
  firm: lazy(() => import("./FirmPane").then((m) => ({ default: m.FirmPane }))),
  files: lazy(() => import("./FilesPane").then((m) => ({ default: m.FilesPane }))),
  ai: lazy(() => import("./AiPane").then((m) => ({ default: m.AiPane }))),
  connections: lazy(() => import("./ConnectionsPane").then((m) => ({ default: m.ConnectionsPane }))),
};

export function PrefsWindow({ pane: initial, matterId }: { pane: string | null; matterId: string | null }) {
  // The panes show the user's own and the firm's records: after a sign-out, here or in another window, none stays on screen.
  const signedOut = useSignedOut();
  const [key, setKey] = useState<PaneKey>(() => paneOf(initial).key);
  const pane = paneOf(key);
  const View = views[pane.key];

  useEffect(() => void setWindowTitle(pane.label), [pane.label]);
  useMenuAction((menuId) => {
    if (menuId === "file.close_tab" || menuId === "file.close_window") void (isDesktop ? closeWindow() : showCases());
    const appearance = themeMenuIds[menuId];
    if (appearance) setTheme(appearance);
  });

  return (
    <div className="prefs">
      <div className="prefs-title" data-drag-region style={isMac ? undefined : { paddingLeft: 14 }}>
        {pane.label}
      </div>
      <div className="prefs-tools" data-drag-region role="toolbar" aria-label="Settings">
        {panes.map(({ key: k, label, icon: Icon }) => (
          <button key={k} type="button" className={k === pane.key ? "prefs-tool on" : "prefs-tool"} aria-pressed={k === pane.key} onClick={() => setKey(k)}>
            <Icon aria-hidden />
            {label}
          </button>
        ))}
      </div>
      <div className="prefs-body">
        {signedOut ? (
          <MatterUnavailable title={frameTexts.signedOut} leave={() => void leaveForCases()} />
        ) : (
          <Suspense fallback={<div className="view-loading" aria-busy="true" />}>
            <View matterId={matterId} />
          </Suspense>
        )}
      </div>
      <Notices />
    </div>
  );
}
