import type { AiReply, DeepSearchReply } from "../../../api/composer";
import { createStore, useStore } from "../../../shell/stores/store";
import type { ModeKey } from "./modes";
import type { AskTarget } from "./target";

// The Ask AI panel's state of each document, kept for the page's life so it
// survives switching panels, and the reasons given for flagged passages,
// sent with the decision when a suggestion is accepted.

export interface AskState {
  mode: ModeKey;
  input: string;
  reply: AiReply | null;
  target: AskTarget | null;
  found: DeepSearchReply | null;
  reason: string;
  error: string | null;
  busy: boolean;
}

export const initialAskState: AskState = { mode: "rewrite", input: "", reply: null, target: null, found: null, reason: "", error: null, busy: false };

const states = createStore<Readonly<Record<string, AskState>>>({});

export function useAskState(documentId: string): [AskState, (change: Partial<AskState>) => void] {
  const state = useStore(states)[documentId] ?? initialAskState;
  const update = (change: Partial<AskState>) =>
    states.set((all) => ({ ...all, [documentId]: { ...(all[documentId] ?? initialAskState), ...change } }));
  return [state, update];
}

const reasons = new Map<string, string>();

export const rememberReason = (actionId: string, reason: string): void => void reasons.set(actionId, reason);

/** The reason given for an action, forgotten once read. */
export function takeReason(actionId: string): string | null {
  const reason = reasons.get(actionId) ?? null;
  reasons.delete(actionId);
  return reason;
}
