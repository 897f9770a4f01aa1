import { describe, expect, test } from "vitest";
import { initialDestination } from "./AddFilesDialog";
import { driveStatusLabel } from "./DriveStatusButton";

describe("where added files go", () => {
  test.each([
    [true, "FIRM_DRIVE", "FIRM_DRIVE"],
    [true, "ASK", null],
    [true, "HALVANTO", "HALVANTO"],
    [false, "FIRM_DRIVE", "HALVANTO"],
    [false, "ASK", "HALVANTO"],
  ] as const)("offered %s with default %s starts at %s", (offered, defaultFileLocation, expected) => {
    expect(initialDestination(offered, { defaultFileLocation })).toBe(expected);
  });

  test.each([
    [null, undefined, "Set up firm drive"],
    ["/mnt/share/Meridian", undefined, "Firm drive"],
    ["/mnt/share/Meridian", true, "Firm drive online"],
    ["/mnt/share/Meridian", false, "Firm drive offline"],
  ] as const)("the firm-drive button for %s, online %s, reads %s", (folder, online, label) => {
    expect(driveStatusLabel(folder, online)).toBe(label);
  });
});
