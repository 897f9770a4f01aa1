import { useQuery } from "@tanstack/react-query";
import { X } from "lucide-react";
import { useCallback, useMemo, useState } from "react";
import { claimsViews } from "../case/claims/views";
import type { Capability } from "../api/enums";
import { sampleCaseMatterId } from "../api/sample/matters";
import { backend } from "../shell/backend";
import { queryParams } from "../shell/environment";
import type { SectionId } from "../shell/frame/sections";
import type { ItemMode, ItemTarget, ItemView, ViewContext } from "../shell/frame/viewContext";
import { useMenuAction } from "../shell/menu";
import { redo, undo } from "../shell/stores/undo";
import { toast } from "../shell/stores/toasts";

// A stand-in for the case window, for the browser tests of the claims
// sections until the case window itself is built: a tab per section or item,
// the quick look, item windows, the status text, undo and redo. Only in the
// browser build, never in the program.

type SectionKey = keyof typeof claimsViews;
type Tab = { key: string; section: SectionKey } | { key: string; item: ItemTarget };

const sectionKeys = Object.keys(claimsViews) as SectionKey[];
const labels: Record<SectionKey, string> = { counts: "Counts", facts: "Facts", issues: "Issues", contradictions: "Contradictions" };

const itemViews: Readonly<Record<string, ItemView>> = Object.assign({}, ...Object.values(claimsViews).map((section) => section.items));

/** The context every view of the stage receives; opening something records it for the tests. */
function useStageContext(matterId: string, open: (target: ItemTarget, how: "tab" | "window" | "quicklook") => void): ViewContext & { status: string | null } {
  const matter = useQuery({ queryKey: ["matter", matterId], queryFn: () => backend().matter(matterId) });
  const [inspector, setInspector] = useState(true);
  const [status, setStatusText] = useState<string | null>(null);
  const setStatus = useCallback((text: string | null) => setStatusText(text), []);
  const capabilities = matter.data?.capabilities;
  const readOnly = matter.data?.standing.closed ?? false;
  return useMemo(
    () => ({
      matterId,
      openArea: (section: SectionId) => toast(`Opened the ${section} section`),
      openItem: (kind, id, title) => open({ kind, id, title }, "tab"),
      openWindow: (kind, id, title) => open({ kind, id, title }, "window"),
      quickLook: (kind, id, title) => open({ kind, id, title }, "quicklook"),
      inspector,
      toggleInspector: () => setInspector((on) => !on),
      setStatus,
      can: (capability: Capability) => capabilities?.includes(capability) ?? false,
      readOnly,
      askAi: (question: string) => toast(`Asked: ${question}`),
      status,
    }),
    [matterId, open, inspector, setStatus, capabilities, readOnly, status],
  );
}

function ItemBody({ ctx, target, mode }: { ctx: ViewContext; target: ItemTarget; mode: ItemMode }) {
  const View = itemViews[target.kind];
  return View ? <View ctx={ctx} id={target.id} mode={mode} /> : <div className="empty">No preview</div>;
}

export function ClaimsStage() {
  const matterId = queryParams.matter ?? sampleCaseMatterId;
  const first = (queryParams.section as SectionKey | undefined) ?? "counts";
  const windowItem = queryParams.kind && queryParams.id ? { kind: queryParams.kind, id: queryParams.id, title: queryParams.id } : null;
  const [tabs, setTabs] = useState<Tab[]>(windowItem ? [] : [{ key: first, section: first }]);
  const [active, setActive] = useState(windowItem ? "" : first);
  const [look, setLook] = useState<ItemTarget | null>(null);
  const [opened, setOpened] = useState("");

  const open = useCallback((target: ItemTarget, how: "tab" | "window" | "quicklook") => {
    setOpened(`${how} ${target.kind} ${target.id} ${target.title}`);
    if (how === "quicklook") setLook(target);
    if (how !== "tab") return;
    const key = `${target.kind}:${target.id}`;
    setTabs((list) => (list.some((t) => t.key === key) ? list : [...list, { key, item: target }]));
    setActive(key);
  }, []);
  const ctx = useStageContext(matterId, open);

  useMenuAction((id) => {
    if (id === "edit.undo") void undo();
    if (id === "edit.redo") void redo();
    if (id === "view.inspector") ctx.toggleInspector();
  });

  const showSection = (section: SectionKey) => {
    setTabs((list) => (list.some((t) => t.key === section) ? list : [...list, { key: section, section }]));
    setActive(section);
  };
  const close = (key: string) => setTabs((list) => list.filter((t) => t.key !== key));

  return (
    <div className="window claims-stage">
      <header className="titlebar">
        <span className="title-left">{windowItem ? windowItem.title : "Claims"}</span>
        {!windowItem &&
          sectionKeys.map((s) => (
            <button key={s} type="button" className={active === s ? "icon-btn on theme-btn" : "icon-btn theme-btn"} onClick={() => showSection(s)}>
              {labels[s]}
            </button>
          ))}
      </header>
      {!windowItem && (
        <div className="tabstrip" role="tablist">
          {tabs.map((t) => (
            <div key={t.key} role="tab" aria-selected={t.key === active} className={t.key === active ? "tab on" : "tab"} onMouseDown={() => setActive(t.key)}>
              <span>{"section" in t ? labels[t.section] : t.item.title}</span>
              <button type="button" className="close" aria-label={`Close ${"section" in t ? labels[t.section] : t.item.title}`} onClick={() => close(t.key)}>
                <X className="i" />
              </button>
            </div>
          ))}
        </div>
      )}
      <div className="tab-body">
        {windowItem ? (
          <ItemBody ctx={ctx} target={windowItem} mode="window" />
        ) : (
          tabs.map((t) => {
            const List = "section" in t ? claimsViews[t.section].List : null;
            return (
              <div key={t.key} className="claims-stage-tab" hidden={t.key !== active}>
                {List ? <List ctx={ctx} /> : "item" in t && <ItemBody ctx={ctx} target={t.item} mode="tab" />}
              </div>
            );
          })
        )}
      </div>
      <footer className="statusbar">
        <span className="dot amber" /> Sample case
        <span className="spacer" />
        <span data-testid="stage-opened">{opened}</span>
        <span data-testid="stage-status">{ctx.status}</span>
      </footer>
      {look && (
        <div className="ql-scrim" onMouseDown={(e) => e.target === e.currentTarget && setLook(null)}>
          <div className="ql" role="dialog" aria-label={look.title}>
            <div className="ql-bar">
              <span className="grow">{look.title}</span>
              <button type="button" className="btn secondary" onClick={() => setLook(null)}>
                Close
              </button>
            </div>
            <div className="ql-body claims-stage-tab">
              <ItemBody ctx={ctx} target={look} mode="compact" />
            </div>
          </div>
        </div>
      )}
    </div>
  );
}
