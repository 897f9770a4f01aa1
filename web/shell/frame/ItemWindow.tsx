import { useQuery } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { closeWindow, openItem as openItemWindow, windowTitle } from "../commands";
import { isDesktop } from "../desktop";
import { useMenuAction } from "../menu";
import { matterQueries } from "../queries";
import { sessionRefused, useSignedOut } from "../session";
import { Notices } from "../stores/Notices";
import { toast } from "../stores/toasts";
import { redo, undo } from "../stores/undo";
import { setTheme, themeMenuIds } from "../theme";
import { CaseTitleBar } from "./CaseTitleBar";
import { useViewContexts, type WindowActions } from "./contexts";
import { leaveForCases, windowFailed } from "./windows";
import { MatterUnavailable, unavailableText } from "./MatterUnavailable";
import { QuickLook } from "./QuickLook";
import { itemViewOf } from "./registry";
import { frameTexts as t } from "./texts";
import type { ItemTarget } from "./viewContext";
import { ViewBoundary } from "./ViewBoundary";

interface Props {
  matterId: string;
  kind: string;
  id: string;
}

/** A window of one item of a matter, opened from a case window. */
export function ItemWindow({ matterId, kind, id }: Props) {
  const signedOut = useSignedOut();
  const [ownTitle, setOwnTitle] = useState(() => document.title);
  const [inspector, setInspector] = useState(true);
  const [look, setLook] = useState<ItemTarget | null>(null);
  const matter = useQuery({ ...matterQueries.detail(matterId), enabled: !signedOut });

  useEffect(() => {
    if (!isDesktop) return;
    windowTitle().then(setOwnTitle, () => {});
  }, []);

  const actions: WindowActions = {
    openArea: () => {},
    openItem: (k, i, title) => void openItemWindow(matterId, k, i, title).catch(windowFailed),
    openWindow: (k, i, title) => void openItemWindow(matterId, k, i, title).catch(windowFailed),
    quickLook: (k, i, title) => setLook({ kind: k, id: i, title }),
    toggleInspector: () => setInspector((on) => !on),
    askAi: () => toast(t.askAiInCaseWindow),
  };
  const contextFor = useViewContexts(matterId, matter.data, inspector, actions, () => {});

  useMenuAction((menuId) => {
    if (menuId === "file.close_tab" || menuId === "file.close_window") {
      if (isDesktop) void closeWindow();
    } else if (menuId === "view.inspector") actions.toggleInspector();
    else if (menuId === "edit.undo") void undo();
    else if (menuId === "edit.redo") void redo();
    else if (themeMenuIds[menuId]) setTheme(themeMenuIds[menuId]);
  });

  const Item = itemViewOf(kind);
  const name = matter.data?.name;
  const failed = signedOut ? { title: t.signedOut, detail: null } : matter.isError && (!matter.data || sessionRefused(matter.error)) ? unavailableText(matter.error) : null;

  return (
    <div className="window">
      <CaseTitleBar caseName={name && !failed ? `${ownTitle} — ${name}` : ownTitle} />
      {failed ? (
        <MatterUnavailable title={failed.title} detail={failed.detail} leave={() => void leaveForCases()} />
      ) : !matter.data ? (
        <div className="grow-body" />
      ) : Item ? (
        <div className="tab-body">
          <ViewBoundary>
            <Item ctx={contextFor("window")} id={id} mode="window" />
          </ViewBoundary>
        </div>
      ) : (
        <div className="empty grow-body">
          <div className="t">{t.cantOpenItem}</div>
        </div>
      )}
      {look && <QuickLook target={look} ctx={contextFor("quicklook")} close={() => setLook(null)} />}
      <Notices />
    </div>
  );
}
