import { ChevronRight, Settings } from "lucide-react";
import { useState } from "react";
import { countHeading, toRoman } from "../../api/count-numerals";
import { readStorage, writeStorage } from "../../api/local-storage";
import type { MatterDetail } from "../../api/matters";
import type { Me } from "../../api/session";
import { storageKeys } from "../../api/storage-keys";
import { ContextMenu } from "../kit/ContextMenu";
import { initials } from "../kit/format";
import { roleLabels } from "../kit/labels";
import { modKey } from "../environment";
import type { CountPick } from "./frameParts";
import { groupIcons, groupIds, sections, type GroupId, type Section, type SectionId } from "./sections";
import { frameTexts as t } from "./texts";

interface Props {
  matter: MatterDetail;
  me: Me | undefined;
  allowed: (section: Section) => boolean;
  counts: readonly CountPick[];
  /** The section of the active tab, marked in the panel. */
  activeSection: SectionId | undefined;
  group: GroupId;
  selectGroup: (group: GroupId) => void;
  panelOpen: boolean;
  setPanelOpen: (open: boolean) => void;
  openArea: (section: SectionId) => void;
  openCount: (count: CountPick) => void;
  openSettings: () => void;
  signOut: () => void;
}

const numberFormat = new Intl.NumberFormat();

/** The rail of section groups and the panel of the selected group's sections. */
export function Navigator(props: Props) {
  const { matter, me, allowed, counts, activeSection, group, selectGroup, panelOpen, setPanelOpen } = props;
  const [countsOpen, setCountsOpen] = useState(() => readStorage(storageKeys.navCounts) !== "closed");
  const [menuAt, setMenuAt] = useState<{ x: number; y: number } | null>(null);
  const badgeOf = (s: Section) => (s.badge ? matter.badges[s.badge] : 0);
  const listed = (g: GroupId) => sections.filter((s) => s.group === g && allowed(s));

  const pressGroup = (g: GroupId) => {
    if (g === group && panelOpen) setPanelOpen(false);
    else {
      selectGroup(g);
      setPanelOpen(true);
    }
  };
  const foldCounts = () => {
    writeStorage(storageKeys.navCounts, countsOpen ? "closed" : "open");
    setCountsOpen(!countsOpen);
  };

  return (
    <nav className="sidebar" aria-label="Navigator">
      <div className="rail">
        {groupIds
          .filter((g) => listed(g).length > 0)
          .map((g) => {
            const Icon = groupIcons[g];
            const on = g === group && panelOpen;
            const dot = !on && listed(g).reduce((sum, s) => sum + badgeOf(s), 0) > 0;
            return (
              <button key={g} type="button" className={on ? "rail-btn on" : "rail-btn"} aria-label={g} aria-pressed={on} title={g} onClick={() => pressGroup(g)}>
                <Icon aria-hidden />
                {dot && <span className="rail-dot" aria-hidden />}
              </button>
            );
          })}
        <span className="rail-grow" />
        <button type="button" className="rail-btn" aria-label={t.settings} title={t.settings} onClick={props.openSettings}>
          <Settings aria-hidden />
        </button>
        {me && (
          <button
            type="button"
            className="rail-avatar"
            aria-label={me.name}
            aria-haspopup="menu"
            aria-expanded={menuAt !== null}
            title={me.name}
            onClick={(e) => {
              const box = e.currentTarget.getBoundingClientRect();
              setMenuAt({ x: box.right + 6, y: box.top });
            }}
          >
            {initials(me.name)}
          </button>
        )}
      </div>
      {panelOpen && (
        <div className="sect-panel">
          <div className="panel-head">{group}</div>
          <div className="panel-list">
            {listed(group).map((s) => {
              const Icon = s.icon;
              const badge = badgeOf(s);
              const foldable = s.id === "counts" && counts.length > 0;
              return (
                <div key={s.id} className="panel-entry">
                  <div className="nav-row">
                    <button
                      type="button"
                      className={s.id === activeSection ? "nav-item on" : "nav-item"}
                      aria-current={s.id === activeSection ? "page" : undefined}
                      onClick={() => props.openArea(s.id)}
                    >
                      <Icon aria-hidden />
                      <span className="ellipsis">{s.label}</span>
                      {badge > 0 && <span className="count">{numberFormat.format(badge)}</span>}
                    </button>
                    {foldable && (
                      <button
                        type="button"
                        className={countsOpen ? "fold open" : "fold"}
                        aria-label={countsOpen ? t.hideCounts : t.showCounts}
                        aria-expanded={countsOpen}
                        title={countsOpen ? t.hideCounts : t.showCounts}
                        onClick={foldCounts}
                      >
                        <ChevronRight className="chev" aria-hidden />
                      </button>
                    )}
                  </div>
                  {foldable &&
                    countsOpen &&
                    counts.map((c) => (
                      <button key={c.number} type="button" className="nav-item sub" title={countHeading(c.number, c.title)} onClick={() => props.openCount(c)}>
                        <span className="num">{toRoman(c.number)}</span>
                        <span className="ellipsis">{c.title}</span>
                      </button>
                    ))}
                </div>
              );
            })}
          </div>
        </div>
      )}
      {menuAt && me && (
        <ContextMenu
          x={menuAt.x}
          y={menuAt.y}
          close={() => setMenuAt(null)}
          label={me.name}
          items={[
            { label: `${me.name} · ${roleLabels[matter.role]}`, disabled: true, onSelect: () => {} },
            "sep",
            { label: t.settingsItem, shortcut: `${modKey},`, onSelect: props.openSettings },
            { label: t.signOut, onSelect: props.signOut },
          ]}
        />
      )}
    </nav>
  );
}
