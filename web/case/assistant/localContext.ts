import type { LocalContextItem } from "../../api/assistant";
import { backend } from "../../shell/backend";
import { driveAvailable, driveFingerprint, driveText, getFilesSettings } from "../../shell/drive";
import type { AssistantFocus } from "../../shell/frame/viewContext";

// The text of a firm-drive document sent with a question about it: only in
// the desktop shell, only for a file kept on the firm drive, and only when
// the matter's files settings let AI read firm-drive files. The firm-drive
// layer keeps every path inside the case folder.

export interface LocalContext {
  context: LocalContextItem[];
  /** The files settings keep AI off firm-drive files: the panel says so. */
  blocked: boolean;
}

const none: LocalContext = { context: [], blocked: false };

export async function readLocalContext(matterId: string, focus: AssistantFocus | null): Promise<LocalContext> {
  if (!focus?.evidenceId || !driveAvailable()) return none;
  try {
    const item = await backend().evidenceItem(matterId, focus.evidenceId);
    if (item.location !== "FIRM_DRIVE" || !item.path) return none;
    const settings = await getFilesSettings(matterId);
    if (!settings.aiOnLocalFiles) return { context: [], blocked: true };
    const [text, sha256] = await Promise.all([driveText(matterId, item.path), driveFingerprint(matterId, item.path)]);
    return text && sha256 ? { context: [{ evidenceId: item.id, sha256, text }], blocked: false } : none;
  } catch {
    return none;
  }
}
