// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { z } from "zod";
import { fakeBridge, withBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { AccountSchema, AccountUpdateSchema } from "../../api/account";
import {
  AiUsageSchema,
  FirmDetailsSchema,
  FirmInviteSchema,
  FirmPeopleListSchema,
  FirmPersonSchema,
  FirmRoleUpdateSchema,
  FirmUpdateSchema,
  IntegrationListSchema,
  ScreenCreateSchema,
  ScreenListSchema,
  ScreenSchema,
  SeatBillingSchema,
} from "../../api/firm";
import { DeviceListSchema, RevokedCountSchema } from "../../api/session";
import * as firm from "../../api/sample/firm";
import * as settings from "../../api/sample/settings";

// The preferences window's calls on the live service through a recorded
// bridge: each sends the contract's method, path and body, and the sample
// backend answers every one of them with a record the contract allows.

const m = "m 1";
const base = "/api/v1/matters/m%201";

const load = () => import("./calls");

interface Case {
  name: string;
  call: (c: Awaited<ReturnType<typeof load>>) => Promise<unknown>;
  method: string;
  path: string;
  body: unknown;
  bodySchema?: z.ZodType;
  sample: () => unknown;
  answer: z.ZodType;
}

const invite = { name: "Jo Park", email: "jo.park@hollisbrandt.example", role: "PARALEGAL" as const };
const wall = { userId: "u-calloway", confidentiality: "AEO" as const, reason: "Former client." };

const cases: readonly Case[] = [
  { name: "account", call: (c) => c.settingsCalls.account(), method: "GET", path: "/api/v1/account", body: null, sample: settings.sampleAccount, answer: AccountSchema },
  {
    name: "save account",
    call: (c) => c.settingsCalls.saveAccount({ barNumber: null }),
    method: "PATCH",
    path: "/api/v1/account",
    body: { barNumber: null },
    bodySchema: AccountUpdateSchema,
    sample: () => settings.sampleUpdateAccount({ phone: "555" }),
    answer: AccountSchema,
  },
  { name: "devices", call: (c) => c.settingsCalls.devices(), method: "GET", path: "/api/v1/devices", body: null, sample: settings.sampleDevices, answer: DeviceListSchema },
  { name: "sign out one", call: (c) => c.settingsCalls.signOutDevice("d/2"), method: "DELETE", path: "/api/v1/devices/d%2F2", body: null, sample: () => settings.sampleSignOutDevice("none"), answer: RevokedCountSchema },
  { name: "sign out others", call: (c) => c.settingsCalls.signOutOtherDevices(), method: "DELETE", path: "/api/v1/devices", body: null, sample: () => ({ revoked: 0 }), answer: RevokedCountSchema },
  { name: "integrations", call: (c) => c.settingsCalls.integrations(), method: "GET", path: "/api/v1/integrations", body: null, sample: settings.sampleIntegrations, answer: IntegrationListSchema },
  { name: "firm", call: (c) => c.firmCalls.details(m), method: "GET", path: `${base}/firm`, body: null, sample: firm.sampleFirmDetailsOf, answer: FirmDetailsSchema },
  {
    name: "save firm",
    call: (c) => c.firmCalls.saveDetails(m, { phone: null }),
    method: "PATCH",
    path: `${base}/firm`,
    body: { phone: null },
    bodySchema: FirmUpdateSchema,
    sample: () => firm.sampleUpdateFirm({}),
    answer: FirmDetailsSchema,
  },
  { name: "people", call: (c) => c.firmCalls.people(m), method: "GET", path: `${base}/firm/people`, body: null, sample: firm.sampleFirmPeople, answer: FirmPeopleListSchema },
  { name: "invite", call: (c) => c.firmCalls.invite(m, invite), method: "POST", path: `${base}/firm/people`, body: invite, bodySchema: FirmInviteSchema, sample: () => firm.sampleInvite(invite), answer: FirmPersonSchema },
  {
    name: "change role",
    call: (c) => c.firmCalls.changeRole(m, "u/x", "ADMINISTRATOR"),
    method: "PATCH",
    path: `${base}/firm/people/u%2Fx`,
    body: { role: "ADMINISTRATOR" },
    bodySchema: FirmRoleUpdateSchema,
    sample: () => firm.sampleChangeRole("u-calloway", "ATTORNEY"),
    answer: FirmPersonSchema,
  },
  { name: "remove", call: (c) => c.firmCalls.remove(m, "u-x"), method: "DELETE", path: `${base}/firm/people/u-x`, body: null, sample: () => firm.sampleRemovePerson("nobody"), answer: z.null() },
  { name: "seats", call: (c) => c.firmCalls.seats(m), method: "GET", path: `${base}/firm/seats`, body: null, sample: firm.sampleSeats, answer: SeatBillingSchema },
  { name: "walls", call: (c) => c.firmCalls.screens(m), method: "GET", path: `${base}/screens`, body: null, sample: () => firm.sampleScreens("meridian"), answer: ScreenListSchema },
  { name: "set wall", call: (c) => c.firmCalls.setScreen(m, wall), method: "POST", path: `${base}/screens`, body: wall, bodySchema: ScreenCreateSchema, sample: () => firm.sampleSetScreen("larkspur", wall), answer: ScreenSchema },
  { name: "lift wall", call: (c) => c.firmCalls.liftScreen(m, "w 1"), method: "DELETE", path: `${base}/screens/w%201`, body: null, sample: () => firm.sampleLiftScreen("none"), answer: z.null() },
  { name: "AI usage", call: (c) => c.firmCalls.aiUsage(m), method: "GET", path: `${base}/firm/ai-usage`, body: null, sample: () => firm.sampleAiUsage(), answer: AiUsageSchema },
];

beforeEach(() => localStorage.clear());

describe("preferences calls on the service", () => {
  test.each(cases)("$name sends its method, path and body; the sample answer fits the contract", async (c) => {
    const answer = c.sample();
    expect(() => c.answer.parse(answer)).not.toThrow();
    const bridge = fakeBridge(() => answer);
    const calls = await withBridge(bridge, load);
    localStorage.setItem("hv.backend", "live");
    await c.call(calls);
    const sent = bridge.calls.filter((call: Recorded) => call.name === "api_request").map((call) => call.args);
    expect(sent).toEqual([{ method: c.method, path: c.path, body: c.body }]);
    if (c.bodySchema) expect(() => c.bodySchema!.parse(c.body)).not.toThrow();
  });
});

describe("sample firm", () => {
  test("an address in use is refused; a new person is invited with the seat of the role", () => {
    expect(() => firm.sampleInvite({ name: "Dana", email: "DANA.WHITLOCK@hollisbrandt.example", role: "ATTORNEY" })).toThrow(
      expect.objectContaining({ status: 400, code: "bad_request", message: "Someone already uses that address." }),
    );
    const before = firm.sampleSeats();
    const added = firm.sampleInvite({ name: " Lee Ortiz ", email: "lee@hollisbrandt.example", role: "ATTORNEY" });
    expect(added).toMatchObject({ name: "Lee Ortiz", status: "INVITED", seat: "ATTORNEY" });
    expect(firm.sampleSeats().attorneys).toBe(before.attorneys + 1);
    expect(firm.sampleSeats().monthlyCents).toBe(before.monthlyCents + 49_500);
    expect(firm.sampleAiUsage().allowance).toBe(firm.sampleSeats().attorneys * 4_000_000 + firm.sampleSeats().paralegals * 1_500_000);
  });

  test("changing a role changes the seat; removing a person removes their walls", () => {
    expect(firm.sampleChangeRole("u-brandt", "PARALEGAL").seat).toBe("PARALEGAL");
    firm.sampleChangeRole("u-brandt", "ADMINISTRATOR");
    const screened = firm.sampleScreens("meridian").items[0]!;
    firm.sampleRemovePerson(screened.userId);
    expect(firm.sampleScreens("meridian").items.some((w) => w.userId === screened.userId)).toBe(false);
    expect(firm.sampleScreens("larkspur").items).toEqual([]);
  });

  test("signing out devices keeps the current one", () => {
    const current = settings.sampleDevices().devices.find((d) => d.current)!;
    expect(settings.sampleSignOutDevice(current.id)).toEqual({ revoked: 0 });
    expect(settings.sampleSignOutOtherDevices()).toEqual({ revoked: 2 });
    expect(settings.sampleDevices().devices.map((d) => d.id)).toEqual([current.id]);
  });
});
