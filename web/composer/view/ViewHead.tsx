import { ChevronDown, ExternalLink, FileText, History, ListTree, Lock, PanelRight } from "lucide-react";
import { type MouseEvent, useState } from "react";
import { ContextMenu, type MenuEntry } from "../../shell/kit/ContextMenu";
import { Pill } from "../../shell/kit/bars";
import { documentStatusInfo } from "../model/status";
import type { DocumentStatus } from "../../api/composer";
import type { ExportChoice, ExportKind } from "./exportMenu";
import { viewTexts } from "./texts";

const texts = viewTexts.head;

interface Props {
  title: string;
  /** The id of the title's text, which names the document's editor. */
  titleId: string;
  matterName: string | null;
  status: DocumentStatus;
  tracking: boolean;
  readOnly: boolean;
  exports: (ExportChoice | "sep")[] | null;
  onExport: (kind: ExportKind) => void;
  onVersions: () => void;
  outline: boolean;
  onOutline: () => void;
  panels: boolean | null;
  onPanels: () => void;
  onOpenWindow: (() => void) | null;
}

/** The document view's head: title, status, and the view's buttons. */
export function ViewHead(props: Props) {
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | null>(null);
  const status = documentStatusInfo[props.status];
  const openMenu = (event: MouseEvent<HTMLButtonElement>) => {
    const box = event.currentTarget.getBoundingClientRect();
    setMenuAt({ x: box.left, y: box.bottom + 2 });
  };
  const entries: MenuEntry[] = (props.exports ?? []).map((choice) =>
    choice === "sep" ? "sep" : { label: choice.label, onSelect: () => props.onExport(choice.kind) },
  );
  return (
    <header className="composer-view-head">
      <FileText className="i" aria-hidden />
      <h1 className="composer-view-title">
        <span id={props.titleId}>{props.title}</span>
        {props.matterName && <span className="muted"> — {props.matterName}</span>}
      </h1>
      <Pill tone={status.tone}>{status.label}</Pill>
      {props.tracking && <Pill tone="violet">{texts.tracking}</Pill>}
      {props.readOnly && (
        <Pill tone="slate">
          <Lock className="i" aria-hidden /> {texts.readOnly}
        </Pill>
      )}
      <span className="spacer" />
      <button type="button" className="btn secondary" onClick={props.onVersions}>
        <History className="i" aria-hidden />
        {texts.versions}
      </button>
      {props.exports && (
        <button type="button" className="btn secondary" aria-haspopup="menu" aria-expanded={menuAt !== null} onClick={openMenu}>
          {texts.export}
          <ChevronDown className="i" aria-hidden />
        </button>
      )}
      <button type="button" className={props.outline ? "icon-btn on" : "icon-btn"} aria-pressed={props.outline} aria-label={texts.outline} title={texts.outline} onClick={props.onOutline}>
        <ListTree className="i" />
      </button>
      {props.panels !== null && (
        <button type="button" className={props.panels ? "icon-btn on" : "icon-btn"} aria-pressed={props.panels} aria-label={texts.panels} title={texts.panels} onClick={props.onPanels}>
          <PanelRight className="i" />
        </button>
      )}
      {props.onOpenWindow && (
        <button type="button" className="icon-btn" aria-label={texts.openWindow} title={texts.openWindow} onClick={props.onOpenWindow}>
          <ExternalLink className="i" />
        </button>
      )}
      {menuAt && <ContextMenu x={menuAt.x} y={menuAt.y} items={entries} close={() => setMenuAt(null)} label={texts.export} />}
    </header>
  );
}
