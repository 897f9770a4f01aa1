import { useQuery } from "@tanstack/react-query";
import { backend } from "../../../shell/backend";
import type { EvidenceRecord } from "../records";
import { viewerTexts } from "../texts";
import { DeskNote, FileDisplay } from "./FileDisplay";
import type { EvidenceFileKind } from "./fileKind";
import { viewerQueries } from "./queries";
import { SampleDocument } from "./SampleDocument";
import type { ViewState } from "./viewState";

// A file kept on the service: fetched once per item and kind into the
// temporary folder and shown from there.

function FetchedFile({ matterId, record, kind, view }: { matterId: string; record: EvidenceRecord; kind: EvidenceFileKind; view: ViewState }) {
  const file = useQuery(viewerQueries.serviceFile(matterId, record.id, kind));
  if (file.isError) return <DeskNote>{viewerTexts.cantShow}</DeskNote>;
  if (!file.data) return <DeskNote>{viewerTexts.loading}</DeskNote>;
  return <FileDisplay kind={kind} path={file.data} view={view} title={record.title} />;
}

export function ServiceFile({ matterId, record, kind, view }: { matterId: string; record: EvidenceRecord; kind: EvidenceFileKind; view: ViewState }) {
  if (backend().kind === "sample") return <SampleDocument record={record} page={view.page} zoom={view.zoom} />;
  if (!record.downloadable) return <DeskNote>{viewerTexts.noOriginal}</DeskNote>;
  if (kind === "other") return <DeskNote>{viewerTexts.noPreview}</DeskNote>;
  return <FetchedFile matterId={matterId} record={record} kind={kind} view={view} />;
}
