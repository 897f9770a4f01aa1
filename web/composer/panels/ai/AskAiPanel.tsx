import { useQuery } from "@tanstack/react-query";
import { useEditorState } from "@tiptap/react";
import { userQueries } from "../../../shell/queries";
import { errorText, toast } from "../../../shell/stores/toasts";
import { askComposerAi, decideComposerAi, deepSearch } from "../../data/panels";
import type { PanelProps } from "../host";
import { isSendKey } from "../format";
import { panelTexts } from "../texts";
import { FoundList } from "./FoundList";
import { ReplyCard } from "./ReplyCard";
import { SuggestionsSection } from "./SuggestionsSection";
import { droppedCitations, isBlocked, isFlagged, offeredModes, readyToSend, reasonMin, sendLabel, takesInput, usableSegments } from "./modes";
import { proposalTransaction } from "./propose";
import { rememberReason, useAskState } from "./state";
import { askContext, targetHolds } from "./target";

const texts = panelTexts.ai;

/** The assistant beside the document: drafts, rewrites, footnotes and checks against the matter's record. */
export function AskAiPanel({ host }: PanelProps) {
  const { ctx, documentId, editor, canEdit } = host;
  const [state, update] = useAskState(documentId);
  const me = useQuery(userQueries.me());
  const hasSelection = useEditorState({ editor, selector: ({ editor: current }) => Boolean(current && !current.state.selection.empty) }) ?? false;
  if (!ctx.can("assistant.panel") || !ctx.can("ai.query")) return <p className="muted">{texts.noAccess}</p>;

  const canEditText = Boolean(editor) && canEdit && ctx.can("composer.edit");
  const modes = offeredModes(canEditText);
  const mode = modes.find((each) => each.key === state.mode) ?? modes[0]!;
  const ready = readyToSend(mode, state.input, hasSelection) && !state.busy;
  const openEvidence = (evidenceId: string, code: string | undefined) => ctx.quickLook("evidence", evidenceId, code || panelTexts.evidence.quickLookTitle);

  const send = async () => {
    if (!ready) return;
    update({ error: null, reply: null, found: null, reason: "", target: null, busy: true });
    try {
      if (mode.key === "search") {
        update({ found: await deepSearch(ctx.matterId, documentId, state.input), busy: false });
        return;
      }
      const asked = editor ? askContext(editor.state) : null;
      const reply = await askComposerAi(ctx.matterId, documentId, {
        command: mode.key,
        instruction: state.input.trim() || null,
        section: asked?.section ?? null,
        paragraph: asked?.paragraph ?? "",
        selection: asked?.selection ?? "",
        blockId: asked?.target.blockId ?? null,
      });
      update({ reply, target: asked?.target ?? null, busy: false });
    } catch (error) {
      update({ error: errorText(error, texts.couldNotAnswer), busy: false });
    }
  };

  const clear = () => {
    const reply = state.reply;
    if (reply?.proposes) void decideComposerAi(ctx.matterId, documentId, reply.actionId, "reject").catch(() => undefined);
    update({ reply: null, target: null, reason: "", error: null });
  };

  const suggest = () => {
    const { reply, target, reason } = state;
    if (!editor || !reply || !target) return;
    if (reply.command !== "draft" && !targetHolds(editor.state.doc, target)) {
      update({ error: texts.changed });
      return;
    }
    const used = usableSegments(reply.segments, reason);
    if (used.length === 0) {
      update({ error: texts.allFailed });
      return;
    }
    if (reason.trim().length >= reasonMin && used.some(isFlagged)) rememberReason(reply.actionId, reason.trim());
    const user = { id: me.data?.id ?? "", name: me.data?.name ?? "" };
    editor.view.dispatch(proposalTransaction(editor.state, reply, used, target, user));
    update({ reply: null, target: null, reason: "", error: null });
    toast(texts.suggested);
  };

  const reply = state.reply;
  const atomCodes = (state.target?.atoms ?? []).map((atom) => {
    const snapshot = (atom.attrs as { snapshot?: { code?: string } | null } | undefined)?.snapshot;
    return snapshot?.code ?? null;
  });
  const atoms = state.target?.atoms.length ?? 0;
  const dropped = reply && reply.proposes && reply.command !== "draft" && reply.command !== "footnote" && atoms > 0 ? droppedCitations(reply, atoms) : 0;
  const proposing = Boolean(reply?.proposes && reply.segments.length > 0 && canEditText);
  const suggestLabel = reply?.command === "draft" ? texts.suggest.draft : reply?.command === "footnote" ? texts.suggest.footnote : texts.suggest.other;
  const allBlocked = (reply?.segments ?? []).every(isBlocked);

  return (
    <>
      <div className="composer-modes" role="radiogroup" aria-label={texts.whatToDo}>
        {modes.map((each) => (
          <button key={each.key} type="button" role="radio" aria-checked={each.key === mode.key} className={each.key === mode.key ? "on" : undefined} onClick={() => update({ mode: each.key, error: null })}>
            {each.label}
          </button>
        ))}
      </div>
      {takesInput(mode) && (
        <textarea
          className="input"
          rows={3}
          aria-label={mode.placeholder ?? mode.label}
          placeholder={mode.placeholder}
          value={state.input}
          onChange={(event) => update({ input: event.target.value })}
          onKeyDown={(event) => {
            if (isSendKey(event)) void send();
          }}
        />
      )}
      <div className="composer-card-actions">
        <button type="button" className="btn" disabled={!ready} onClick={() => void send()}>
          {state.busy ? texts.working : sendLabel(mode)}
        </button>
        {mode.needs === "selection" && !hasSelection && <span className="muted">{texts.noSelection}</span>}
      </div>
      <p className="muted composer-hint">{mode.hint}</p>
      {state.error && (
        <p className="composer-warning" role="alert">
          {state.error}
        </p>
      )}
      {reply && (
        <>
          <ReplyCard reply={reply} atomCodes={atomCodes} reason={state.reason} dropped={dropped} openEvidence={openEvidence} />
          {proposing ? (
            <>
              {reply.segments.some(isFlagged) && (
                <input className="input" aria-label={texts.reason} placeholder={texts.reason} value={state.reason} onChange={(event) => update({ reason: event.target.value })} />
              )}
              <div className="composer-card-actions">
                <button type="button" className="btn" disabled={allBlocked} onClick={suggest}>
                  {suggestLabel}
                </button>
                <button type="button" className="btn secondary" onClick={clear}>
                  {texts.discard}
                </button>
              </div>
              <p className="muted composer-hint">{texts.suggestTip}</p>
            </>
          ) : (
            <div className="composer-card-actions">
              <button type="button" className="btn secondary" onClick={clear}>
                {panelTexts.clear}
              </button>
            </div>
          )}
        </>
      )}
      {state.found && <FoundList found={state.found} editor={canEditText ? editor : null} open={openEvidence} />}
      <SuggestionsSection editor={editor} canEdit={canEditText} matterId={ctx.matterId} documentId={documentId} />
    </>
  );
}
