import type { FirmChoiceList } from "../firm";
import type { Me } from "../session";

// The one fictitious firm and user of sample mode.

export const sampleFirm = { id: "firm-sample", name: "Hollis & Brandt LLP" } as const;

export const sampleMe: Me = {
  id: "u-sample",
  name: "Dana Whitlock",
  email: "dana.whitlock@hollisbrandt.example",
  mfaEnabled: true,
  device: { id: "d-sample", deviceName: "This Mac", platform: "mac" },
};

/** The firm list of sample mode: the sample firm alone, in which cases may be opened. */
export const sampleFirmChoices = (): FirmChoiceList => ({
  items: [
    {
      id: sampleFirm.id,
      name: sampleFirm.name,
      role: "OWNER",
      canOpenCases: true,
      empty: false,
      practiceAreas: ["LITIGATION", "COMMERCIAL_CONTRACTS"],
      litigation: true,
    },
  ],
  total: 1,
});
