import { z } from "zod";
import { ItemListSchema, dateTime, integer, textMax, trimmed } from "./common";

// Legal research: authorities with their standing for the matter's court, the
// search, an authority in full with its opinions and uses, research folders,
// the propositions that need authority with their links, the map of
// authorities, and the check of a document's citations.

export const authorityTypes = ["CASE", "STATUTE", "REGULATION", "COURT_RULE", "CONSTITUTION", "ADMINISTRATIVE", "SECONDARY", "OTHER"] as const;
export type AuthorityType = (typeof authorityTypes)[number];

export const authorityRelations = ["SUPPORTS", "CONTRADICTS", "DISTINGUISHES", "DEFINES_STANDARD", "PROVIDES_RULE", "BACKGROUND", "OTHER"] as const;
export type AuthorityRelation = (typeof authorityRelations)[number];

export const folderVisibilities = ["PRIVATE", "TEAM", "ATTORNEYS", "CLIENT_SHARED"] as const;
export type FolderVisibility = (typeof folderVisibilities)[number];

/** The visibilities a folder may be given from here; sharing with the client is done on the web. */
export const choosableVisibilities = ["TEAM", "ATTORNEYS", "PRIVATE"] as const;

export const authorityWeights = ["controlling", "potentially", "persuasive", "outside", "unknown"] as const;
export type AuthorityWeight = (typeof authorityWeights)[number];

export const propositionStandings = ["NEEDS_AUTHORITY", "SUPPORTED", "CONTESTED"] as const;
export type PropositionStanding = (typeof propositionStandings)[number];

export const folderItemKinds = ["AUTHORITY", "PASSAGE", "NOTE", "QUERY"] as const;
export type FolderItemKind = (typeof folderItemKinds)[number];

export const AuthorityStandingSchema = z.object({ weight: z.enum(authorityWeights), label: z.string(), detail: z.string() });
export type AuthorityStanding = z.infer<typeof AuthorityStandingSchema>;

export const AuthoritySchema = z.object({
  id: z.string(),
  type: z.enum(authorityTypes),
  title: z.string(),
  shortTitle: z.string().nullable(),
  courtId: z.string().nullable(),
  court: z.string().nullable(),
  state: z.string().nullable(),
  decidedAt: dateTime().nullable(),
  citation: z.string().nullable(),
  fullCitation: z.string(),
  precedential: z.string().nullable(),
  standing: AuthorityStandingSchema,
  citationCount: integer(),
  /** Set by the sample backend on its invented records; the service never sends it. */
  sample: z.boolean().optional(),
});
export type Authority = z.infer<typeof AuthoritySchema>;

export const AuthorityListSchema = ItemListSchema(AuthoritySchema);
export type AuthorityList = z.infer<typeof AuthorityListSchema>;

const yearParam = () => z.string().regex(/^\d+$/).transform(Number).pipe(z.number().int().min(1700).max(2100));

export const AuthoritySearchQuerySchema = z.strictObject({
  q: trimmed(1, 300),
  mode: z.enum(["keywords", "citation", "party", "judge"]).default("keywords"),
  type: z.enum(["cases", "law", "all"]).default("cases"),
  court: textMax(40).default("all"),
  from: yearParam().optional(),
  to: yearParam().optional(),
  published: z.literal("1").optional(),
  page: z.string().regex(/^\d+$/).transform(Number).pipe(z.number().int().min(1).max(50)).default(1),
});
export type AuthoritySearchQuery = z.input<typeof AuthoritySearchQuerySchema>;

export const AuthoritySearchHitSchema = AuthoritySchema.extend({
  relevance: integer(),
  excerpt: z.string().nullable(),
  reasons: z.array(z.string()),
  paragraph: integer().nullable(),
});
export type AuthoritySearchHit = z.infer<typeof AuthoritySearchHitSchema>;

export const AuthoritySearchAnswerSchema = z.object({
  items: z.array(AuthoritySearchHitSchema),
  total: integer(),
  page: integer(),
  pageSize: integer(),
  subscribed: z.boolean(),
});
export type AuthoritySearchAnswer = z.infer<typeof AuthoritySearchAnswerSchema>;

export const CitingRefSchema = z.object({ id: z.string(), title: z.string(), line: z.string() });
export type CitingRef = z.infer<typeof CitingRefSchema>;

export const OpinionParagraphSchema = z.object({ t: z.string(), p: z.array(z.tuple([z.number(), z.string()])).optional() });
export type OpinionParagraph = z.infer<typeof OpinionParagraphSchema>;

export const OpinionSchema = z.object({
  id: z.string(),
  kind: z.string(),
  author: z.string().nullable(),
  perCuriam: z.boolean(),
  paragraphs: z.array(OpinionParagraphSchema),
});
export type Opinion = z.infer<typeof OpinionSchema>;

export const AuthorityDetailSchema = AuthoritySchema.extend({
  fullTitle: z.string().nullable(),
  docketNumber: z.string().nullable(),
  judges: z.string().nullable(),
  disposition: z.string().nullable(),
  syllabus: z.string().nullable(),
  citations: z.array(z.object({ volume: z.string(), reporter: z.string(), page: z.string() })),
  opinions: z.array(OpinionSchema),
  citing: z.array(CitingRefSchema),
  citingTotal: integer(),
  cites: z.array(CitingRefSchema),
  parentheticals: z.array(z.object({ id: z.string(), text: z.string(), by: CitingRefSchema.nullable() })),
  treatment: z.array(
    z.object({ propositionId: z.string(), proposition: z.string(), relation: z.enum(authorityRelations), pinCite: z.string().nullable() }),
  ),
  saved: z.array(z.object({ itemId: z.string(), folderId: z.string(), folderName: z.string(), kind: z.string(), page: z.string().nullable() })),
  usedIn: z.array(z.object({ documentId: z.string(), title: z.string() })),
  dataAsOf: dateTime(),
  /** Sample decisions only: headnotes pointing at paragraphs of the first opinion, and its key passages. */
  headnotes: z.array(z.object({ paragraph: integer(), text: z.string() })).optional(),
  keyPassages: z.array(integer()).optional(),
});
export type AuthorityDetail = z.infer<typeof AuthorityDetailSchema>;

export const AuthorityFolderSchema = z.object({
  id: z.string(),
  name: z.string(),
  visibility: z.enum(folderVisibilities),
  createdBy: z.string().nullable(),
  createdAt: dateTime(),
  updatedAt: dateTime(),
  itemCount: integer(),
});
export type AuthorityFolder = z.infer<typeof AuthorityFolderSchema>;

export const AuthorityFolderListSchema = ItemListSchema(AuthorityFolderSchema);
export type AuthorityFolderList = z.infer<typeof AuthorityFolderListSchema>;

export const FolderItemSchema = z.object({
  id: z.string(),
  kind: z.enum(folderItemKinds),
  authorityId: z.string().nullable(),
  title: z.string().nullable(),
  citation: z.string().nullable(),
  paragraph: integer().nullable(),
  page: z.string().nullable(),
  text: z.string().nullable(),
  note: z.string().nullable(),
  query: z.unknown().nullable(),
  createdBy: z.string().nullable(),
  createdAt: dateTime(),
  sample: z.boolean().optional(),
});
export type FolderItem = z.infer<typeof FolderItemSchema>;

export const AuthorityFolderDetailSchema = AuthorityFolderSchema.extend({ items: z.array(FolderItemSchema) });
export type AuthorityFolderDetail = z.infer<typeof AuthorityFolderDetailSchema>;

/** The answer to adding an item: the item, with `existing` when the authority was already saved there as a case. */
export const FolderItemCreatedSchema = FolderItemSchema.extend({ existing: z.boolean().optional() });
export type FolderItemCreated = z.infer<typeof FolderItemCreatedSchema>;

export const PropositionLinkSchema = z.object({
  id: z.string(),
  authorityId: z.string(),
  title: z.string(),
  citation: z.string().nullable(),
  relation: z.enum(authorityRelations),
  pinCite: z.string().nullable(),
  weight: z.string().nullable(),
  aiSuggested: z.boolean(),
  verified: z.boolean(),
  sample: z.boolean().optional(),
});
export type PropositionLink = z.infer<typeof PropositionLinkSchema>;

export const PropositionSchema = z.object({
  id: z.string(),
  text: z.string(),
  issue: z.string().nullable(),
  place: z.string().nullable(),
  standing: z.enum(propositionStandings),
  source: z.object({ documentId: z.string(), title: z.string() }).nullable(),
  links: z.array(PropositionLinkSchema),
});
export type Proposition = z.infer<typeof PropositionSchema>;

export const PropositionListSchema = ItemListSchema(PropositionSchema);
export type PropositionList = z.infer<typeof PropositionListSchema>;

export const AuthorityMapSchema = z.object({
  nodes: z.array(
    z.object({
      id: z.string(),
      title: z.string(),
      court: z.string().nullable(),
      year: integer().nullable(),
      weight: z.enum(authorityWeights),
      sample: z.boolean().optional(),
    }),
  ),
  edges: z.array(z.object({ from: z.string(), to: z.string() })),
});
export type AuthorityMap = z.infer<typeof AuthorityMapSchema>;
export type MapNode = AuthorityMap["nodes"][number];
export type MapEdge = AuthorityMap["edges"][number];

export const FolderCreateSchema = z.strictObject({
  name: trimmed(1, 120),
  visibility: z.enum(choosableVisibilities).default("TEAM"),
});
export type FolderCreate = z.input<typeof FolderCreateSchema>;

export const FolderUpdateSchema = z.strictObject({
  name: trimmed(1, 120).optional(),
  visibility: z.enum(choosableVisibilities).optional(),
});
export type FolderUpdate = z.infer<typeof FolderUpdateSchema>;

export const FolderItemCreateSchema = z.strictObject({
  authorityId: textMax(40).nullable().optional(),
  opinionId: textMax(40).nullable().optional(),
  paragraph: integer().nullable().optional(),
  page: textMax(40).nullable().optional(),
  text: textMax(5000).nullable().optional(),
  note: textMax(5000).nullable().optional(),
  kind: z.literal("QUERY").optional(),
  query: z.record(z.string(), z.unknown()).optional(),
});
export type FolderItemCreate = z.infer<typeof FolderItemCreateSchema>;

export const PropositionCreateSchema = z.strictObject({
  text: trimmed(10, 1000),
  issue: trimmed(0, 120).nullable().optional(),
  countId: textMax(40).nullable().optional(),
  elementId: textMax(40).nullable().optional(),
});
export type PropositionCreate = z.infer<typeof PropositionCreateSchema>;

export const PropositionUpdateSchema = PropositionCreateSchema.partial();
export type PropositionUpdate = z.infer<typeof PropositionUpdateSchema>;

export const PropositionLinkCreateSchema = z.strictObject({
  authorityId: textMax(40),
  relation: z.enum(authorityRelations),
  pinCite: textMax(40).nullable().optional(),
});
export type PropositionLinkCreate = z.infer<typeof PropositionLinkCreateSchema>;

export const PropositionLinkUpdateSchema = z.strictObject({
  relation: z.enum(authorityRelations).optional(),
  pinCite: textMax(40).nullable().optional(),
});
export type PropositionLinkUpdate = z.infer<typeof PropositionLinkUpdateSchema>;

export const CitationCheckRequestSchema = z.object({
  matterId: textMax(40),
  paragraphs: z.array(z.object({ i: integer().min(0), text: z.string() })).max(100_000),
});
export type CitationCheckRequest = z.infer<typeof CitationCheckRequestSchema>;

export const CheckedCitationSchema = z.object({
  para: integer(),
  start: integer(),
  end: integer(),
  raw: z.string(),
  normalized: z.string().nullable(),
  status: z.enum(["verified", "needs_review", "unresolved"]),
  issues: z.array(z.string()),
  authority: z.object({ id: z.string(), fullCitation: z.string(), court: z.string().nullable(), decidedAt: dateTime().nullable() }).nullable(),
  source: z.object({ provider: z.literal("courtlistener-bulk"), dataAsOf: dateTime().nullable() }),
});
export type CheckedCitation = z.infer<typeof CheckedCitationSchema>;

export const CitationCheckSchema = z.object({
  checkedAt: dateTime(),
  citations: z.array(CheckedCitationSchema),
  coverage: z.object({ jurisdictions: z.array(z.string()), note: z.string() }),
});
export type CitationCheck = z.infer<typeof CitationCheckSchema>;
