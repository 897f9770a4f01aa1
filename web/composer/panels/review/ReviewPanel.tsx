import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useMemo } from "react";
import { composerQueries } from "../../data/queries";
import { focusComment, useFocusedComment } from "../focus";
import type { PanelProps } from "../host";
import { panelOperations } from "../operations";
import { ChangesSection } from "./ChangesSection";
import { CommentsSection } from "./CommentsSection";
import { ReadySection } from "./ReadySection";
import { openThreads } from "./review";

/** Readiness for filing, tracked changes and comment threads. */
export function ReviewPanel({ host }: PanelProps) {
  const { ctx, documentId, editor, canEdit } = host;
  const client = useQueryClient();
  const operations = useMemo(() => panelOperations(ctx.matterId, documentId, client), [ctx.matterId, documentId, client]);
  const comments = useQuery(composerQueries.comments(ctx.matterId, documentId));
  const threads = useMemo(() => comments.data ?? [], [comments.data]);
  const focused = useFocusedComment(documentId);
  const canComment = (ctx.can("composer.comment") || ctx.can("composer.review")) && !ctx.readOnly;
  const open = openThreads(threads);

  // The text's highlights follow the open threads and the focus.
  useEffect(() => {
    if (!editor || editor.isDestroyed) return;
    editor.commands.setCommentThreads(
      openThreads(threads).map((thread) => ({ id: thread.id, blockId: thread.blockId, quote: thread.quote, focused: thread.id === focused })),
    );
  }, [editor, threads, focused]);

  return (
    <>
      <ReadySection host={host} openComments={open.length} />
      <ChangesSection editor={editor} canEdit={canEdit} />
      <CommentsSection
        threads={threads}
        loading={comments.isPending}
        editor={editor}
        canComment={canComment}
        operations={operations}
        focused={focused}
        focus={(threadId) => focusComment(documentId, threadId)}
      />
    </>
  );
}
