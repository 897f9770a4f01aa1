// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { integrationPill } from "./ConnectionsPane";
import { orderDevices, platformName, signOutOthersTitle } from "./devices";
import { firmChange } from "./FirmDetailsSection";
import { dollars, isInviteEmail, meterTone, periodLastDay, personPercent, seatLabel, seatLine, seatText, usageShare } from "./firmRules";
import { wallFrom, wallsHeading } from "./FirmWallsSection";
import { paneOf } from "./panes";
import { getNotify, getOpenAtLaunch, getTheme, setNotify, setOpenAtLaunch } from "./preferences";
import { accountChange, signatureLines } from "./signature";

beforeEach(() => localStorage.clear());

describe("per-computer preferences", () => {
  test.each([
    // key, stored, read
    ["hv.theme", null, () => getTheme(), "system"],
    ["hv.theme", "dark", () => getTheme(), "dark"],
    ["hv.theme", "sepia", () => getTheme(), "system"],
    ["hv.openAtLaunch", null, () => getOpenAtLaunch(), "cases"],
    ["hv.openAtLaunch", "last", () => getOpenAtLaunch(), "last"],
    ["hv.openAtLaunch", "cases", () => getOpenAtLaunch(), "cases"],
    ["hv.notify.uploads", null, () => getNotify("uploads"), true],
    ["hv.notify.uploads", "off", () => getNotify("uploads"), false],
    ["hv.notify.ai", "on", () => getNotify("ai"), true],
    ["hv.notify.ai", "off", () => getNotify("ai"), false],
  ] as const)("%s stored as %s reads %#", (key, stored, read, expected) => {
    if (stored !== null) localStorage.setItem(key, stored);
    expect(read()).toBe(expected);
  });

  test("writing the default removes the key; anything else is stored", () => {
    setOpenAtLaunch("last");
    setNotify("ai", false);
    expect(localStorage.getItem("hv.openAtLaunch")).toBe("last");
    expect(localStorage.getItem("hv.notify.ai")).toBe("off");
    setOpenAtLaunch("cases");
    setNotify("ai", true);
    expect(localStorage.getItem("hv.openAtLaunch")).toBeNull();
    expect(localStorage.getItem("hv.notify.ai")).toBeNull();
  });

  test("an unknown or missing pane is General", () => {
    expect(paneOf(null).key).toBe("general");
    expect(paneOf("billing").key).toBe("general");
    expect(paneOf("files").label).toBe("Files");
  });
});

describe("seats and prices", () => {
  test.each([
    ["LEAD_ATTORNEY", "Attorney seat · $495/month"],
    ["ATTORNEY", "Attorney seat · $495/month"],
    ["PARALEGAL", "Paralegal seat · $199/month"],
    ["ADMINISTRATOR", "No seat · free"],
    ["EXPERT", "No seat · free"],
  ])("%s: %s", (role, text) => expect(seatText(role)).toBe(text));

  test("whole dollars with en-US grouping, and the seat lines", () => {
    expect(dollars(49_500)).toBe("$495");
    expect(dollars(123_456_700)).toBe("$1,234,567");
    expect(seatLine(3, 49_500)).toBe("3 × $495 = $1,485");
    expect(seatLine(0, 19_900)).toBe("0 × $199 = $0");
    expect([seatLabel("ATTORNEY"), seatLabel("PARALEGAL"), seatLabel(null)]).toEqual(["Attorney", "Paralegal", "Free"]);
  });

  test.each([
    ["jo@firm.example", true],
    ["  Jo.Smith@Firm.Example ", true],
    ["jo@firm", false],
    ["jo@@firm.example", false],
    ["jo smith@firm.example", false],
    ["@firm.example", false],
    ["jo@.example", false],
    ["jo@firm.", false],
  ])("invite address %j is %s", (email, ok) => expect(isInviteEmail(email)).toBe(ok));
});

describe("AI usage", () => {
  test.each([
    [3_700_000, 4_000_000, 0.925, "red"],
    [3_000_000, 4_000_000, 0.75, "amber"],
    [3_600_000, 4_000_000, 0.9, "amber"],
    [2_800_000, 4_000_000, 0.7, "green"],
    [2_800_001, 4_000_000, 0.70000025, "amber"],
    [5_000_000, 4_000_000, 1, "red"],
    [10, 0, 0, "green"],
  ])("%d of %d is %d, %s", (used, allowance, share, tone) => {
    expect(usageShare(used, allowance)).toBeCloseTo(share, 9);
    expect(meterTone(usageShare(used, allowance))).toBe(tone);
  });

  test("a person's share of a zero total is 0 %, never NaN or Infinity", () => {
    expect(personPercent(0, 0)).toBe(0);
    expect(personPercent(5, 0)).toBe(0);
    expect(personPercent(1, 3)).toBe(33);
  });

  test("the period's end is shown as its last day, across a month end", () => {
    expect(periodLastDay("2024-11-01T00:00:00Z").toISOString()).toBe("2024-10-31T00:00:00.000Z");
    expect(periodLastDay("2025-03-01T00:00:00Z").toISOString()).toBe("2025-02-28T00:00:00.000Z");
  });
});

describe("account, devices, connections, firm", () => {
  const account = { name: "Dana Whitlock", email: "dana@firm.example", barNumber: "54210", phone: null, firm: { id: "f", name: "Hollis & Brandt LLP", address: "410 Larch Street\nAlder City", phone: "(555) 014-2290" } };

  test("the signature preview follows the fields and drops empty lines", () => {
    expect(signatureLines(account, { barNumber: "54210", phone: "" })).toEqual([
      "/s/ Dana Whitlock",
      "Dana Whitlock, #54210",
      "Hollis & Brandt LLP",
      "410 Larch Street",
      "Alder City",
      "Telephone: (555) 014-2290",
      "dana@firm.example",
    ]);
    expect(signatureLines({ ...account, firm: null }, { barNumber: " ", phone: "555" })).toEqual(["/s/ Dana Whitlock", "Dana Whitlock", "Telephone: 555", "dana@firm.example"]);
  });

  test("saving sends only the changed fields, a cleared one as null", () => {
    expect(accountChange(account, { barNumber: "54210", phone: "" })).toEqual({});
    expect(accountChange(account, { barNumber: "  ", phone: "" })).toEqual({ barNumber: null });
    expect(accountChange(account, { barNumber: "54210 ", phone: " 555 " })).toEqual({ phone: "555" });
    expect(firmChange({ name: "A", address: null, phone: "1" }, { name: " A ", address: "  ", phone: "" })).toEqual({ phone: null });
    expect(firmChange({ name: "A", address: null, phone: null }, { name: "B", address: "x", phone: "" })).toEqual({ name: "B", address: "x" });
  });

  test("devices: the current one first, then the most recent; platform names; the confirmation title", () => {
    const device = (id: string, lastUsedAt: string, current = false) => ({ id, deviceName: id, platform: "mac", createdAt: lastUsedAt, lastUsedAt, ip: null, current });
    const ordered = orderDevices([device("old", "2024-01-01T00:00:00Z"), device("me", "2023-01-01T00:00:00Z", true), device("new", "2024-06-01T00:00:00Z")]);
    expect(ordered.map((d) => d.id)).toEqual(["me", "new", "old"]);
    expect([platformName("mac"), platformName("windows"), platformName("linux")]).toEqual(["Mac", "Windows", "Desktop"]);
    expect([signOutOthersTitle(1), signOutOthersTitle(2)]).toEqual(["Sign out 1 other device?", "Sign out 2 other devices?"]);
  });

  test.each([
    ["CONNECTED", true, "Connected", "green"],
    ["NOT_CONNECTED", true, "Not connected", "slate"],
    ["NEEDS_ATTENTION", true, "Needs attention", "red"],
    ["CONNECTED", false, "Not available yet", "slate"],
  ] as const)("an integration %s, available %s, shows %s", (status, available, label, tone) => {
    expect(integrationPill({ status, available })).toEqual({ label, tone });
  });

  test("a wall shows its document, its level, or a dash", () => {
    expect(wallFrom({ documentCode: "MSC-0001", documentTitle: "Supply agreement", confidentiality: null })).toBe("MSC-0001 Supply agreement");
    expect(wallFrom({ documentCode: null, documentTitle: null, confidentiality: "AEO" })).toBe("Attorneys’ eyes only");
    expect(wallFrom({ documentCode: null, documentTitle: null, confidentiality: null })).toBe("—");
  });

  test.each([
    ["Meridian Supply v. Castellan Foods", "Ethical walls · Meridian Supply v. Castellan Foods"],
    ["", "Ethical walls"],
  ])("the walls of the matter named %j are headed %j", (name, heading) => {
    expect(wallsHeading(name)).toBe(heading);
  });
});
