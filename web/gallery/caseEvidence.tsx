import { QueryClientProvider, useQuery } from "@tanstack/react-query";
import { X } from "lucide-react";
import { StrictMode, useEffect, useMemo, useState } from "react";
import { createRoot } from "react-dom/client";
import "../shell/styles/index.css";
import { views } from "../case/evidence/views";
import { backend } from "../shell/backend";
import { queryParams } from "../shell/environment";
import type { ItemTarget, ViewContext } from "../shell/frame/viewContext";
import { useMenuAction } from "../shell/menu";
import { queryClient } from "../shell/queryClient";
import { Notices } from "../shell/stores/Notices";
import { readInAvailable } from "../shell/stores/readIn";
import { toast } from "../shell/stores/toasts";
import { redo, undo } from "../shell/stores/undo";
import { initTheme } from "../shell/theme";
import { UploadStatus } from "../shell/uploads/UploadStatus";

// A stand-in for the case window, in the browser build only: the evidence
// section and its item view with a small frame around them (tabs, quick
// look, status bar), so that the section can be seen and driven in a browser
// on the sample backend before the real case window exists.

const matterId = queryParams.matter ?? "meridian";
const evidence = views.sections!.evidence!;
const List = evidence.List!;
const Viewer = evidence.items!.evidence!;

function StandIn() {
  const matter = useQuery({ queryKey: ["matter", matterId], queryFn: () => backend().matter(matterId) }).data;
  const [tabs, setTabs] = useState<ItemTarget[]>([]);
  const [active, setActive] = useState<string | null>(null);
  const [inspector, setInspector] = useState(true);
  const [status, setStatus] = useState<Record<string, string | null>>({});
  const [look, setLook] = useState<ItemTarget | null>(null);
  const [opened, setOpened] = useState("");

  useEffect(() => readInAvailable.set(matter?.practiceArea === "LITIGATION" && matter.capabilities.includes("count.edit")), [matter]);
  useMenuAction((id) => {
    if (id === "edit.undo") void undo();
    if (id === "edit.redo") void redo();
  });

  const context = useMemo(() => {
    const make = (key: string): ViewContext => ({
      matterId,
      openArea: () => setActive(null),
      openItem: (kind, id, title) => {
        setTabs((list) => (list.some((t) => t.id === id) ? list : [...list, { kind, id, title }]));
        setActive(id);
      },
      openWindow: (kind, id, title) => setOpened(`window ${kind} ${id} ${title}`),
      quickLook: (kind, id, title) => setLook({ kind, id, title }),
      inspector,
      toggleInspector: () => setInspector((on) => !on),
      setStatus: (text) => setStatus((all) => (all[key] === text ? all : { ...all, [key]: text })),
      can: (capability) => matter?.capabilities.includes(capability) ?? false,
      readOnly: false,
      askAi: (question) => toast(`Asked: ${question}`),
    });
    return make;
  }, [inspector, matter]);

  const listCtx = useMemo(() => context("evidence"), [context]);
  const tabKey = active ?? "evidence";

  return (
    <div className="window">
      <header className="titlebar">
        <span className="title-left">{matter?.name ?? ""}</span>
        <span className="grow" />
        <span className="muted" data-testid="opened">
          {opened}
        </span>
      </header>
      <nav className="tabstrip" role="tablist">
        <button type="button" role="tab" className={active === null ? "tab on" : "tab"} aria-selected={active === null} onClick={() => setActive(null)}>
          Evidence
        </button>
        {tabs.map((t) => (
          <button key={t.id} type="button" role="tab" className={active === t.id ? "tab on" : "tab"} aria-selected={active === t.id} onClick={() => setActive(t.id)}>
            {t.title}
          </button>
        ))}
      </nav>
      <div className="tab-body" hidden={active !== null}>
        <List ctx={listCtx} />
      </div>
      {tabs.map((t) => (
        <div key={t.id} className="tab-body" hidden={active !== t.id}>
          <Viewer ctx={context(t.id)} id={t.id} mode="tab" />
        </div>
      ))}
      <footer className="statusbar">
        <span>
          <span className="dot amber" /> Sample case
        </span>
        <UploadStatus />
        <span className="spacer" />
        <span data-testid="status">{status[tabKey] ?? ""}</span>
      </footer>
      {look && (
        <div className="ql-scrim" onMouseDown={(e) => e.target === e.currentTarget && setLook(null)}>
          <div className="ql" role="dialog" aria-label={look.title}>
            <div className="ql-bar">
              <span className="grow">{look.title}</span>
              <button type="button" className="icon-btn" aria-label="Close" onClick={() => setLook(null)}>
                <X className="i" />
              </button>
            </div>
            <div className="ql-body">
              <Viewer ctx={context("quicklook")} id={look.id} mode="compact" />
            </div>
          </div>
        </div>
      )}
      <Notices />
    </div>
  );
}

initTheme();
const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>
        <StandIn />
      </QueryClientProvider>
    </StrictMode>,
  );
}
