import { queryOptions } from "@tanstack/react-query";
import { matterFamily } from "../../shell/queryKeys";
import { listDocuments, listFormats, listVersions, openDocument } from "./documents";
import { compareVersions, findEvidenceFor, listComments, listExhibits } from "./panels";

// The Composer's queries, all under ["matter", matterId, "composer"]: a write
// invalidates that prefix. An open document is never stale and is not asked
// for again when the window gets the focus, so a refetch never replaces the
// text being edited.

const keys = matterFamily("composer");

export const composerQueries = {
  all: keys.all,
  /** Every panel query of the matter (comments, exhibits, finds): what a panel's change refreshes, leaving open documents alone. */
  panels: (matterId: string) => keys.item(matterId, "panels"),
  documents: (matterId: string) =>
    queryOptions({ queryKey: keys.list(matterId, "documents"), queryFn: () => listDocuments(matterId) }),
  document: (matterId: string, docId: string) =>
    queryOptions({
      queryKey: keys.item(matterId, "document", docId),
      queryFn: () => openDocument(matterId, docId),
      staleTime: Infinity,
      refetchOnWindowFocus: false,
    }),
  versions: (matterId: string, docId: string) =>
    queryOptions({ queryKey: keys.list(matterId, "versions", docId), queryFn: () => listVersions(matterId, docId) }),
  comments: (matterId: string, docId: string) =>
    queryOptions({ queryKey: keys.item(matterId, "panels", "comments", docId), queryFn: () => listComments(matterId, docId) }),
  exhibits: (matterId: string, docId: string) =>
    queryOptions({ queryKey: keys.item(matterId, "panels", "exhibits", docId), queryFn: () => listExhibits(matterId, docId) }),
  evidenceFinds: (matterId: string, docId: string, text: string, query: string) =>
    queryOptions({
      queryKey: keys.item(matterId, "panels", "evidence", docId, text, query),
      queryFn: () => findEvidenceFor(matterId, docId, text, query || null),
    }),
  /** `asked` counts the presses of "Compare", so pressing again asks again for the same pair. */
  comparison: (matterId: string, docId: string, from: string, to: string, asked: number) =>
    queryOptions({
      queryKey: keys.item(matterId, "panels", "compare", docId, from, to, asked),
      queryFn: () => compareVersions(matterId, docId, from, to),
      staleTime: Infinity,
    }),
  formats: (matterId: string) =>
    queryOptions({ queryKey: keys.list(matterId, "formats"), queryFn: () => listFormats(matterId), staleTime: Infinity }),
};
