import type { Editor } from "@tiptap/core";
import { useState } from "react";
import { cut } from "../../../shell/kit/cut";
import type { CommentThread } from "../../data/panels";
import { PanelSection } from "../PanelSection";
import { cursorBlock, scrollToBlock } from "../editorActions";
import { isSendKey, shortTime } from "../format";
import type { PanelOperations } from "../operations";
import { panelTexts } from "../texts";
import { type Which, commentQuote, openThreads, shownThreads, threadHead } from "./review";

const texts = panelTexts.review;

interface Draft {
  blockId: string | null;
  quote: string | null;
}

function Message({ author, at, body, reply }: { author: string; at: string; body: string; reply?: boolean }) {
  return (
    <div className={reply ? "composer-message reply" : "composer-message"}>
      <div>
        <b>{author}</b> <span className="muted">{shortTime(at)}</span>
      </div>
      <div className="composer-message-body">{body}</div>
    </div>
  );
}

function ThreadCard({
  thread,
  focused,
  editor,
  canComment,
  operations,
}: {
  thread: CommentThread;
  focused: boolean;
  editor: Editor | null;
  canComment: boolean;
  operations: PanelOperations;
}) {
  const [reply, setReply] = useState("");
  const head = threadHead(thread);
  const send = async () => {
    if (!reply.trim()) return;
    if ((await operations.comment(reply, thread.blockId, null, thread.id)) !== null) setReply("");
  };
  return (
    <li className={focused ? "composer-card thread is-focused" : "composer-card thread"} data-thread={thread.id}>
      {head && (
        <button type="button" className="composer-card-quote" onClick={() => editor && scrollToBlock(editor, thread.blockId)}>
          {head}
        </button>
      )}
      <Message author={thread.author} at={thread.createdAt} body={thread.body} />
      {thread.replies.map((each) => (
        <Message key={each.id} author={each.author} at={each.createdAt} body={each.body} reply />
      ))}
      {thread.resolvedAt && (
        <div className="muted">
          {texts.resolvedBy(thread.resolvedBy)} · {shortTime(thread.resolvedAt)}
        </div>
      )}
      {canComment && (
        <div className="composer-card-actions">
          {!thread.resolvedAt && (
            <>
              <input
                className="input"
                aria-label={texts.reply}
                placeholder={texts.reply}
                value={reply}
                onChange={(event) => setReply(event.target.value)}
                onKeyDown={(event) => {
                  if (isSendKey(event)) void send();
                }}
              />
              {reply.trim() && (
                <button type="button" className="btn" onClick={() => void send()}>
                  {texts.reply}
                </button>
              )}
            </>
          )}
          <button type="button" className="btn secondary" onClick={() => void operations.resolve(thread.id, !thread.resolvedAt)}>
            {thread.resolvedAt ? texts.reopen : texts.resolve}
          </button>
        </div>
      )}
    </li>
  );
}

export function CommentsSection({
  threads,
  loading,
  editor,
  canComment,
  operations,
  focused,
  focus,
}: {
  threads: readonly CommentThread[];
  /** The threads have not come yet. */
  loading: boolean;
  editor: Editor | null;
  canComment: boolean;
  operations: PanelOperations;
  focused: string | null;
  focus: (threadId: string | null) => void;
}) {
  const [which, setWhich] = useState<Which>("open");
  const [draft, setDraft] = useState<Draft | null>(null);
  const [body, setBody] = useState("");
  const shown = shownThreads(threads, focused ? "open" : which, focused);
  const side = focused ? "open" : which;

  const start = () => {
    if (!editor) return;
    const block = cursorBlock(editor);
    const { from, to } = editor.state.selection;
    setDraft({ blockId: block?.blockId ?? null, quote: commentQuote(editor.state.doc.textBetween(from, to, " ")) });
    setBody("");
  };
  const add = async () => {
    if (!draft || !body.trim()) return;
    const id = await operations.comment(body, draft.blockId, draft.quote);
    if (id === null) return;
    setDraft(null);
    setWhich("open");
    focus(id);
  };
  const choose = (next: Which) => {
    setWhich(next);
    focus(null);
  };

  const commentButton =
    canComment && !draft ? (
      <button type="button" className="btn secondary" disabled={!editor} onClick={start}>
        {texts.comment}
      </button>
    ) : null;

  return (
    <PanelSection title={texts.comments} count={openThreads(threads).length} extra={commentButton}>
      {draft && (
        <div className="composer-card draft">
          <div className="composer-card-quote">{draft.quote ? panelTexts.quoted(cut(draft.quote, 90)) : texts.atCursor}</div>
          <textarea
            className="input"
            aria-label={texts.comment}
            placeholder={texts.comment}
            rows={3}
            value={body}
            autoFocus
            onChange={(event) => setBody(event.target.value)}
            onKeyDown={(event) => {
              if (isSendKey(event)) void add();
              if (event.key === "Escape") setDraft(null);
            }}
          />
          <div className="composer-card-actions">
            <button type="button" className="btn" disabled={!body.trim()} onClick={() => void add()}>
              {texts.addComment}
            </button>
            <button type="button" className="btn secondary" onClick={() => setDraft(null)}>
              {panelTexts.cancel}
            </button>
          </div>
        </div>
      )}
      <div className="composer-switch" role="radiogroup" aria-label={texts.which}>
        {(["open", "resolved"] as const).map((each) => (
          <button key={each} type="button" role="radio" aria-checked={side === each} className={side === each ? "on" : undefined} onClick={() => choose(each)}>
            {each === "open" ? texts.open : texts.resolved}
          </button>
        ))}
      </div>
      {loading ? (
        <p className="muted">{panelTexts.loading}</p>
      ) : shown.length === 0 ? (
        <p className="muted">{side === "open" ? texts.noOpen : texts.noneResolved}</p>
      ) : (
        <ul className="composer-cards">
          {shown.map((thread) => (
            <ThreadCard key={thread.id} thread={thread} focused={thread.id === focused} editor={editor} canComment={canComment} operations={operations} />
          ))}
        </ul>
      )}
    </PanelSection>
  );
}
