import { keepPreviousData, queryOptions, useQuery } from "@tanstack/react-query";
import type { AuthorityFolderDetail } from "../../api/authority";
import { matterFamily } from "../queryKeys";
import { researchReads } from "./calls";

// The research queries, under the matter's key: every write refreshes the
// family's prefix. The Composer's authority panel reads the same hooks.

const keys = matterFamily("authority");

export const researchQueries = {
  all: keys.all,
  list: (m: string) => queryOptions({ queryKey: keys.list(m, "authorities"), queryFn: () => researchReads.authorities(m) }),
  search: (m: string, q: string) =>
    queryOptions({ queryKey: keys.list(m, "search", q), queryFn: () => researchReads.search(m, q), enabled: q.trim() !== "", placeholderData: keepPreviousData }),
  item: (m: string, id: string | null) =>
    queryOptions({ queryKey: keys.item(m, "authority", id), queryFn: () => researchReads.authority(m, id!), enabled: id !== null, placeholderData: keepPreviousData }),
  folders: (m: string) => queryOptions({ queryKey: keys.list(m, "folders"), queryFn: () => researchReads.folders(m) }),
  folder: (m: string, id: string) => queryOptions({ queryKey: keys.item(m, "folder", id), queryFn: () => readFolder(m, id) }),
  propositions: (m: string) => queryOptions({ queryKey: keys.list(m, "propositions"), queryFn: () => researchReads.propositions(m) }),
  map: (m: string) => queryOptions({ queryKey: keys.item(m, "map"), queryFn: () => researchReads.map(m) }),
};

/** A folder, its items' citations taken from the matter's authority list where it has them (a failed list changes nothing). */
export async function readFolder(m: string, id: string): Promise<AuthorityFolderDetail> {
  const [folder, list] = await Promise.all([researchReads.folder(m, id), researchReads.authorities(m).catch(() => null)]);
  if (!list) return folder;
  const citations = new Map(list.items.map((a) => [a.id, a.citation]));
  return { ...folder, items: folder.items.map((item) => (item.authorityId && citations.has(item.authorityId) ? { ...item, citation: citations.get(item.authorityId) ?? item.citation } : item)) };
}

export const useAuthorities = (m: string) => useQuery(researchQueries.list(m));
export const useAuthoritySearch = (m: string, q: string) => useQuery(researchQueries.search(m, q));
export const useAuthority = (m: string, id: string | null) => useQuery(researchQueries.item(m, id));
export const usePropositions = (m: string) => useQuery(researchQueries.propositions(m));
