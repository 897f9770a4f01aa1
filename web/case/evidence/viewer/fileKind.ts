// How the viewer shows an item's file, from its MIME type and whether the
// service can render a preview of it.

export type EvidenceFileKind = "pdf" | "image" | "audio" | "video" | "office" | "other";

export function evidenceFileKind(mimeType: string, previewable: boolean): EvidenceFileKind {
  if (mimeType === "application/pdf") return "pdf";
  if (mimeType.startsWith("image/")) return "image";
  if (mimeType.startsWith("audio/")) return "audio";
  if (mimeType.startsWith("video/")) return "video";
  return previewable ? "office" : "other";
}

/** The service path of an item's file: its preview for office kinds, else the original shown inline. */
export const serviceFileSuffix = (kind: EvidenceFileKind): string => (kind === "office" ? "preview" : "download?inline=1");

/** The frame address of a document at a page and zoom. */
export const framedAt = (url: string, page: number, zoom: number): string => `${url}#page=${page}&zoom=${zoom}`;

/**
 * The sandbox of the frame that shows a file on this computer. The file may come from an opposing
 * party, and every frame of the web view can reach the bridge's message handler, so nothing in the
 * frame may run script: an empty sandbox (no script, an origin of its own) shows text, images and
 * the rest. A PDF is the exception: the web view shows it in its own viewer, a script page inside
 * the frame that runs only with scripts and its origin allowed. Local files are served with the type
 * their name gives, so only a file named as a PDF (and so never read as a web page) gets these.
 */
export const frameSandbox = (path: string): string => (/\.pdf$/i.test(path) ? "allow-scripts allow-same-origin" : "");
