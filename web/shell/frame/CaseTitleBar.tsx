import { ChevronDown, Search } from "lucide-react";
import type { ReactNode } from "react";
import { isMac, modKey } from "../environment";
import { frameTexts as t } from "./texts";

interface Props {
  caseName: string;
  tabTitle?: string | null;
  /** Opens the search palette; no search field without it. */
  search?: () => void;
  /** Opens the case switcher; the name is plain text without it. */
  switchCase?: () => void;
  buttons?: ReactNode;
}

/** The case and item windows' title bar: a drag region with the case name, search and buttons. */
export function CaseTitleBar({ caseName, tabTitle, search, switchCase, buttons }: Props) {
  return (
    <div className={isMac ? "titlebar mac" : "titlebar"} data-drag-region>
      {switchCase ? (
        <button type="button" className="case-menu" aria-label={t.switchCase} title={t.switchCase} onClick={switchCase}>
          <span className="ellipsis">{caseName}</span>
          <ChevronDown className="i" aria-hidden />
        </button>
      ) : (
        <span className="title-left">{caseName}</span>
      )}
      {tabTitle && <span className="tab-title ellipsis">{tabTitle}</span>}
      <span className="grow" />
      {search && (
        <button type="button" className="field search" onClick={search} aria-label={t.search}>
          <Search className="i" aria-hidden />
          <span className="placeholder">{t.search}</span>
          <span className="kbd">{modKey}K</span>
        </button>
      )}
      {buttons}
    </div>
  );
}
