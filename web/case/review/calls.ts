import type { ReviewOutcome, SuggestionPage } from "../../api/assistant";
import { apiGet, apiWrite, matterPath } from "../../shell/request";

// Every read and write of the review queue, with its sample builder.

const sample = () => import("../../api/sample/review");
const at = (id: string) => `/suggestions/${encodeURIComponent(id)}`;

export type Decision = "accept" | "reject";

export const reviewCalls = {
  /** The first page of pending suggestions. */
  pending: (matterId: string) =>
    apiGet<SuggestionPage>(matterPath(matterId, "/suggestions?status=PENDING"), () => sample().then((s) => s.sampleSuggestionPage(matterId))),
  decide: (matterId: string, id: string, decision: Decision) =>
    apiWrite<ReviewOutcome>("POST", matterPath(matterId, `${at(id)}/${decision}`), {}, () =>
      sample().then((s) => s.sampleDecideSuggestion(matterId, id, decision) ?? Promise.reject(notInMatter)),
    ),
  reopen: (matterId: string, id: string) =>
    apiWrite<unknown>("POST", matterPath(matterId, `${at(id)}/reopen`), {}, () =>
      sample().then((s) => s.sampleDecideSuggestion(matterId, id, "reopen") ?? Promise.reject(notInMatter)),
    ),
};

const notInMatter = { status: 404, code: "not_found", message: "That suggestion is not part of this matter." };
