import type { Account, AccountUpdate } from "../account";
import type { IntegrationList } from "../firm";
import type { DeviceList, RevokedCount } from "../session";
import { sampleFirmDetails } from "./firm";
import { sampleMe } from "./user";

// The signed-in user's own settings in sample mode: the account with its
// signature details, the devices signed in, and the connections to other
// services. Kept in memory for the page.

const hour = 3_600_000;
const day = 24 * hour;

const account: Account = {
  id: sampleMe.id,
  name: sampleMe.name,
  email: sampleMe.email,
  barNumber: "54210",
  phone: null,
  mfaEnabled: sampleMe.mfaEnabled,
  recoveryCodesLeft: 8,
  firm: { id: sampleFirmDetails.id, name: sampleFirmDetails.name, address: sampleFirmDetails.address, phone: sampleFirmDetails.phone },
};

export const sampleAccount = (): Account => account;

/** PATCH "/api/v1/account": merges the changed fields and answers a copy. */
export function sampleUpdateAccount(change: AccountUpdate): Account {
  if (change.barNumber !== undefined) account.barNumber = change.barNumber;
  if (change.phone !== undefined) account.phone = change.phone;
  return structuredClone(account);
}

/** The devices, their times counted back from when the page loaded. */
function buildDevices(now: number): DeviceList["devices"] {
  return [
    {
      id: sampleMe.device.id,
      deviceName: sampleMe.device.deviceName,
      platform: "mac",
      createdAt: new Date(now - 41 * day).toISOString(),
      lastUsedAt: new Date(now).toISOString(),
      ip: "203.0.113.24",
      current: true,
    },
    {
      id: "d-studio",
      deviceName: "Dana’s MacBook Air",
      platform: "mac",
      createdAt: new Date(now - 90 * day).toISOString(),
      lastUsedAt: new Date(now - 19 * hour).toISOString(),
      ip: "198.51.100.7",
      current: false,
    },
    {
      id: "d-office",
      deviceName: "FRONTDESK-PC",
      platform: "windows",
      createdAt: new Date(now - 200 * day).toISOString(),
      lastUsedAt: new Date(now - 12 * day).toISOString(),
      ip: null,
      current: false,
    },
  ];
}

let devices = buildDevices(Date.now());

export const sampleDevices = (): DeviceList => ({ devices });

/** DELETE "/api/v1/devices/{id}": the current device stays signed in. */
export function sampleSignOutDevice(deviceId: string): RevokedCount {
  const before = devices.length;
  devices = devices.filter((d) => d.current || d.id !== deviceId);
  return { revoked: before - devices.length };
}

/** DELETE "/api/v1/devices": every device but this one. */
export function sampleSignOutOtherDevices(): RevokedCount {
  const before = devices.length;
  devices = devices.filter((d) => d.current);
  return { revoked: before - devices.length };
}

export const sampleIntegrations = (): IntegrationList => {
  const items: IntegrationList["items"] = [
    { key: "clio", name: "Clio", status: "CONNECTED", account: "hollisbrandt", lastSyncAt: new Date(Date.now() - 2 * hour).toISOString(), webPath: "/integrations/clio", available: true },
    { key: "filevine", name: "Filevine", status: "NOT_CONNECTED", account: null, lastSyncAt: null, webPath: "/integrations/filevine", available: true },
    { key: "mycase", name: "MyCase", status: "NOT_CONNECTED", account: null, lastSyncAt: null, webPath: "/integrations/mycase", available: true },
    { key: "practicepanther", name: "PracticePanther", status: "NOT_CONNECTED", account: null, lastSyncAt: null, webPath: "/integrations/practicepanther", available: true },
    { key: "smokeball", name: "Smokeball", status: "NEEDS_ATTENTION", account: "hollis-brandt", lastSyncAt: new Date(Date.now() - 3 * day).toISOString(), webPath: "/integrations/smokeball", available: true },
    { key: "mail", name: "Mail", status: "CONNECTED", account: sampleMe.email, lastSyncAt: new Date(Date.now() - 20 * 60_000).toISOString(), webPath: "/integrations/mail", available: true },
  ];
  return { items, total: items.length };
};
