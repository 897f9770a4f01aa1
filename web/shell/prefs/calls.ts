import type { Account, AccountUpdate } from "../../api/account";
import type { MatterRole } from "../../api/enums";
import type {
  AiUsage,
  FirmDetails,
  FirmInvite,
  FirmPeopleList,
  FirmPerson,
  FirmUpdate,
  IntegrationList,
  Screen,
  ScreenCreate,
  ScreenList,
  SeatBilling,
} from "../../api/firm";
import type { DeviceList, RevokedCount } from "../../api/session";
import { apiGet, apiWrite, matterPath } from "../request";

// Every read and write of the preferences window: the service path, method
// and body, and the sample builder that answers in sample mode. The sample
// records load the first time sample mode asks for them.

const at = encodeURIComponent;
const settings = () => import("../../api/sample/settings");
const firm = () => import("../../api/sample/firm");

export const settingsCalls = {
  account: () => apiGet<Account>("/api/v1/account", () => settings().then((s) => s.sampleAccount())),
  saveAccount: (change: AccountUpdate) =>
    apiWrite<Account>("PATCH", "/api/v1/account", change, () => settings().then((s) => s.sampleUpdateAccount(change))),
  devices: () => apiGet<DeviceList>("/api/v1/devices", () => settings().then((s) => s.sampleDevices())),
  signOutDevice: (deviceId: string) =>
    apiWrite<RevokedCount>("DELETE", `/api/v1/devices/${at(deviceId)}`, null, () => settings().then((s) => s.sampleSignOutDevice(deviceId))),
  signOutOtherDevices: () =>
    apiWrite<RevokedCount>("DELETE", "/api/v1/devices", null, () => settings().then((s) => s.sampleSignOutOtherDevices())),
  integrations: () => apiGet<IntegrationList>("/api/v1/integrations", () => settings().then((s) => s.sampleIntegrations())),
};

export const firmCalls = {
  details: (m: string) => apiGet<FirmDetails>(matterPath(m, "/firm"), () => firm().then((s) => s.sampleFirmDetailsOf())),
  saveDetails: (m: string, change: FirmUpdate) =>
    apiWrite<FirmDetails>("PATCH", matterPath(m, "/firm"), change, () => firm().then((s) => s.sampleUpdateFirm(change))),
  people: (m: string) => apiGet<FirmPeopleList>(matterPath(m, "/firm/people"), () => firm().then((s) => s.sampleFirmPeople())),
  invite: (m: string, invite: FirmInvite) =>
    apiWrite<FirmPerson>("POST", matterPath(m, "/firm/people"), invite, () => firm().then((s) => s.sampleInvite(invite))),
  changeRole: (m: string, userId: string, role: MatterRole) =>
    apiWrite<FirmPerson>("PATCH", matterPath(m, `/firm/people/${at(userId)}`), { role }, () =>
      firm().then((s) => s.sampleChangeRole(userId, role)),
    ),
  remove: (m: string, userId: string) =>
    apiWrite<null>("DELETE", matterPath(m, `/firm/people/${at(userId)}`), null, () => firm().then((s) => s.sampleRemovePerson(userId))),
  seats: (m: string) => apiGet<SeatBilling>(matterPath(m, "/firm/seats"), () => firm().then((s) => s.sampleSeats())),
  screens: (m: string) => apiGet<ScreenList>(matterPath(m, "/screens"), () => firm().then((s) => s.sampleScreens(m))),
  setScreen: (m: string, create: ScreenCreate) =>
    apiWrite<Screen>("POST", matterPath(m, "/screens"), create, () => firm().then((s) => s.sampleSetScreen(m, create))),
  liftScreen: (m: string, wallId: string) =>
    apiWrite<null>("DELETE", matterPath(m, `/screens/${at(wallId)}`), null, () => firm().then((s) => s.sampleLiftScreen(wallId))),
  aiUsage: (m: string) => apiGet<AiUsage>(matterPath(m, "/firm/ai-usage"), () => firm().then((s) => s.sampleAiUsage())),
};
