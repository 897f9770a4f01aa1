import { useState } from "react";
import { QuickLook } from "../shell/frame/QuickLook";
import { SectionPlaceholder } from "../shell/frame/SectionPlaceholder";
import { sectionOf } from "../shell/frame/sections";
import type { ItemTarget, ViewContext } from "../shell/frame/viewContext";
import { toast } from "../shell/stores/toasts";
import { Card } from "./Showcase";

// The case window frame's overlays on their own, for people and the browser tests.

const target: ItemTarget = { kind: "evidence", id: "msc-000301", title: "MSC-000301 · Email: Delacroix re out-of-tolerance batch" };

const say = (what: string) => () => void toast(what);
const galleryContext: ViewContext = {
  matterId: "meridian",
  openArea: say("open area"),
  openItem: say("open item"),
  openWindow: say("open window"),
  quickLook: say("quick look"),
  inspector: true,
  toggleInspector: say("inspector"),
  setStatus: () => {},
  can: () => true,
  readOnly: false,
  askAi: say("ask AI"),
};

export function FrameDemo() {
  const [look, setLook] = useState(false);
  const evidence = sectionOf("evidence")!;
  return (
    <Card title="Case window frame" wide>
      <div className="row">
        <button type="button" className="btn secondary" onClick={() => setLook(true)}>
          Quick look
        </button>
      </div>
      <div style={{ height: 180, display: "flex" }}>
        <SectionPlaceholder title={evidence.label} icon={evidence.icon} phase={evidence.phase} />
      </div>
      {look && <QuickLook target={target} ctx={galleryContext} close={() => setLook(false)} />}
    </Card>
  );
}
