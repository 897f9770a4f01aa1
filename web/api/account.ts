import { z } from "zod";
import { integer, textMax } from "./common";

// The signed-in user's own account and its edit.

export const AccountSchema = z.object({
  id: z.string(),
  name: z.string(),
  email: z.string(),
  barNumber: z.string().nullable(),
  phone: z.string().nullable(),
  mfaEnabled: z.boolean(),
  recoveryCodesLeft: integer(),
  firm: z
    .object({ id: z.string(), name: z.string(), address: z.string().nullable(), phone: z.string().nullable() })
    .nullable(),
});
export type Account = z.infer<typeof AccountSchema>;

export const AccountUpdateSchema = z.strictObject({
  barNumber: textMax(60).nullable().optional(),
  phone: textMax(40).nullable().optional(),
});
export type AccountUpdate = z.infer<typeof AccountUpdateSchema>;
