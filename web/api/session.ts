import { z } from "zod";
import { dateTime, integer, textMax } from "./common";

// The service's meta answer, the sign-in and session exchanges, the user's
// devices and the signed-in user.

export const ApiMetaSchema = z.object({ apiVersion: integer(), minDesktopVersion: z.string() });
export type ApiMeta = z.infer<typeof ApiMetaSchema>;

const tokenText = () => z.string().refine((v) => [...v].length >= 16 && [...v].length <= 200, "16 to 200 characters.");

export const TokenRequestSchema = z.object({
  code: tokenText(),
  codeVerifier: z.string().regex(/^[A-Za-z0-9._~-]{43,128}$/),
  redirectUri: textMax(200),
  clientId: textMax(100).optional(),
  clientSecret: textMax(200).optional(),
});
export type TokenRequest = z.infer<typeof TokenRequestSchema>;

export const TokenAnswerSchema = z.object({
  tokenType: z.literal("Bearer"),
  accessToken: z.string(),
  accessTokenExpiresAt: dateTime(),
  expiresIn: integer(),
  refreshToken: z.string(),
  refreshTokenExpiresAt: dateTime(),
  deviceSessionId: z.string(),
});
export type TokenAnswer = z.infer<typeof TokenAnswerSchema>;

export const RefreshRequestSchema = z.object({
  refreshToken: tokenText(),
  clientId: textMax(100).optional(),
  clientSecret: textMax(200).optional(),
});
export type RefreshRequest = z.infer<typeof RefreshRequestSchema>;

export const RevokeRequestSchema = z
  .object({ token: tokenText().optional(), refreshToken: tokenText().optional() })
  .refine((body) => body.token !== undefined || body.refreshToken !== undefined, {
    message: "Send the token to revoke.",
  });
export type RevokeRequest = z.infer<typeof RevokeRequestSchema>;

export const DeviceSchema = z.object({
  id: z.string(),
  deviceName: z.string(),
  platform: z.string(),
  createdAt: dateTime(),
  lastUsedAt: dateTime(),
  ip: z.string().nullable(),
  current: z.boolean(),
});
export type Device = z.infer<typeof DeviceSchema>;

export const DeviceListSchema = z.object({ devices: z.array(DeviceSchema) });
export type DeviceList = z.infer<typeof DeviceListSchema>;

export const RevokedCountSchema = z.object({ revoked: integer() });
export type RevokedCount = z.infer<typeof RevokedCountSchema>;

export const MeSchema = z.object({
  id: z.string(),
  email: z.string(),
  name: z.string(),
  mfaEnabled: z.boolean(),
  device: z.object({ id: z.string(), deviceName: z.string(), platform: z.string() }),
});
export type Me = z.infer<typeof MeSchema>;
