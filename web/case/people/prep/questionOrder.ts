import type { QuestionView } from "../data/model";

// The order of a witness's questions and how one moves past its neighbour.

/** The largest ordinal the service takes. */
const maxOrdinal = 100_000;

type Ordered = Pick<QuestionView, "id" | "ordinal" | "position" | "category">;

/** The stored order value: the service's own ordinal, else the display ordinal. */
const stored = (q: Pick<QuestionView, "ordinal" | "position">): number => q.position ?? q.ordinal;

export const sortQuestions = <Q extends Pick<QuestionView, "ordinal">>(questions: readonly Q[]): Q[] => [...questions].sort((a, b) => a.ordinal - b.ordinal);

/** A new question goes after all others: 1 + the largest stored ordinal (at most the service's largest), 1 when there are none. */
export function nextOrdinal(questions: readonly Pick<QuestionView, "ordinal" | "position">[]): number {
  return questions.length === 0 ? 1 : Math.min(maxOrdinal, Math.max(...questions.map(stored)) + 1);
}

export interface QuestionMovePlan {
  moved: { id: string; from: number; to: number };
  neighbour: { id: string; from: number; to: number };
}

/**
 * Moving a question one place up (-1) or down (+1): null without a neighbour,
 * or, for service records, when the neighbour is of another category. Equal
 * stored ordinals give the moved question the neighbour's + the direction
 * (or the neighbour its own − the direction, when that keeps the move to one
 * place); otherwise the two swap.
 */
export function planMove(questions: readonly Ordered[], id: string, direction: -1 | 1, live: boolean): QuestionMovePlan | null {
  const order = sortQuestions(questions);
  const at = order.findIndex((q) => q.id === id);
  const question = order[at];
  const neighbour = order[at + direction];
  if (!question || !neighbour) return null;
  if (live && neighbour.category !== question.category) return null;
  const b = stored(question);
  const v = stored(neighbour);
  if (b !== v) return { moved: { id: question.id, from: b, to: v }, neighbour: { id: neighbour.id, from: v, to: b } };
  // equal ordinals: the moved one steps past the neighbour, unless that leaves
  // the service's range (0 to 100,000), or the question beyond the neighbour
  // shares the ordinal too (stepping past would pass it as well); then the
  // neighbour steps back instead, so the move is still one place
  const past = v + direction;
  const sharesOrdinal = (other: Ordered | undefined) => other !== undefined && stored(other) === v;
  const inRange = (n: number) => n >= 0 && n <= maxOrdinal;
  const stepBack = !inRange(past) || (inRange(v - direction) && sharesOrdinal(order[at + 2 * direction]) && !sharesOrdinal(order[at - direction]));
  return !stepBack
    ? { moved: { id: question.id, from: b, to: past }, neighbour: { id: neighbour.id, from: v, to: v } }
    : { moved: { id: question.id, from: b, to: v }, neighbour: { id: neighbour.id, from: v, to: v - direction } };
}
