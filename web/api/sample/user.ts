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
