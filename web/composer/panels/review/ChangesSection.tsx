import type { Editor } from "@tiptap/core";
import { useEditorState } from "@tiptap/react";
import { type TrackedChange, listChanges } from "../../editor/changes";
import { AcceptReject } from "../AcceptReject";
import { PanelSection } from "../PanelSection";
import { scrollToBlock } from "../editorActions";
import { shortTime } from "../format";
import { panelTexts } from "../texts";
import { changeLine } from "./review";

const texts = panelTexts.review;
const noChanges: TrackedChange[] = [];

/** The runs of tracked changes, recomputed on every transaction of the editor. */
export function useTrackedChanges(editor: Editor | null): TrackedChange[] {
  return useEditorState({ editor, selector: ({ editor: current }) => (current ? listChanges(current.state.doc) : noChanges) }) ?? noChanges;
}

export function ChangesSection({ editor, canEdit }: { editor: Editor | null; canEdit: boolean }) {
  const changes = useTrackedChanges(editor);
  const settle = (chosen: readonly TrackedChange[], accept: boolean) => {
    if (!editor) return;
    if (accept) editor.commands.acceptChanges([...chosen]);
    else editor.commands.rejectChanges([...chosen]);
  };
  const all =
    canEdit && changes.length > 1 ? (
      <>
        <button type="button" className="btn secondary" onClick={() => settle(changes, true)}>
          {texts.acceptAll}
        </button>
        <button type="button" className="btn secondary" onClick={() => settle(changes, false)}>
          {texts.rejectAll}
        </button>
      </>
    ) : null;
  return (
    <PanelSection title={texts.changes} count={changes.length} extra={all}>
      {changes.length === 0 ? (
        <p className="muted">{panelTexts.none}</p>
      ) : (
        <ul className="composer-cards">
          {changes.map((change) => (
            <li key={`${change.kind}-${change.ranges[0]!.from}`} className={`composer-card change ${change.kind}`}>
              <button type="button" className="composer-card-text" onClick={() => editor && scrollToBlock(editor, change.blockId)}>
                {changeLine(change)}
              </button>
              <div className="composer-card-meta">
                <span>{change.author}</span>
                <span className="muted">{shortTime(change.at)}</span>
                {change.origin === "AI" && <span className="pill violet">{texts.aiPill}</span>}
              </div>
              {canEdit && <AcceptReject decide={(accept) => settle([change], accept)} />}
            </li>
          ))}
        </ul>
      )}
    </PanelSection>
  );
}
