import { queryOptions } from "@tanstack/react-query";
import { backend } from "../backend";
import { firmCalls, settingsCalls } from "./calls";

// The preferences window's queries: the user's own settings, and the firm's
// records reached through the focus matter. Views use these and never build
// keys by hand; a write invalidates the family's prefix.

export const settingsQueries = {
  account: () => queryOptions({ queryKey: ["settings", "account"] as const, queryFn: settingsCalls.account }),
  devices: () => queryOptions({ queryKey: ["settings", "devices"] as const, queryFn: settingsCalls.devices }),
  integrations: () => queryOptions({ queryKey: ["integrations"] as const, queryFn: settingsCalls.integrations }),
};

export const firmQueries = {
  all: () => ["firm"] as const,
  details: (m: string) => queryOptions({ queryKey: ["firm", "details", m] as const, queryFn: () => firmCalls.details(m) }),
  people: (m: string) => queryOptions({ queryKey: ["firm", "people", m] as const, queryFn: () => firmCalls.people(m) }),
  seats: (m: string) => queryOptions({ queryKey: ["firm", "seats", m] as const, queryFn: () => firmCalls.seats(m) }),
  screens: (m: string) => queryOptions({ queryKey: ["firm", "screens", m] as const, queryFn: () => firmCalls.screens(m) }),
  /** The matter's evidence, offered as documents to screen someone from. */
  screenDocs: (m: string) =>
    queryOptions({ queryKey: ["firm", "screen-docs", m] as const, queryFn: async () => (await backend().evidence(m, {})).items }),
  aiUsage: (m: string) => queryOptions({ queryKey: ["firm", "ai-usage", m] as const, queryFn: () => firmCalls.aiUsage(m) }),
};
