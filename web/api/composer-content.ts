import { z } from "zod";

// The layouts of the members that the Composer documents contract carries as
// any JSON: the document tree, the citation snapshots, the case data and the
// court format. They are what this client writes and reads; every node and mark
// keeps its attributes optional, as the editor fills in defaults on load.

// ---------------------------------------------------------------- primitives

const nullableText = z.string().nullable();
export const textAlignSchema = z.enum(["left", "center", "right", "justify"]);
export const originSchema = z.enum(["HUMAN", "AI"]);
export const aiKindSchema = z.enum(["writing", "draft", "fact", "inference"]);
export const citationFormSchema = z.enum(["auto", "full", "short", "id"]);
export const signatureVariantSchema = z.enum(["full", "short"]);
/** Per-document replacements of caption or signature lines; a present text (even empty) wins. */
export const lineOverridesSchema = z.record(z.string(), z.string());

// --------------------------------------------------------------------- marks

const simpleMark = <T extends string>(type: T) =>
  z.object({ type: z.literal(type), attrs: z.record(z.string(), z.unknown()).optional() });

export const trackAttrsSchema = z.object({
  authorId: nullableText.optional(),
  author: nullableText.optional(),
  at: nullableText.optional(),
  origin: originSchema.nullable().optional(),
});

export const markSchema = z.discriminatedUnion("type", [
  simpleMark("bold"),
  simpleMark("italic"),
  simpleMark("underline"),
  simpleMark("strike"),
  z.object({
    type: z.literal("link"),
    attrs: z
      .object({
        href: nullableText.optional(),
        target: nullableText.optional(),
        rel: nullableText.optional(),
        class: nullableText.optional(),
      })
      .optional(),
  }),
  z.object({ type: z.literal("insertion"), attrs: trackAttrsSchema.optional() }),
  z.object({ type: z.literal("deletion"), attrs: trackAttrsSchema.optional() }),
  z.object({
    type: z.literal("aiOrigin"),
    attrs: z.object({ actionId: nullableText.optional(), kind: aiKindSchema.nullable().optional() }).optional(),
  }),
]);
export type Mark = z.infer<typeof markSchema>;
export type MarkType = Mark["type"];
export type TrackAttrs = z.infer<typeof trackAttrsSchema>;

// ----------------------------------------------------------------- snapshots

/** What an evidence cite, evidence footnote or exhibit pointed to when it was made. */
export const evidenceSnapshotSchema = z.object({
  code: z.string(),
  title: z.string(),
  batesBegin: nullableText,
  batesEnd: nullableText,
  privilege: z.string(),
  confidentiality: nullableText,
  date: nullableText,
});
export type EvidenceSnapshot = z.infer<typeof evidenceSnapshotSchema>;

export const reporterCitationSchema = z.object({
  volume: z.string(),
  reporter: z.string(),
  page: z.string(),
  type: z.number(),
});
export type ReporterCitation = z.infer<typeof reporterCitationSchema>;

/** What an authority cite pointed to when it was made. */
export const authoritySnapshotSchema = z.object({
  title: z.string(),
  shortTitle: nullableText,
  citations: z.array(reporterCitationSchema),
  courtId: nullableText,
  courtCitation: nullableText,
  decidedAt: nullableText,
  dateApproximate: z.boolean().optional(),
  docketNumber: nullableText,
  precedential: z.union([z.string(), z.boolean()]).nullable().optional(),
  code: z.object({ cite: z.string(), short: z.string() }).nullable().optional(),
});
export type AuthoritySnapshot = z.infer<typeof authoritySnapshotSchema>;

/** The evidence as it is now, beside the snapshot fields when it is present. */
export const evidenceNowSchema = evidenceSnapshotSchema.partial().extend({
  state: z.enum(["present", "deleted", "restricted"]),
});
export type EvidenceNow = z.infer<typeof evidenceNowSchema>;

// ------------------------------------------------------------- inline nodes

const marks = z.array(markSchema).optional();
const pageAttr = z.number().nullable().optional();

export const footnoteAttrsSchema = z.object({
  id: nullableText.optional(),
  text: z.string().optional(),
  evidenceId: nullableText.optional(),
  page: pageAttr,
  pinCite: nullableText.optional(),
  quote: nullableText.optional(),
  snapshot: evidenceSnapshotSchema.nullable().optional(),
  origin: originSchema.nullable().optional(),
});

export const evidenceCiteAttrsSchema = footnoteAttrsSchema.omit({ text: true });

export const authorityCiteAttrsSchema = z.object({
  id: nullableText.optional(),
  authorityId: nullableText.optional(),
  opinionId: nullableText.optional(),
  paragraph: z.number().nullable().optional(),
  pin: nullableText.optional(),
  quote: nullableText.optional(),
  parenthetical: nullableText.optional(),
  signal: nullableText.optional(),
  name: nullableText.optional(),
  form: citationFormSchema.nullable().optional(),
  snapshot: authoritySnapshotSchema.nullable().optional(),
  origin: originSchema.nullable().optional(),
});

export const textNodeSchema = z.object({ type: z.literal("text"), text: z.string().min(1), marks });
export const hardBreakSchema = z.object({ type: z.literal("hardBreak"), marks });
export const footnoteSchema = z.object({ type: z.literal("footnote"), attrs: footnoteAttrsSchema.optional(), marks });
export const evidenceCiteSchema = z.object({
  type: z.literal("evidenceCite"),
  attrs: evidenceCiteAttrsSchema.optional(),
  marks,
});
export const authorityCiteSchema = z.object({
  type: z.literal("authorityCite"),
  attrs: authorityCiteAttrsSchema.optional(),
  marks,
});

export const inlineNodeSchema = z.discriminatedUnion("type", [
  textNodeSchema,
  hardBreakSchema,
  footnoteSchema,
  evidenceCiteSchema,
  authorityCiteSchema,
]);
export type InlineNode = z.infer<typeof inlineNodeSchema>;
export type TextNode = z.infer<typeof textNodeSchema>;
export type FootnoteNode = z.infer<typeof footnoteSchema>;
export type EvidenceCiteNode = z.infer<typeof evidenceCiteSchema>;
export type AuthorityCiteNode = z.infer<typeof authorityCiteSchema>;

// -------------------------------------------------------------- block nodes

const blockId = nullableText.optional();
const inlineContent = z.array(inlineNodeSchema).optional();

export const paragraphSchema = z.object({
  type: z.literal("paragraph"),
  attrs: z
    .object({
      blockId,
      numbered: z.boolean().optional(),
      indent: z.number().int().min(0).max(4).optional(),
      textAlign: textAlignSchema.nullable().optional(),
    })
    .optional(),
  content: inlineContent,
});

export const headingSchema = z.object({
  type: z.literal("heading"),
  attrs: z
    .object({
      blockId,
      level: z.union([z.literal(1), z.literal(2), z.literal(3)]).optional(),
      textAlign: textAlignSchema.nullable().optional(),
    })
    .optional(),
  content: inlineContent,
});

export const captionSchema = z.object({
  type: z.literal("caption"),
  attrs: z.object({ blockId, overrides: lineOverridesSchema.optional() }).optional(),
});

export const signatureBlockSchema = z.object({
  type: z.literal("signatureBlock"),
  attrs: z
    .object({
      blockId,
      signerId: nullableText.optional(),
      overrides: lineOverridesSchema.optional(),
      variant: signatureVariantSchema.optional(),
      dated: z.boolean().optional(),
    })
    .optional(),
});

const contentlessBlock = <T extends string>(type: T) =>
  z.object({ type: z.literal(type), attrs: z.object({ blockId }).optional() });

export const pageBreakSchema = contentlessBlock("pageBreak");
export const tableOfContentsSchema = contentlessBlock("tableOfContents");
export const tableOfAuthoritiesSchema = contentlessBlock("tableOfAuthorities");

// Containers hold blocks again (a quote holds paragraphs and lists, a list item
// its paragraph and nested lists, a table cell its paragraphs).
export const blockquoteSchema = z.object({
  type: z.literal("blockquote"),
  attrs: z.object({ blockId }).optional(),
  get content(): z.ZodOptional<z.ZodArray<typeof blockNodeSchema>> {
    return z.array(blockNodeSchema).optional();
  },
});

export const listItemSchema = z.object({
  type: z.literal("listItem"),
  get content(): z.ZodOptional<z.ZodArray<typeof blockNodeSchema>> {
    return z.array(blockNodeSchema).optional();
  },
});

const listAttrs = z.object({ blockId, start: z.number().optional(), type: nullableText.optional() }).optional();
export const bulletListSchema = z.object({
  type: z.literal("bulletList"),
  attrs: listAttrs,
  content: z.array(listItemSchema).optional(),
});
export const orderedListSchema = z.object({
  type: z.literal("orderedList"),
  attrs: listAttrs,
  content: z.array(listItemSchema).optional(),
});

const cellAttrs = z
  .object({
    colspan: z.number().optional(),
    rowspan: z.number().optional(),
    colwidth: z.array(z.number()).nullable().optional(),
  })
  .optional();
const tableCell = <T extends string>(type: T) =>
  z.object({
    type: z.literal(type),
    attrs: cellAttrs,
    get content(): z.ZodOptional<z.ZodArray<typeof blockNodeSchema>> {
      return z.array(blockNodeSchema).optional();
    },
  });
export const tableHeaderSchema = tableCell("tableHeader");
export const tableCellSchema = tableCell("tableCell");
export const tableRowSchema = z.object({
  type: z.literal("tableRow"),
  content: z.array(z.discriminatedUnion("type", [tableHeaderSchema, tableCellSchema])).optional(),
});
export const tableSchema = z.object({
  type: z.literal("table"),
  attrs: z.object({ blockId }).optional(),
  content: z.array(tableRowSchema).optional(),
});

/** A block: one of the kinds that may stand at the top level of a document (and inside containers). */
export const blockNodeSchema = z.discriminatedUnion("type", [
  paragraphSchema,
  headingSchema,
  captionSchema,
  signatureBlockSchema,
  pageBreakSchema,
  blockquoteSchema,
  bulletListSchema,
  orderedListSchema,
  tableSchema,
  tableOfContentsSchema,
  tableOfAuthoritiesSchema,
]);

/** The root of a document's content. */
export const composerTreeSchema = z.object({ type: z.literal("doc"), content: z.array(blockNodeSchema) });

export type BlockNode = z.infer<typeof blockNodeSchema>;
export type BlockType = BlockNode["type"];
export type ParagraphNode = z.infer<typeof paragraphSchema>;
export type HeadingNode = z.infer<typeof headingSchema>;
export type CaptionNode = z.infer<typeof captionSchema>;
export type SignatureBlockNode = z.infer<typeof signatureBlockSchema>;
export type ListItemNode = z.infer<typeof listItemSchema>;
export type TableRowNode = z.infer<typeof tableRowSchema>;
export type TableCellNode = z.infer<typeof tableCellSchema> | z.infer<typeof tableHeaderSchema>;
export type ComposerTree = z.infer<typeof composerTreeSchema>;
/** Any node of a document tree, the root included. */
export type ComposerNode = ComposerTree | BlockNode | ListItemNode | TableRowNode | TableCellNode | InlineNode;

// ----------------------------------------------------------------- case data

export const attorneySchema = z.object({
  id: z.string(),
  name: z.string(),
  email: nullableText,
  barNumber: nullableText,
  phone: nullableText,
});
export type Attorney = z.infer<typeof attorneySchema>;

/** The matter's facts that fill captions and signature blocks. */
export const caseDataSchema = z.object({
  court: nullableText,
  division: nullableText,
  caseNumber: nullableText,
  judge: nullableText,
  magistrate: nullableText,
  juryDemand: z.boolean(),
  plaintiffs: z.array(z.string()),
  defendants: z.array(z.string()),
  representing: nullableText,
  firm: z.object({ name: nullableText, address: nullableText, phone: nullableText }),
  attorneys: z.array(attorneySchema),
  defaultSignerId: nullableText,
});
export type CaseData = z.infer<typeof caseDataSchema>;

// -------------------------------------------------------------- court format

export const courtFormatSchema = z.object({
  key: z.string(),
  label: z.string(),
  system: z.enum(["state", "federal", "general"]),
  state: nullableText,
  level: z.enum(["trial", "appellate", "supreme", "general"]),
  match: z.array(z.string()),
  page: z.object({ widthIn: z.number().positive(), heightIn: z.number().positive() }),
  margins: z.object({
    topIn: z.number().min(0),
    rightIn: z.number().min(0),
    bottomIn: z.number().min(0),
    leftIn: z.number().min(0),
  }),
  font: z.object({ family: z.string(), sizePt: z.number().positive() }),
  bodySpacing: z.number().positive(),
  footnoteSizePt: z.number().positive(),
  lineNumbers: z.boolean(),
  pleadingPaper: z.object({ linesPerPage: z.number().int().positive() }).nullable(),
  pageNumbers: z.enum(["bottom-center", "bottom-right", "none"]),
  caption: z.enum(["boxed", "stacked"]),
  caseNumberLabel: z.string(),
  filerBlock: z.boolean(),
  courtHeading: z.array(z.string()).nullable(),
  source: z.object({ rule: z.string(), url: z.string(), checked: z.string(), notes: z.string() }),
  status: z.enum(["verified", "unverified", "custom"]),
  firmId: nullableText,
  sourceNote: z.string(),
});
export type CourtFormat = z.infer<typeof courtFormatSchema>;
