import { queryOptions } from "@tanstack/react-query";
import { matterFamily } from "../../shell/queryKeys";
import { listDocuments, listFormats, listVersions, openDocument } from "./documents";
import { listComments, listExhibits } from "./panels";

// The Composer's queries, all under ["matter", matterId, "composer"]: a write
// invalidates that prefix. An open document is never stale and is not asked
// for again when the window gets the focus, so a refetch never replaces the
// text being edited.

const keys = matterFamily("composer");

export const composerQueries = {
  all: keys.all,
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
  formats: (matterId: string) =>
    queryOptions({ queryKey: keys.list(matterId, "formats"), queryFn: () => listFormats(matterId), staleTime: Infinity }),
};
