import { Link2, Pencil, Trash2, Unlink } from "lucide-react";
import { useMemo, useState, type MouseEvent } from "react";
import { propositionStandings, type Proposition, type PropositionLink } from "../../api/authority";
import type { ViewContext } from "../../shell/frame/viewContext";
import { Pill } from "../../shell/kit/bars";
import { ContextMenu, type MenuEntry } from "../../shell/kit/ContextMenu";
import { matchesFilter } from "../../shell/kit/format";
import { useResearchActions } from "./actions";
import { linkGroup, relations, shortCitation, standings, type LinkGroup } from "./format";
import { SamplePill } from "./pieces";
import { researchRights } from "./rights";
import { LinkSheet, PropositionSheet, RemovePropositionConfirm } from "./sheets";
import { researchTexts } from "./texts";

// The Propositions tab: what the matter must establish, with the authorities
// linked to each as supporting, contrary or background.

export const filterPropositions = (items: readonly Proposition[], filter: string) =>
  items.filter((p) => matchesFilter(filter, p.text, p.issue, p.place, ...p.links.map((l) => l.title)));

/** Each standing's count over all propositions, in the table's order. */
export const standingTally = (items: readonly Proposition[]) => propositionStandings.map((s) => ({ standing: s, count: items.filter((p) => p.standing === s).length }));

export function groupLinks(links: readonly PropositionLink[]): { group: LinkGroup; links: PropositionLink[] }[] {
  const groups = (["Supporting", "Contrary", "Background"] as const).map((group) => ({ group, links: links.filter((l) => linkGroup(l.relation) === group) }));
  return groups.filter((g) => g.group !== "Background" || g.links.length > 0);
}

type Sheet = { kind: "edit" | "remove" | "link"; proposition: Proposition } | { kind: "edit-link"; proposition: Proposition; link: PropositionLink };

export function PropositionsTab({ ctx, items, loading, filter, selected, onSelect }: {
  ctx: ViewContext;
  items: readonly Proposition[];
  loading: boolean;
  filter: string;
  /** The selected authority, whose card the inspector shows. */
  selected: string | null;
  onSelect: (authorityId: string | null) => void;
}) {
  const rights = researchRights(ctx);
  const actions = useResearchActions(ctx.matterId);
  const [sheet, setSheet] = useState<Sheet | null>(null);
  const [menu, setMenu] = useState<{ x: number; y: number; items: MenuEntry[] } | null>(null);
  const shown = useMemo(() => filterPropositions(items, filter), [items, filter]);

  if (loading) return <div className="empty">{researchTexts.loading}</div>;

  const openMenu = (event: MouseEvent, entries: MenuEntry[]) => {
    event.preventDefault();
    event.stopPropagation();
    if (entries.length) setMenu({ x: event.clientX, y: event.clientY, items: entries });
  };
  const panelMenu = (p: Proposition): MenuEntry[] =>
    rights.propositions
      ? [
          { label: "Link Authority…", onSelect: () => setSheet({ kind: "link", proposition: p }) },
          { label: "Edit Proposition…", onSelect: () => setSheet({ kind: "edit", proposition: p }) },
          "sep",
          { label: "Remove Proposition…", danger: true, onSelect: () => setSheet({ kind: "remove", proposition: p }) },
        ]
      : [];
  const linkMenu = (p: Proposition, l: PropositionLink): MenuEntry[] => [
    { label: "Open", onSelect: () => ctx.openItem("authority", l.authorityId, l.title) },
    ...(rights.propositions
      ? (["sep", { label: "Edit Link…", onSelect: () => setSheet({ kind: "edit-link", proposition: p, link: l }) }, { label: "Unlink", onSelect: () => void actions.unlink(p.id, l) }] as MenuEntry[])
      : []),
  ];

  return (
    <div className="authority-props" onClick={() => onSelect(null)}>
      <div className="authority-tally">
        {standingTally(items).map(({ standing, count }) => (
          <Pill key={standing} tone={standings[standing].tone}>{`${count} ${standings[standing].label.toLowerCase()}`}</Pill>
        ))}
      </div>
      {shown.length === 0 && <div className="empty">{filter.trim() ? researchTexts.noMatches : researchTexts.noPropositions}</div>}
      {shown.map((p) => (
        <section key={p.id} className="authority-prop" aria-label={p.text} onContextMenu={(e) => openMenu(e, panelMenu(p))}>
          <div className="authority-prop-head">
            <span className="authority-prop-text">{p.text}</span>
            <Pill tone={standings[p.standing].tone}>{standings[p.standing].label}</Pill>
            {rights.propositions && (
              <span className="authority-tools" onClick={(e) => e.stopPropagation()}>
                <button type="button" className="btn secondary" onClick={() => setSheet({ kind: "link", proposition: p })}>
                  <Link2 className="i" aria-hidden /> Link
                </button>
                <button type="button" className="icon-btn" aria-label="Edit Proposition" title="Edit Proposition" onClick={() => setSheet({ kind: "edit", proposition: p })}>
                  <Pencil className="i" aria-hidden />
                </button>
                <button type="button" className="icon-btn" aria-label="Remove Proposition" title="Remove Proposition" onClick={() => setSheet({ kind: "remove", proposition: p })}>
                  <Trash2 className="i" aria-hidden />
                </button>
              </span>
            )}
          </div>
          {(p.issue || p.place) && <div className="muted">{[p.issue, p.place].filter(Boolean).join(" · ")}</div>}
          {groupLinks(p.links).map(({ group, links }) => (
            <div key={group} className="authority-group">
              <div className="authority-group-head">
                {group} <span className="muted">{links.length}</span>
              </div>
              {links.length === 0 && <div className="muted">{researchTexts.noneLinked}</div>}
              {links.map((l) => (
                // The link's row holds two controls side by side: the link itself, a button whose click
                // (Enter and Space too) selects it through the row, and the buttons that edit it.
                <div
                  key={l.id}
                  className={l.authorityId === selected ? "authority-link on" : "authority-link"}
                  onClick={(e) => {
                    e.stopPropagation();
                    onSelect(l.authorityId);
                  }}
                  onDoubleClick={() => ctx.openItem("authority", l.authorityId, l.title)}
                  onContextMenu={(e) => openMenu(e, linkMenu(p, l))}
                >
                  <button type="button" className="authority-link-main">
                    <Pill tone={relations[l.relation].tone}>{relations[l.relation].label}</Pill>
                    <i>{l.title}</i>
                    <span className="mono">{shortCitation(l.citation) + (l.pinCite ? `, ${l.pinCite}` : "")}</span>
                    {l.weight && <span className="muted">{l.weight}</span>}
                    {l.sample && <SamplePill />}
                  </button>
                  {rights.propositions && (
                    <span className="authority-tools" onClick={(e) => e.stopPropagation()}>
                      <button type="button" className="icon-btn" aria-label="Edit Link" title="Edit Link" onClick={() => setSheet({ kind: "edit-link", proposition: p, link: l })}>
                        <Pencil className="i" aria-hidden />
                      </button>
                      <button type="button" className="icon-btn" aria-label="Unlink" title="Unlink" onClick={() => void actions.unlink(p.id, l)}>
                        <Unlink className="i" aria-hidden />
                      </button>
                    </span>
                  )}
                </div>
              ))}
            </div>
          ))}
        </section>
      ))}
      {menu && <ContextMenu x={menu.x} y={menu.y} items={menu.items} close={() => setMenu(null)} />}
      {sheet?.kind === "edit" && <PropositionSheet ctx={ctx} proposition={sheet.proposition} close={() => setSheet(null)} />}
      {sheet?.kind === "remove" && <RemovePropositionConfirm ctx={ctx} proposition={sheet.proposition} close={() => setSheet(null)} />}
      {sheet?.kind === "link" && <LinkSheet ctx={ctx} fixedProposition={sheet.proposition} close={() => setSheet(null)} />}
      {sheet?.kind === "edit-link" && <LinkSheet ctx={ctx} fixedProposition={sheet.proposition} editing={sheet.link} close={() => setSheet(null)} />}
    </div>
  );
}
