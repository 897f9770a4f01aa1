import type { FirmChoice, FirmChoiceList } from "../api/firm";
import { apiGet } from "./request";

// The firms the user may open matters in (`userQueries.firms`, shared by the
// case list and the new-case window).

const userSample = () => import("../api/sample/user");

export async function listFirms(): Promise<FirmChoice[]> {
  return (await apiGet<FirmChoiceList>("/api/v1/firms", async () => (await userSample()).sampleFirmChoices())).items;
}

/** New cases may be opened when any firm allows it. */
export const canOpenCasesIn = (firms: readonly FirmChoice[] | undefined): boolean =>
  firms?.some((firm) => firm.canOpenCases) ?? false;
