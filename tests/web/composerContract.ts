import { z } from "zod";
import {
  aiReplySchema,
  citationLookupSchema,
  commentCreateSchema,
  compareQuerySchema,
  comparisonSchema,
  deepSearchReplySchema,
  draftAssistSchema,
  evidenceFindsSchema,
  researchQuerySchema,
  commentResolveSchema,
  composerDocumentListSchema,
  composerDocumentMetaSchema,
  composerDocumentSchema,
  documentCreateSchema,
  documentLockRequestSchema,
  documentMetaUpdateSchema,
  documentReviewSchema,
  documentSaveSchema,
  exhibitAddSchema,
  exhibitAddedSchema,
  exhibitDescriptionSchema,
  exhibitListSchema,
  exhibitOrderSchema,
  exhibitSchema,
  formatListSchema,
  lockAnswerSchema,
  reviewCommentSchema,
  reviewDecisionSchema,
  savedVersionSchema,
  versionContentSchema,
  versionLabelSchema,
  versionListSchema,
} from "../../web/api/composer";
import type { Route } from "./contractRoutes";

// The Composer document routes of the contract, for `contractBridge`.

const emptyBody = z.strictObject({});
const matter = "/api/v1/matters/[^/?]+";
const doc = `${matter}/composer/(?!formats$)[^/?]+`;
const version = `${doc}/versions/[^/?]+`;
const exhibit = `${doc}/exhibits/[^/?]+`;
const comment = `${doc}/comments/[^/?]+`;

export const composerRoutes: readonly Route[] = [
  { method: "GET", path: new RegExp(`^${matter}/composer$`), answer: composerDocumentListSchema },
  { method: "POST", path: new RegExp(`^${matter}/composer$`), body: documentCreateSchema, answer: composerDocumentMetaSchema },
  { method: "GET", path: new RegExp(`^${matter}/composer/formats$`), answer: formatListSchema },
  { method: "GET", path: new RegExp(`^${doc}$`), answer: composerDocumentSchema },
  { method: "PUT", path: new RegExp(`^${doc}$`), body: documentSaveSchema, answer: savedVersionSchema },
  { method: "PATCH", path: new RegExp(`^${doc}$`), body: documentMetaUpdateSchema, answer: composerDocumentMetaSchema },
  { method: "DELETE", path: new RegExp(`^${doc}$`), body: emptyBody, answer: z.null() },
  { method: "POST", path: new RegExp(`^${doc}/duplicate$`), body: emptyBody, answer: composerDocumentMetaSchema },
  { method: "POST", path: new RegExp(`^${doc}/lock$`), body: emptyBody, answer: lockAnswerSchema },
  { method: "DELETE", path: new RegExp(`^${doc}/lock$`), body: emptyBody, answer: z.null() },
  { method: "GET", path: new RegExp(`^${doc}/versions$`), answer: versionListSchema },
  { method: "POST", path: new RegExp(`^${doc}/versions$`), body: versionLabelSchema, answer: z.record(z.string(), z.unknown()) },
  { method: "DELETE", path: new RegExp(`^${version}$`), body: emptyBody, answer: z.null() },
  { method: "POST", path: new RegExp(`^${version}/restore$`), body: documentLockRequestSchema, answer: versionContentSchema },
  { method: "GET", path: new RegExp(`^${doc}/exhibits$`), answer: exhibitListSchema },
  { method: "POST", path: new RegExp(`^${doc}/exhibits$`), body: exhibitAddSchema, answer: exhibitAddedSchema },
  { method: "PATCH", path: new RegExp(`^${doc}/exhibits$`), body: exhibitOrderSchema, answer: exhibitListSchema },
  { method: "PATCH", path: new RegExp(`^${exhibit}$`), body: exhibitDescriptionSchema, answer: exhibitSchema },
  { method: "DELETE", path: new RegExp(`^${exhibit}$`), body: emptyBody, answer: z.null() },
  { method: "GET", path: new RegExp(`^${doc}/comments$`), answer: documentReviewSchema },
  { method: "POST", path: new RegExp(`^${doc}/comments$`), body: commentCreateSchema, answer: z.object({ id: z.string() }) },
  { method: "PATCH", path: new RegExp(`^${comment}$`), body: commentResolveSchema, answer: reviewCommentSchema },
  { method: "DELETE", path: new RegExp(`^${comment}$`), body: emptyBody, answer: z.null() },
  { method: "POST", path: new RegExp(`^${doc}/ai/[^/?]+$`), body: reviewDecisionSchema, answer: z.null() },
  { method: "POST", path: new RegExp(`^${doc}/evidence$`), body: citationLookupSchema, answer: evidenceFindsSchema },
  { method: "POST", path: new RegExp(`^${doc}/ai$`), body: draftAssistSchema, answer: aiReplySchema },
  { method: "POST", path: new RegExp(`^${doc}/deep-search$`), body: researchQuerySchema, answer: deepSearchReplySchema },
  { method: "GET", path: new RegExp(`^${doc}/compare\\?`), query: compareQuerySchema, answer: comparisonSchema },
];
