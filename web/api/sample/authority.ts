import type {
  Authority,
  AuthorityDetail,
  AuthorityFolder,
  AuthorityFolderDetail,
  AuthorityFolderList,
  AuthorityList,
  AuthorityMap,
  AuthoritySearchAnswer,
  AuthoritySearchHit,
  FolderCreate,
  FolderItem,
  FolderItemCreate,
  FolderItemCreated,
  FolderUpdate,
  Proposition,
  PropositionCreate,
  PropositionLink,
  PropositionLinkCreate,
  PropositionLinkUpdate,
  PropositionList,
  PropositionStanding,
  PropositionUpdate,
} from "../authority";
import { sampleCourts, sampleDecisions, type SampleDecision } from "./authority-decisions";
import { sampleCaseMatterId } from "./matter-list";
import { sampleMe } from "./user";

// The sample case's legal research: the invented decisions as authorities,
// the search over them, four research folders and seven propositions, all
// kept in memory for the page. Other matters have no research.

const dataAsOf = "2024-06-30T00:00:00Z";
const refuse = (status: number, code: string, message: string) => ({ status, code, message });
const folderGone = () => refuse(404, "not_found", "That folder is no longer here.");
const itemGone = () => refuse(404, "not_found", "That item is no longer here.");
const propositionGone = () => refuse(404, "not_found", "That proposition is not part of this matter.");
const linkGone = () => refuse(404, "not_found", "That link is not part of this matter.");

const year = (d: SampleDecision) => Number(d.decidedAt.slice(0, 4));
const courtOf = (d: SampleDecision) => sampleCourts[d.court]!;
const citationOf = (d: SampleDecision) => `${d.volume} ${d.reporter} ${d.page} (${courtOf(d).abbreviation} ${year(d)})`;
const decisionById = new Map(sampleDecisions.map((d) => [d.id, d]));
const isSampleCase = (matterId: string) => matterId === sampleCaseMatterId;

function authorityOf(d: SampleDecision): Authority {
  const court = courtOf(d);
  return {
    id: d.id,
    type: "CASE",
    title: d.title,
    shortTitle: d.shortTitle,
    courtId: court.id,
    court: court.name,
    state: "CO",
    decidedAt: d.decidedAt,
    citation: citationOf(d),
    fullCitation: `${d.title}, ${citationOf(d)}`,
    precedential: d.precedential,
    standing: { weight: court.weight, label: court.label, detail: court.detail },
    citationCount: d.citationCount,
    sample: true,
  };
}

const opinionText = (d: SampleDecision) => d.opinions.flatMap((o) => o.paragraphs.map((p) => p.t)).join("\n");

export const sampleAuthorities = (matterId: string): AuthorityList => {
  const items = isSampleCase(matterId) ? sampleDecisions.map(authorityOf) : [];
  return { items, total: items.length };
};

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
const occurrences = (haystack: string, word: string) => haystack.split(word).length - 1;

/** The excerpt around the first occurrence of any word, each word marked with « ». */
function excerptOf(text: string, words: readonly string[]): string | null {
  const lower = text.toLowerCase();
  const first = Math.min(...words.map((w) => lower.indexOf(w)).filter((i) => i >= 0));
  if (!Number.isFinite(first)) return null;
  const start = Math.max(0, first - 70);
  const piece = text.slice(start, first + 150);
  const marked = words.length ? piece.replace(new RegExp(`(${words.map(escapeRegExp).join("|")})`, "gi"), "«$1»") : piece;
  return `${start > 0 ? "…" : ""}${marked}…`;
}

/** One decision's score for the query, 0 when it does not match at all. */
export function sampleScore(d: SampleDecision, query: string): { score: number; words: string[] } {
  const q = query.trim().toLowerCase();
  const words = q.split(/\s+/).filter((w) => w.length > 2);
  const title = d.title.toLowerCase();
  const text = `${d.syllabus}\n${opinionText(d)}`.toLowerCase();
  let score = 0;
  if (q && title.includes(q)) score += 60;
  if (q && (citationOf(d).toLowerCase().includes(q) || d.docket.toLowerCase().includes(q))) score += 60;
  if (q && text.includes(q)) score += 30;
  if (words.length) score += Math.round((40 * words.filter((w) => title.includes(w) || text.includes(w)).length) / words.length);
  if (score === 0) return { score, words };
  const body = opinionText(d).toLowerCase();
  score += Math.min(25, 2 * words.reduce((n, w) => n + occurrences(body, w), 0));
  return { score, words };
}

export function sampleSearch(matterId: string, query: string): AuthoritySearchAnswer {
  const hits: AuthoritySearchHit[] = [];
  if (isSampleCase(matterId)) {
    for (const d of sampleDecisions) {
      const { score, words } = sampleScore(d, query);
      if (score === 0) continue;
      hits.push({ ...authorityOf(d), relevance: Math.min(99, score), excerpt: excerptOf(opinionText(d), words), reasons: [], paragraph: null });
    }
  }
  hits.sort((a, b) => b.relevance - a.relevance);
  return { items: hits, total: hits.length, page: 1, pageSize: 25, subscribed: false };
}

// Folders and their items.

interface StoredFolder extends Omit<AuthorityFolder, "itemCount"> {
  items: FolderItem[];
}

const folderItem = (id: string, kind: FolderItem["kind"], fields: Partial<FolderItem>, createdAt: string): FolderItem => {
  const decision = fields.authorityId ? decisionById.get(fields.authorityId) : undefined;
  return {
    id,
    kind,
    authorityId: null,
    title: decision?.title ?? null,
    citation: decision ? citationOf(decision) : null,
    paragraph: null,
    page: null,
    text: null,
    note: null,
    query: null,
    createdBy: sampleMe.name,
    createdAt,
    sample: true,
    ...fields,
  };
};

const paragraphText = (id: string, index: number) => decisionById.get(id)!.opinions[0]!.paragraphs[index]!.t;

let folders: StoredFolder[] = [
  {
    id: "fld-tolerance",
    name: "Tolerances as warranties",
    visibility: "TEAM",
    createdBy: sampleMe.name,
    createdAt: "2024-06-18T14:00:00Z",
    updatedAt: "2024-06-28T16:30:00Z",
    items: [
      folderItem("fi-1", "AUTHORITY", { authorityId: "sd-aldergrove", note: "Closest on facts: tolerances in the purchase orders." }, "2024-06-18T14:05:00Z"),
      folderItem("fi-2", "PASSAGE", { authorityId: "sd-aldergrove", paragraph: 1, page: "1045", text: paragraphText("sd-aldergrove", 1) }, "2024-06-18T14:09:00Z"),
      folderItem("fi-3", "AUTHORITY", { authorityId: "sd-telluride" }, "2024-06-19T09:12:00Z"),
      folderItem("fi-4", "PASSAGE", { authorityId: "sd-telluride", paragraph: 2, page: "226", text: paragraphText("sd-telluride", 2) }, "2024-06-19T09:20:00Z"),
      folderItem("fi-5", "NOTE", { note: "Ask the client for the lab protocol used on lots 14 to 19." }, "2024-06-20T11:00:00Z"),
      folderItem("fi-6", "QUERY", { text: "tolerance express warranty", query: { q: "tolerance express warranty" } }, "2024-06-28T16:30:00Z"),
    ],
  },
  {
    id: "fld-acceptance",
    name: "Acceptance, revocation and the price",
    visibility: "TEAM",
    createdBy: "Ruth Calloway",
    createdAt: "2024-06-19T10:00:00Z",
    updatedAt: "2024-06-27T13:10:00Z",
    items: [
      folderItem("fi-7", "AUTHORITY", { authorityId: "sd-voss", note: "Price owed less warranty damages." }, "2024-06-19T10:02:00Z"),
      folderItem("fi-8", "PASSAGE", { authorityId: "sd-voss", paragraph: 2, page: "381", text: paragraphText("sd-voss", 2) }, "2024-06-19T10:06:00Z", ),
      folderItem("fi-9", "AUTHORITY", { authorityId: "sd-halvorsen" }, "2024-06-20T08:40:00Z"),
      folderItem("fi-10", "PASSAGE", { authorityId: "sd-halvorsen", paragraph: 1, page: "117", text: paragraphText("sd-halvorsen", 1) }, "2024-06-20T08:44:00Z"),
      folderItem("fi-11", "AUTHORITY", { authorityId: "sd-pinecrest" }, "2024-06-27T13:10:00Z"),
    ],
  },
  {
    id: "fld-installments",
    name: "Installment contracts",
    visibility: "ATTORNEYS",
    createdBy: sampleMe.name,
    createdAt: "2024-06-21T15:00:00Z",
    updatedAt: "2024-06-26T09:00:00Z",
    items: [
      folderItem("fi-12", "AUTHORITY", { authorityId: "sd-silverton" }, "2024-06-21T15:01:00Z"),
      folderItem("fi-13", "AUTHORITY", { authorityId: "sd-brennan", note: "Cancelling after one lot is repudiation." }, "2024-06-21T15:04:00Z"),
      folderItem("fi-14", "PASSAGE", { authorityId: "sd-brennan", paragraph: 2, page: "823", text: paragraphText("sd-brennan", 2) }, "2024-06-26T09:00:00Z"),
    ],
  },
  {
    id: "fld-notice",
    name: "Notice of breach",
    visibility: "PRIVATE",
    createdBy: sampleMe.name,
    createdAt: "2024-06-24T12:00:00Z",
    updatedAt: "2024-06-25T17:45:00Z",
    items: [
      folderItem("fi-15", "AUTHORITY", { authorityId: "sd-corliss" }, "2024-06-24T12:01:00Z"),
      folderItem("fi-16", "AUTHORITY", { authorityId: "sd-idlewild", note: "E-mails to the account manager count." }, "2024-06-24T12:06:00Z"),
      folderItem("fi-17", "NOTE", { note: "Castellan's first complaint e-mail is dated before the tolerance report; check the thread." }, "2024-06-25T17:45:00Z"),
    ],
  },
];

let nextId = 100;
const newId = (prefix: string) => `${prefix}-${nextId++}`;
const now = () => new Date().toISOString();

const folderSummary = ({ items, ...folder }: StoredFolder): AuthorityFolder => ({ ...folder, itemCount: items.length });

function findFolder(folderId: string): StoredFolder {
  const folder = folders.find((f) => f.id === folderId);
  if (!folder) throw folderGone();
  return folder;
}

export const sampleFolders = (matterId: string): AuthorityFolderList => {
  const items = isSampleCase(matterId) ? folders.map(folderSummary) : [];
  return { items, total: items.length };
};

export function sampleFolder(matterId: string, folderId: string): AuthorityFolderDetail | null {
  if (!isSampleCase(matterId)) return null;
  const folder = folders.find((f) => f.id === folderId);
  return folder ? { ...folderSummary(folder), items: folder.items } : null;
}

export function sampleCreateFolder(create: FolderCreate): AuthorityFolder {
  const folder: StoredFolder = { id: newId("fld"), name: create.name.trim(), visibility: create.visibility ?? "TEAM", createdBy: sampleMe.name, createdAt: now(), updatedAt: now(), items: [] };
  folders = [...folders, folder];
  return folderSummary(folder);
}

export function sampleUpdateFolder(folderId: string, change: FolderUpdate): AuthorityFolder {
  const folder = findFolder(folderId);
  if (change.name !== undefined) folder.name = change.name.trim();
  if (change.visibility !== undefined) folder.visibility = change.visibility;
  folder.updatedAt = now();
  return folderSummary(folder);
}

export function sampleDeleteFolder(folderId: string): null {
  findFolder(folderId);
  folders = folders.filter((f) => f.id !== folderId);
  return null;
}

/** Adds an item; a case already saved as a case in the folder answers with that item, marked `existing`. */
export function sampleAddFolderItem(folderId: string, create: FolderItemCreate): FolderItemCreated {
  const folder = findFolder(folderId);
  const isCase = create.authorityId && create.text == null && create.kind === undefined;
  if (isCase) {
    const existing = folder.items.find((i) => i.kind === "AUTHORITY" && i.authorityId === create.authorityId);
    if (existing) return { ...existing, existing: true };
  }
  if (!create.authorityId && create.kind === undefined && !create.note?.trim()) throw refuse(422, "invalid", "Write the note first.");
  const kind: FolderItem["kind"] = create.kind === "QUERY" ? "QUERY" : create.authorityId ? (create.text ? "PASSAGE" : "AUTHORITY") : "NOTE";
  const item = folderItem(
    newId("fi"),
    kind,
    { authorityId: create.authorityId ?? null, paragraph: create.paragraph ?? null, page: create.page ?? null, text: create.text ?? null, note: create.note ?? null, query: create.query ?? null },
    now(),
  );
  folder.items = [...folder.items, item];
  folder.updatedAt = item.createdAt;
  return item;
}

export function sampleRemoveFolderItem(folderId: string, itemId: string): null {
  const folder = findFolder(folderId);
  if (!folder.items.some((i) => i.id === itemId)) throw itemGone();
  folder.items = folder.items.filter((i) => i.id !== itemId);
  return null;
}

// Propositions and their links.

const supportingRelations = new Set(["SUPPORTS", "PROVIDES_RULE", "DEFINES_STANDARD"]);

/** No supporting link needs authority; a supporting link with a contrary one contests; else supported. */
export function standingOfLinks(links: readonly Pick<PropositionLink, "relation">[]): PropositionStanding {
  if (!links.some((l) => supportingRelations.has(l.relation))) return "NEEDS_AUTHORITY";
  return links.some((l) => l.relation === "CONTRADICTS") ? "CONTESTED" : "SUPPORTED";
}

interface StoredProposition {
  id: string;
  text: string;
  issue: string | null;
  place: string | null;
  links: PropositionLink[];
}

const link = (id: string, authorityId: string, relation: PropositionLink["relation"], pinCite: string | null = null): PropositionLink => {
  const d = decisionById.get(authorityId)!;
  return { id, authorityId, title: d.title, citation: citationOf(d), relation, pinCite, weight: courtOf(d).label, aiSuggested: false, verified: true, sample: true };
};

let propositions: StoredProposition[] = [
  {
    id: "prop-1",
    text: "Tolerances stated in the purchase orders are express warranties that every lot would meet them.",
    issue: "Warranty",
    place: "Counterclaim, count I",
    links: [link("pl-1", "sd-aldergrove", "SUPPORTS", "1048"), link("pl-2", "sd-telluride", "PROVIDES_RULE", "231")],
  },
  {
    id: "prop-2",
    text: "Castellan accepted the delivered lots by using them in production and owes the invoiced price.",
    issue: "Acceptance",
    place: "Complaint, count I",
    links: [link("pl-3", "sd-voss", "SUPPORTS", "381"), link("pl-4", "sd-halvorsen", "CONTRADICTS", "117")],
  },
  {
    id: "prop-3",
    text: "One out-of-tolerance lot did not entitle Castellan to cancel the three-year supply agreement.",
    issue: "Installments",
    place: "Complaint, count II",
    links: [link("pl-5", "sd-silverton", "PROVIDES_RULE"), link("pl-6", "sd-brennan", "SUPPORTS", "823")],
  },
  {
    id: "prop-4",
    text: "Castellan's e-mails to Meridian's account manager gave notice of breach in time.",
    issue: "Notice",
    place: "Counterclaim, count I",
    links: [link("pl-7", "sd-corliss", "DEFINES_STANDARD", "504"), link("pl-8", "sd-idlewild", "SUPPORTS"), link("pl-9", "sd-marrow", "BACKGROUND")],
  },
  {
    id: "prop-5",
    text: "Meridian's offer to replace the lot was a timely cure that Castellan had to accept.",
    issue: "Cure",
    place: "Reply to counterclaim",
    links: [link("pl-10", "sd-pinecrest", "DISTINGUISHES", "1193")],
  },
  {
    id: "prop-6",
    text: "Castellan cannot recover lost profits on contracts it only hoped to win.",
    issue: "Damages",
    place: "Counterclaim, damages",
    links: [link("pl-11", "sd-eastlake", "SUPPORTS", "641")],
  },
  {
    id: "prop-7",
    text: "Castellan's own laboratory results may be challenged for the protocol it used.",
    issue: "Evidence",
    place: null,
    links: [],
  },
];

const propositionOf = (p: StoredProposition): Proposition => ({ ...p, standing: standingOfLinks(p.links), source: null });

function findProposition(id: string): StoredProposition {
  const found = propositions.find((p) => p.id === id);
  if (!found) throw propositionGone();
  return found;
}

export const samplePropositions = (matterId: string): PropositionList => {
  const items = isSampleCase(matterId) ? propositions.map(propositionOf) : [];
  return { items, total: items.length };
};

export function sampleCreateProposition(create: PropositionCreate): Proposition {
  const made: StoredProposition = { id: newId("prop"), text: create.text.trim(), issue: create.issue?.trim() || null, place: null, links: [] };
  propositions = [...propositions, made];
  return propositionOf(made);
}

export function sampleUpdateProposition(id: string, change: PropositionUpdate): Proposition {
  const found = findProposition(id);
  if (change.text !== undefined) found.text = change.text.trim();
  if (change.issue !== undefined) found.issue = change.issue?.trim() || null;
  return propositionOf(found);
}

export function sampleDeleteProposition(id: string): null {
  findProposition(id);
  propositions = propositions.filter((p) => p.id !== id);
  return null;
}

export function sampleLinkAuthority(id: string, create: PropositionLinkCreate): PropositionLink {
  const found = findProposition(id);
  if (found.links.some((l) => l.authorityId === create.authorityId)) throw refuse(409, "conflict", "That authority is already linked to this proposition.");
  if (!decisionById.has(create.authorityId)) throw refuse(404, "not_found", "That authority is not part of this matter.");
  const made = link(newId("pl"), create.authorityId, create.relation, create.pinCite ?? null);
  found.links = [...found.links, made];
  return made;
}

export function sampleUpdateLink(id: string, linkId: string, change: PropositionLinkUpdate): PropositionLink {
  const found = findProposition(id);
  const target = found.links.find((l) => l.id === linkId);
  if (!target) throw linkGone();
  if (change.relation !== undefined) target.relation = change.relation;
  if (change.pinCite !== undefined) target.pinCite = change.pinCite;
  return target;
}

export function sampleUnlink(id: string, linkId: string): null {
  const found = findProposition(id);
  if (!found.links.some((l) => l.id === linkId)) throw linkGone();
  found.links = found.links.filter((l) => l.id !== linkId);
  return null;
}

// One authority in full, and the map.

const lineOf = (d: SampleDecision) => [`${d.volume} ${d.reporter} ${d.page}`, courtOf(d).abbreviation, String(year(d))].join(" · ");
const refOf = (d: SampleDecision) => ({ id: d.id, title: d.title, line: lineOf(d) });

export function sampleAuthority(matterId: string, id: string): AuthorityDetail | null {
  const d = isSampleCase(matterId) ? decisionById.get(id) : undefined;
  if (!d) return null;
  const citing = sampleDecisions.filter((other) => other.cites.includes(d.id));
  return {
    ...authorityOf(d),
    fullTitle: d.fullTitle,
    docketNumber: d.docket,
    judges: d.judges,
    disposition: d.disposition,
    syllabus: d.syllabus,
    citations: [{ volume: d.volume, reporter: d.reporter, page: d.page }],
    opinions: d.opinions.map((o, i) => ({ id: `${d.id}-op${i + 1}`, kind: o.kind, author: o.author, perCuriam: o.perCuriam ?? false, paragraphs: o.paragraphs })),
    citing: citing.map(refOf),
    citingTotal: citing.length,
    cites: d.cites.map((c) => refOf(decisionById.get(c)!)),
    parentheticals: [],
    treatment: propositions.flatMap((p) => p.links.filter((l) => l.authorityId === d.id).map((l) => ({ propositionId: p.id, proposition: p.text, relation: l.relation, pinCite: l.pinCite }))),
    saved: folders.flatMap((f) => f.items.filter((i) => i.authorityId === d.id).map((i) => ({ itemId: i.id, folderId: f.id, folderName: f.name, kind: i.kind, page: i.page }))),
    usedIn: [],
    dataAsOf,
    headnotes: d.headnotes,
    keyPassages: d.keyPassages,
  };
}

export function sampleAuthorityMap(matterId: string): AuthorityMap {
  if (!isSampleCase(matterId)) return { nodes: [], edges: [] };
  return {
    nodes: sampleDecisions.map((d) => ({ id: d.id, title: d.shortTitle, court: courtOf(d).abbreviation, year: year(d), weight: courtOf(d).weight, sample: true })),
    edges: sampleDecisions.flatMap((d) => d.cites.map((to) => ({ from: d.id, to }))),
  };
}
