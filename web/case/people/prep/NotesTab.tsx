import { ArrowDown, ArrowUp, Plus, Trash2, X } from "lucide-react";
import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import type { NotesSection } from "../../../api/witnesses";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { allowed } from "../../claims/pieces/permissions";
import { useWitnessActions } from "../data/hooks";
import type { WitnessView } from "../data/model";
import { useTabStatus } from "../pieces/useTabStatus";
import { commonTexts, prepTexts } from "../texts";
import { insertAt, moveAt, newSectionId, removeAt, sameSections } from "./notes";

// The outline and the interview notes: sectioned points, edited as a draft
// and saved as a whole. Service records show them read-only.

type Which = "outline" | "interviewNotes";

export function NotesTab({ ctx, w, which }: { ctx: ViewContext; w: WitnessView; which: Which }) {
  const sections = w[which];
  if (allowed(ctx, "person.edit") && !w.live) return <NotesEditor ctx={ctx} w={w} which={which} saved={sections} />;
  return <NotesReader ctx={ctx} which={which} sections={sections} />;
}

function NotesReader({ ctx, which, sections }: { ctx: ViewContext; which: Which; sections: NotesSection[] }) {
  useTabStatus(ctx, null);
  if (sections.length === 0) return <div className="empty people-state">{which === "outline" ? prepTexts.noOutline : prepTexts.noInterviewNotes}</div>;
  return (
    <>
      {sections.map((s) => (
        <section key={s.id} className="panel">
          <div className="ph">{s.heading}</div>
          <ul className="people-points">
            {s.items.map((item, i) => (
              <li key={i}>{item}</li>
            ))}
          </ul>
        </section>
      ))}
    </>
  );
}

/** Where the cursor goes after an edit: a section's heading (point -1) or one of its points. */
type Focus = { section: number; point: number } | null;

const copyOf = (sections: readonly NotesSection[]) => sections.map((s) => ({ ...s, items: [...s.items] }));

function NotesEditor({ ctx, w, which, saved }: { ctx: ViewContext; w: WitnessView; which: Which; saved: NotesSection[] }) {
  const actions = useWitnessActions(ctx.matterId);
  const [draft, setDraft] = useState(() => copyOf(saved));
  const [saving, setSaving] = useState(false);
  const [focus, setFocus] = useState<Focus>(null);
  const box = useRef<HTMLDivElement>(null);
  const changed = !sameSections(draft, saved);
  const { setStatus } = ctx;
  const status = changed ? prepTexts.unsaved : prepTexts.sections(draft.length);
  useEffect(() => setStatus(status), [setStatus, status]);

  // saved sections that change (a save, an undo, someone else's edit) replace the draft;
  // a refresh that brings the same sections leaves it alone
  const savedKey = JSON.stringify(saved);
  const [seen, setSeen] = useState(savedKey);
  if (seen !== savedKey) {
    setSeen(savedKey);
    setDraft(copyOf(saved));
  }

  useEffect(() => {
    if (!focus) return;
    const selector = focus.point < 0 ? `[data-heading="${focus.section}"]` : `[data-point="${focus.section}-${focus.point}"]`;
    box.current?.querySelector<HTMLInputElement>(selector)?.focus();
    setFocus(null);
  }, [focus, draft]);

  const edit = (at: number, change: (s: NotesSection) => NotesSection) => setDraft((d) => d.map((s, i) => (i === at ? change(s) : s)));
  const setPoints = (at: number, items: (items: string[]) => string[]) => edit(at, (s) => ({ ...s, items: items(s.items) }));

  const save = async () => {
    setSaving(true);
    // a failed save leaves the draft as it is
    await actions.saveNotes(w, which, draft);
    setSaving(false);
  };

  const onPointKey = (event: KeyboardEvent<HTMLInputElement>, section: number, point: number) => {
    const s = draft[section]!;
    if (event.key === "Enter") {
      event.preventDefault();
      setPoints(section, (items) => insertAt(items, point + 1, ""));
      setFocus({ section, point: point + 1 });
    } else if (event.key === "Backspace" && s.items[point] === "" && s.items.length > 1) {
      event.preventDefault();
      setPoints(section, (items) => removeAt(items, point));
      setFocus({ section, point: Math.max(0, point - 1) });
    }
  };

  return (
    <div className="people-tab" ref={box}>
      <div className="people-tab-tools">
        <button
          type="button"
          className="btn"
          onClick={() => {
            setDraft((d) => [...d, { id: newSectionId(), heading: "", items: [""] }]);
            setFocus({ section: draft.length, point: -1 });
          }}
        >
          <Plus className="i" aria-hidden />
          {prepTexts.addSection}
        </button>
        {changed && (
          <>
            <button type="button" className="btn secondary" onClick={() => setDraft(copyOf(saved))}>
              {prepTexts.revert}
            </button>
            {!saving && (
              <button type="button" className="btn" onClick={() => void save()}>
                {commonTexts.save}
              </button>
            )}
          </>
        )}
      </div>
      {draft.length === 0 && <div className="empty people-state">{which === "outline" ? prepTexts.noOutline : prepTexts.noInterviewNotes}</div>}
      {draft.map((s, si) => (
        <section key={s.id} className="panel people-notes">
          <div className="ph people-ph">
            <input
              className="input grow"
              data-heading={si}
              value={s.heading}
              placeholder={prepTexts.heading}
              aria-label={prepTexts.heading}
              onChange={(e) => edit(si, (x) => ({ ...x, heading: e.target.value }))}
              onKeyDown={(e) => {
                if (e.key !== "Enter") return;
                e.preventDefault();
                setFocus({ section: si, point: 0 });
              }}
            />
            <IconButton label={prepTexts.moveSectionUp} icon={ArrowUp} disabled={si === 0} run={() => setDraft((d) => moveAt(d, si, -1))} />
            <IconButton label={prepTexts.moveSectionDown} icon={ArrowDown} disabled={si === draft.length - 1} run={() => setDraft((d) => moveAt(d, si, 1))} />
            <IconButton label={prepTexts.removeSection} icon={Trash2} run={() => setDraft((d) => removeAt(d, si))} />
          </div>
          {s.items.map((item, pi) => (
            <div key={pi} className="pr people-point">
              <span className="people-bullet" aria-hidden>
                •
              </span>
              <input
                className="input grow"
                data-point={`${si}-${pi}`}
                value={item}
                placeholder={prepTexts.point}
                aria-label={prepTexts.point}
                onChange={(e) => setPoints(si, (items) => items.map((x, i) => (i === pi ? e.target.value : x)))}
                onKeyDown={(e) => onPointKey(e, si, pi)}
              />
              <IconButton label={commonTexts.moveUp} icon={ArrowUp} disabled={pi === 0} run={() => setPoints(si, (items) => moveAt(items, pi, -1))} />
              <IconButton label={commonTexts.moveDown} icon={ArrowDown} disabled={pi === s.items.length - 1} run={() => setPoints(si, (items) => moveAt(items, pi, 1))} />
              <IconButton label={commonTexts.remove} icon={X} run={() => setPoints(si, (items) => removeAt(items, pi))} />
            </div>
          ))}
          <div className="pr">
            <button
              type="button"
              className="btn secondary"
              onClick={() => {
                setPoints(si, (items) => [...items, ""]);
                setFocus({ section: si, point: s.items.length });
              }}
            >
              {prepTexts.addPoint}
            </button>
          </div>
        </section>
      ))}
    </div>
  );
}

function IconButton({ label, icon: Icon, disabled, run }: { label: string; icon: typeof Plus; disabled?: boolean; run: () => void }) {
  return (
    <button type="button" className="icon-btn" aria-label={label} title={label} disabled={disabled} onClick={run}>
      <Icon className="i" />
    </button>
  );
}
