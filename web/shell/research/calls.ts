import type {
  AuthorityDetail,
  AuthorityFolder,
  AuthorityFolderDetail,
  AuthorityFolderList,
  AuthorityList,
  AuthorityMap,
  AuthoritySearchAnswer,
  FolderCreate,
  FolderItemCreate,
  FolderItemCreated,
  FolderUpdate,
  Proposition,
  PropositionCreate,
  PropositionLink,
  PropositionLinkCreate,
  PropositionLinkUpdate,
  PropositionList,
  PropositionUpdate,
} from "../../api/authority";
import { apiGet, apiWrite, matterPath } from "../request";

// Every read and write of legal research, for the research section and the
// Composer's authority panel: the service path, method and body, and the
// sample builder that answers in sample mode (its records load the first
// time sample mode asks).

const at = encodeURIComponent;
const sample = () => import("../../api/sample/authority");
const path = (m: string, suffix = "") => matterPath(m, `/authority${suffix}`);

/** The search's query: trimmed and cut to 300 characters (code points). */
export const searchText = (q: string): string => [...q.trim()].slice(0, 300).join("");

export const researchReads = {
  authorities: (m: string) => apiGet<AuthorityList>(path(m), () => sample().then((s) => s.sampleAuthorities(m))),
  search: (m: string, q: string) => {
    const query = searchText(q);
    return apiGet<AuthoritySearchAnswer>(path(m, `/search?${new URLSearchParams({ q: query })}`), () => sample().then((s) => s.sampleSearch(m, query)));
  },
  authority: (m: string, id: string) => apiGet<AuthorityDetail>(path(m, `/${at(id)}`), () => sample().then((s) => s.sampleAuthority(m, id))),
  folders: (m: string) => apiGet<AuthorityFolderList>(path(m, "/folders"), () => sample().then((s) => s.sampleFolders(m))),
  folder: (m: string, id: string) => apiGet<AuthorityFolderDetail>(path(m, `/folders/${at(id)}`), () => sample().then((s) => s.sampleFolder(m, id))),
  propositions: (m: string) => apiGet<PropositionList>(path(m, "/propositions"), () => sample().then((s) => s.samplePropositions(m))),
  map: (m: string) => apiGet<AuthorityMap>(path(m, "/map"), () => sample().then((s) => s.sampleAuthorityMap(m))),
};

export const researchWrites = {
  createFolder: (m: string, body: FolderCreate) => apiWrite<AuthorityFolder>("POST", path(m, "/folders"), body, () => sample().then((s) => s.sampleCreateFolder(body))),
  updateFolder: (m: string, id: string, body: FolderUpdate) =>
    apiWrite<AuthorityFolder>("PATCH", path(m, `/folders/${at(id)}`), body, () => sample().then((s) => s.sampleUpdateFolder(id, body))),
  deleteFolder: (m: string, id: string) => apiWrite<null>("DELETE", path(m, `/folders/${at(id)}`), {}, () => sample().then((s) => s.sampleDeleteFolder(id))),
  addItem: (m: string, folderId: string, body: FolderItemCreate) =>
    apiWrite<FolderItemCreated>("POST", path(m, `/folders/${at(folderId)}/items`), body, () => sample().then((s) => s.sampleAddFolderItem(folderId, body))),
  removeItem: (m: string, folderId: string, itemId: string) =>
    apiWrite<null>("DELETE", path(m, `/folders/${at(folderId)}/items/${at(itemId)}`), {}, () => sample().then((s) => s.sampleRemoveFolderItem(folderId, itemId))),
  createProposition: (m: string, body: PropositionCreate) =>
    apiWrite<Proposition>("POST", path(m, "/propositions"), body, () => sample().then((s) => s.sampleCreateProposition(body))),
  updateProposition: (m: string, id: string, body: PropositionUpdate) =>
    apiWrite<Proposition>("PATCH", path(m, `/propositions/${at(id)}`), body, () => sample().then((s) => s.sampleUpdateProposition(id, body))),
  deleteProposition: (m: string, id: string) =>
    apiWrite<null>("DELETE", path(m, `/propositions/${at(id)}`), {}, () => sample().then((s) => s.sampleDeleteProposition(id))),
  link: (m: string, id: string, body: PropositionLinkCreate) =>
    apiWrite<PropositionLink>("POST", path(m, `/propositions/${at(id)}/links`), body, () => sample().then((s) => s.sampleLinkAuthority(id, body))),
  updateLink: (m: string, id: string, linkId: string, body: PropositionLinkUpdate) =>
    apiWrite<PropositionLink>("PATCH", path(m, `/propositions/${at(id)}/links/${at(linkId)}`), body, () =>
      sample().then((s) => s.sampleUpdateLink(id, linkId, body)),
    ),
  unlink: (m: string, id: string, linkId: string) =>
    apiWrite<null>("DELETE", path(m, `/propositions/${at(id)}/links/${at(linkId)}`), {}, () => sample().then((s) => s.sampleUnlink(id, linkId))),
};
