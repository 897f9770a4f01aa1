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
