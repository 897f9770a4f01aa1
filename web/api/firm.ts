import { z } from "zod";
import { ItemListSchema, dateTime, type ItemList, finiteNumber, integer, textMax, trimmed } from "./common";
import {
  confidentialities,
  firmChoiceRoles,
  firmPersonStatuses,
  integrationKeys,
  integrationStatuses,
  matterRoles,
  mfaRequirements,
  officeActions,
  officeHosts,
  practiceAreas,
  seats,
  userRoles,
} from "./enums";

// The firm with its members, seats, ethical walls and AI allowance, the
// outside systems it can connect, and the office add-ins' activity reports.

export const FirmDetailsSchema = z.object({
  id: z.string(),
  name: z.string(),
  address: z.string().nullable(),
  phone: z.string().nullable(),
  mfaRequired: z.enum(mfaRequirements),
  createdAt: dateTime(),
});
export type FirmDetails = z.infer<typeof FirmDetailsSchema>;

export const FirmPersonSchema = z.object({
  id: z.string(),
  name: z.string(),
  email: z.string(),
  role: z.enum(userRoles),
  seat: z.enum(seats).nullable(),
  status: z.enum(firmPersonStatuses),
  mfaEnabled: z.boolean(),
  lastActiveAt: dateTime().nullable(),
});
export type FirmPerson = z.infer<typeof FirmPersonSchema>;

export const FirmPeopleListSchema = ItemListSchema(FirmPersonSchema);
export type FirmPeopleList = ItemList<FirmPerson>;

export const SeatBillingSchema = z.object({
  attorneys: integer(),
  paralegals: integer(),
  attorneyCents: integer(),
  paralegalCents: integer(),
  monthlyCents: integer(),
  invoiced: z.boolean(),
});
export type SeatBilling = z.infer<typeof SeatBillingSchema>;

export const ScreenSchema = z.object({
  id: z.string(),
  userId: z.string(),
  userName: z.string(),
  evidenceId: z.string().nullable(),
  documentCode: z.string().nullable(),
  documentTitle: z.string().nullable(),
  confidentiality: z.enum(confidentialities).nullable(),
  reason: z.string(),
  setBy: z.string().nullable(),
  setOn: dateTime(),
});
export type Screen = z.infer<typeof ScreenSchema>;

export const ScreenListSchema = ItemListSchema(ScreenSchema);
export type ScreenList = ItemList<Screen>;

export const AiUsageSchema = z.object({
  periodStart: dateTime(),
  periodEnd: dateTime(),
  firstMonth: z.boolean(),
  allowance: integer(),
  usedFromAllowance: integer(),
  topUpTokens: integer(),
  remaining: finiteNumber(),
  unlimited: z.boolean(),
  byPerson: z.array(
    z.object({ userId: z.string().nullable(), name: z.string(), seat: z.enum(seats).nullable(), tokens: integer() }),
  ),
});
export type AiUsage = z.infer<typeof AiUsageSchema>;

export const IntegrationSchema = z.object({
  key: z.enum(integrationKeys),
  name: z.string(),
  status: z.enum(integrationStatuses),
  account: z.string().nullable(),
  lastSyncAt: dateTime().nullable(),
  webPath: z.string(),
  available: z.boolean(),
});
export type Integration = z.infer<typeof IntegrationSchema>;

export const IntegrationListSchema = ItemListSchema(IntegrationSchema);
export type IntegrationList = ItemList<Integration>;

export const OfficeActivitySchema = z.strictObject({
  matterId: textMax(40),
  action: z.enum(officeActions),
  host: z.enum(officeHosts),
  count: integer().min(0),
  itemIds: z.array(textMax(100)).max(500).optional(),
});
export type OfficeActivity = z.infer<typeof OfficeActivitySchema>;

export const FirmUpdateSchema = z.strictObject({
  name: trimmed(1, 200).optional(),
  address: textMax(400).nullable().optional(),
  phone: textMax(40).nullable().optional(),
  ifUpdatedAt: z.string().optional(),
});
export type FirmUpdate = z.infer<typeof FirmUpdateSchema>;

export const FirmInviteSchema = z.strictObject({
  name: trimmed(1, 120),
  email: z.string().trim().toLowerCase().pipe(z.email()),
  role: z.enum(matterRoles),
});
export type FirmInvite = z.infer<typeof FirmInviteSchema>;

export const FirmRoleUpdateSchema = z.strictObject({ role: z.enum(matterRoles) });
export type FirmRoleUpdate = z.infer<typeof FirmRoleUpdateSchema>;

export const ScreenCreateSchema = z.strictObject({
  userId: z.string().min(1),
  evidenceId: z.string().min(1).nullable().optional(),
  confidentiality: z.enum(confidentialities).nullable().optional(),
  reason: trimmed(1, 1000),
});
export type ScreenCreate = z.infer<typeof ScreenCreateSchema>;

/** A firm in which the user may open matters (GET "/api/v1/firms"). */
export const FirmChoiceSchema = z.object({
  id: z.string(),
  name: z.string(),
  role: z.enum(firmChoiceRoles).nullable(),
  canOpenCases: z.boolean(),
  empty: z.boolean(),
  practiceAreas: z.array(z.enum(practiceAreas)),
  litigation: z.boolean(),
});
export type FirmChoice = z.infer<typeof FirmChoiceSchema>;

export const FirmChoiceListSchema = ItemListSchema(FirmChoiceSchema);
export type FirmChoiceList = ItemList<FirmChoice>;
