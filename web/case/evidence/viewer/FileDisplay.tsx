import type { ReactNode } from "react";
import { assetUrl, mediaUrl } from "../../../shell/commands";
import { frameSandbox, framedAt, type EvidenceFileKind } from "./fileKind";
import type { ViewState } from "./viewState";

// A file on this computer shown on the desk: an image at the zoom's share of
// the desk, audio and video with their controls, documents in a frame at the
// page and zoom. Audio and video go through the media address, because the
// web view's player cannot read the custom asset scheme. A frame runs no
// script of the file's own (see frameSandbox).

export function FileDisplay({ kind, path, view, title }: { kind: EvidenceFileKind; path: string; view: ViewState; title: string }) {
  const url = kind === "audio" || kind === "video" ? mediaUrl(path) : assetUrl(path);
  switch (kind) {
    case "image":
      return <img className="ev-image" src={url} alt={title} style={{ width: `${view.zoom}%` }} />;
    case "audio":
      return <audio className="ev-audio" src={url} controls preload="metadata" aria-label={title} />;
    case "video":
      return <video className="ev-video" src={url} controls preload="metadata" aria-label={title} />;
    default:
      return <iframe className="ev-frame" src={framedAt(url, view.page, view.zoom)} title={title} sandbox={frameSandbox(path)} />;
  }
}

/** A white page scaled to the zoom from its top centre. */
export function Paper({ zoom, children }: { zoom: number; children: ReactNode }) {
  return (
    <div className="paper" style={{ transform: `scale(${zoom / 100})` }}>
      {children}
    </div>
  );
}

/** A message in the middle of the desk. */
export function DeskNote({ children }: { children: ReactNode }) {
  return <div className="empty ev-desk-note">{children}</div>;
}
