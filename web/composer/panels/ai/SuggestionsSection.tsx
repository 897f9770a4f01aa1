import type { Editor } from "@tiptap/core";
import { cut } from "../../../shell/kit/cut";
import { decideComposerAi } from "../../data/panels";
import { AcceptReject } from "../AcceptReject";
import { PanelSection } from "../PanelSection";
import { scrollToBlock } from "../editorActions";
import { useTrackedChanges } from "../review/ChangesSection";
import { panelTexts } from "../texts";
import { takeReason } from "./state";
import { aiSuggestions } from "./suggestions";

const texts = panelTexts.ai;

/** The assistant's suggestions still waiting in the document, each accepted or rejected as a whole. */
export function SuggestionsSection({ editor, canEdit, matterId, documentId }: { editor: Editor | null; canEdit: boolean; matterId: string; documentId: string }) {
  const changes = useTrackedChanges(editor);
  if (!editor) return null;
  const suggestions = aiSuggestions(editor.state.doc, changes);
  if (suggestions.length === 0) return null;
  const decide = (suggestion: (typeof suggestions)[number], accept: boolean) => {
    if (accept) editor.commands.acceptChanges(suggestion.changes);
    else editor.commands.rejectChanges(suggestion.changes);
    if (!suggestion.actionId) return;
    const reason = takeReason(suggestion.actionId);
    void decideComposerAi(matterId, documentId, suggestion.actionId, accept ? "accept" : "reject", accept ? reason : null).catch(() => undefined);
  };
  return (
    <PanelSection title={texts.suggestions} count={suggestions.length}>
      <ul className="composer-cards">
        {suggestions.map((suggestion) => (
          <li key={`${suggestion.at}-${suggestion.changes[0]!.ranges[0]!.from}`} className="composer-card change insertion">
            <span className="pill violet">{texts.needsReview}</span>
            <button type="button" className="composer-card-text" onClick={() => scrollToBlock(editor, suggestion.blockId)}>
              {suggestion.text ? cut(suggestion.text, 160) : texts.deletedText}
            </button>
            {canEdit && <AcceptReject decide={(accept) => decide(suggestion, accept)} />}
          </li>
        ))}
      </ul>
    </PanelSection>
  );
}
