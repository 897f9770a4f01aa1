// The firm-drive layer: the only way the interface reaches a matter's case
// folder and its files settings. Callers pass a matter id; the layer finds
// the folder, and answers harmlessly without one or outside the desktop shell.

export { openPrefs } from "../commands";
export { addToCaseFolder, screened, type AddedEvidence, type EvidenceFields } from "./addToCaseFolder";
export { caseFolder, caseFolderChanges, chooseCaseFolder, setCaseFolder, useCaseFolder } from "./caseFolder";
export { driveAvailable, driveFingerprint, drivePath, driveRead, driveReveal, driveStatus, driveText, driveWrite } from "./commands";
export { getFilesSettings, updateFilesSettings } from "./filesSettings";
export { driveQueries } from "./queries";
export { mimeForFile } from "./mime";
export { openDriveFile, requestUpload, type DriveEvidence, type DriveOpen } from "./openDriveFile";
