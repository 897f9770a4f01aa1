import type { AssistantAnswer, AssistantProgress, AssistantRequest, FocusRef, LocalContextItem } from "../../api/assistant";
import { localContextLimits } from "../../api/assistant";
import type { StreamEvent } from "../../api/transfer-events";
import { backendKind } from "../../shell/backendChoice";
import { apiStream } from "../../shell/commands";
import type { AssistantFocus } from "../../shell/frame/viewContext";
import { matterPath } from "../../shell/request";
import { askPrefix, assistantTexts as t } from "./texts";

// Asking the assistant: the question goes out as a streamed request; progress
// arrives as "status" and "draft" events, the answer as "answer", a failure as
// "error"; "end" without either means the answer was cut off.

/** The request's focus: the first id present, by witness, count, evidence, fact, document. */
export function focusRef(focus: AssistantFocus | null | undefined): FocusRef | null {
  if (!focus) return null;
  if (focus.personId) return { kind: "witness", id: focus.personId };
  if (focus.countId) return { kind: "count", id: focus.countId };
  if (focus.evidenceId) return { kind: "evidence", id: focus.evidenceId };
  if (focus.factId) return { kind: "fact", id: focus.factId };
  if (focus.documentId) return { kind: "composer", id: focus.documentId };
  return null;
}

/** At most ten items, each text cut to its first 200,000 characters. */
export function boundedContext(items: readonly LocalContextItem[]): LocalContextItem[] {
  return items.slice(0, localContextLimits.items).map((item) => {
    if (item.text.length <= localContextLimits.characters) return item;
    return { ...item, text: Array.from(item.text).slice(0, localContextLimits.characters).join("") };
  });
}

/** The body of a question. */
export function assistantRequest(
  question: string,
  focus: AssistantFocus | null,
  conversationId: string | null,
  localContext: readonly LocalContextItem[],
): AssistantRequest {
  const context = boundedContext(localContext);
  return { question, conversationId, focus: focusRef(focus), ...(context.length > 0 ? { localContext: context } : {}) };
}

const failure = (message: string) => ({ status: 0, code: "assistant", message });

/** Follows one answer's events: progress to the callback, then settles on the answer, an error or the end. */
export function answerListener(progress: (value: AssistantProgress) => void) {
  let settle: { resolve: (a: AssistantAnswer) => void; reject: (e: unknown) => void } | null = null;
  let settled = false;
  const result = new Promise<AssistantAnswer>((resolve, reject) => (settle = { resolve, reject }));
  const finish = (ok: boolean, value: unknown) => {
    if (settled) return;
    settled = true;
    if (ok) settle!.resolve(value as AssistantAnswer);
    else settle!.reject(value);
  };
  const onEvent = (event: StreamEvent) => {
    if (event.event === "status" || event.event === "draft") progress(event.data as AssistantProgress);
    else if (event.event === "answer") finish(true, event.data);
    else if (event.event === "error") {
      const data = event.data as { error?: unknown } | null;
      finish(false, failure(typeof data?.error === "string" && data.error ? data.error : t.couldNotAnswer));
    } else if (event.event === "end") finish(false, failure(t.cutOff));
  };
  return { result, onEvent, ended: () => finish(false, failure(t.cutOff)), failed: (error: unknown) => finish(false, error) };
}

/** Asks the assistant; resolves with the answer. In sample mode the sample backend answers. */
export async function askAssistant(
  matterId: string,
  question: string,
  focus: AssistantFocus | null,
  conversationId: string | null,
  progress: (value: AssistantProgress) => void,
  localContext: readonly LocalContextItem[] = [],
): Promise<AssistantAnswer> {
  if (backendKind() !== "live") return import("../../api/sample/assistant").then((s) => s.sampleAnswer(question, progress));
  const listener = answerListener(progress);
  const body = assistantRequest(question, focus, conversationId, localContext);
  apiStream(askPrefix, matterPath(matterId, "/assistant"), body, listener.onEvent).then(listener.ended, listener.failed);
  return listener.result;
}
