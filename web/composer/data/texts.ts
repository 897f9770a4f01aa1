import type { ApiError } from "../../shell/errors";

// The Composer data layer's own failures, as error values with the ApiError shape.

const error = (status: number, code: string, message: string): ApiError => ({ status, code, message });

export const composerErrors = {
  driveUnreachable: () => error(0, "drive", "This draft is on the firm drive, which this computer can’t reach."),
  draftMissing: () => error(404, "not_found", "This draft isn’t in the case folder on this computer."),
  versionTextMissing: () => error(404, "not_found", "That version’s text isn’t in the case folder."),
  noCaseFolder: () => error(0, "drive", "Choose this case’s folder on the firm drive first."),
  versionDraftUnreadable: () =>
    error(0, "drive", "The draft couldn’t be read from the case folder, so this version was saved without its text."),
};

/** What a missing `createdBy` of a version shows. */
export const nobody = "—";
