import { z } from "zod";
import { dateTime, integer, textMax } from "./common";
import { fileLocations, fingerprintChecks, matterRoles, practiceAreas, standingFirmStates } from "./enums";

// The matter list, the matter detail with its capabilities, standing and
// badges, and the matter's files settings.

export const StandingSchema = z.object({
  firm: z.enum(standingFirmStates),
  readOnlyUntil: dateTime().nullable(),
  suspended: z.boolean(),
  closed: z.boolean(),
  moduleHeld: z.boolean(),
});
export type Standing = z.infer<typeof StandingSchema>;

export const MatterSummarySchema = z.object({
  id: z.string(),
  name: z.string(),
  caption: z.string(),
  court: z.string().nullable(),
  caseNumber: z.string().nullable(),
  practiceArea: z.enum(practiceAreas),
  role: z.enum(matterRoles),
  closedAt: dateTime().nullable(),
  firm: z.object({ id: z.string(), name: z.string() }),
});
export type MatterSummary = z.infer<typeof MatterSummarySchema>;

export const MatterListSchema = z.object({ matters: z.array(MatterSummarySchema) });
export type MatterList = z.infer<typeof MatterListSchema>;

export const BadgesSchema = z.object({
  evidence: integer(),
  unresolved: integer(),
  gaps: integer(),
  affidavits: integer(),
  review: integer(),
  tasks: integer(),
  deadlines: integer(),
});
export type Badges = z.infer<typeof BadgesSchema>;

export const CounselSchema = z.object({
  name: z.string(),
  firm: z.string().nullable(),
  role: z.string().nullable(),
  party: z.string().nullable(),
});
export type Counsel = z.infer<typeof CounselSchema>;

export const MatterDetailSchema = MatterSummarySchema.extend({
  description: z.string().nullable(),
  filedAt: dateTime().nullable(),
  judge: z.string().nullable(),
  capabilities: z.array(z.string()),
  standing: StandingSchema,
  badges: BadgesSchema,
  division: z.string().nullable().optional(),
  magistrate: z.string().nullable().optional(),
  counsel: z.array(CounselSchema).optional(),
});
export type MatterDetail = z.infer<typeof MatterDetailSchema>;

export const FilesSettingsSchema = z.object({
  allowFirmDrive: z.boolean(),
  defaultFileLocation: z.enum(fileLocations),
  composerDraftLocation: z.enum(fileLocations),
  aiOnLocalFiles: z.boolean(),
  fingerprintCheck: z.enum(fingerprintChecks),
  shareLabel: z.string().nullable(),
});
export type FilesSettings = z.infer<typeof FilesSettingsSchema>;

export const FilesSettingsUpdateSchema = z.strictObject({
  allowFirmDrive: z.boolean().optional(),
  defaultFileLocation: z.enum(fileLocations).optional(),
  composerDraftLocation: z.enum(fileLocations).optional(),
  aiOnLocalFiles: z.boolean().optional(),
  fingerprintCheck: z.enum(fingerprintChecks).optional(),
  shareLabel: textMax(120).nullable().optional(),
});
export type FilesSettingsUpdate = z.infer<typeof FilesSettingsUpdateSchema>;
