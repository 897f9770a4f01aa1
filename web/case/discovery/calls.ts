import type { ItemList, LinkRef, OkAnswer } from "../../api/common";
import type { CountList, FactPage, GapCreate, GapUpdate } from "../../api/claims";
import type {
  DiscoveryGap,
  DiscoveryGapList,
  DiscoveryRequest,
  DiscoveryRequestCreate,
  DiscoveryRequestDetail,
  DiscoveryRequestList,
  DiscoveryRequestUpdate,
  RequestItemUpdate,
  RequestItemsAdd,
  RequestItemsAdded,
} from "../../api/discovery";
import type { WorkStatus } from "../../api/enums";
import { backendKind } from "../../shell/backendChoice";
import { apiGet, apiWrite, matterPath } from "../../shell/request";
import type { CountOption, GapRow, RequestSet, RequestSetDetail } from "./model";
import { digitsOf, numberOfDigits } from "./shared";
import { discoveryTexts } from "./texts";

// Every gaps and requests read and write: the service path, method and
// body, the sample builder that answers in sample mode, and the view record
// made of the answer.

const sample = () => import("../../api/sample/discovery");
const gapSample = () => import("../../api/sample/discovery-gaps");
const at = encodeURIComponent;

/** A gap row as an answer may carry it: the sample adds the paragraph and evidence the service leaves out. */
type GapAnswer = DiscoveryGap & Partial<Pick<GapRow, "paragraph" | "evidence">>;

export const gapRow = (g: GapAnswer): GapRow => ({
  id: g.id,
  kind: g.kind,
  title: g.title,
  description: g.description,
  suggestedAction: g.suggestedAction,
  severity: g.severity,
  status: g.status,
  aiGenerated: g.aiGenerated,
  count: g.count ? { id: g.count.id, label: g.count.label.replaceAll(" — ", " · ") } : null,
  element: g.element,
  fact: g.fact,
  person: g.person,
  paragraph: g.paragraph ?? null,
  evidence: g.evidence ?? [],
  assignee: g.assignee,
  createdAt: g.createdAt,
});

/** Lists joined in order, each id once where it first came. */
export function firstSeen<T extends { id: string }>(lists: readonly (readonly T[])[]): T[] {
  const seen = new Set<string>();
  return lists.flat().filter((item) => !seen.has(item.id) && Boolean(seen.add(item.id)));
}

/** The open register, then the resolved and closed gaps (which the open list leaves out). */
async function gaps(matterId: string): Promise<ItemList<GapRow>> {
  const read = (status?: WorkStatus) =>
    apiGet<DiscoveryGapList>(matterPath(matterId, status ? `/gaps?status=${status}` : "/gaps"), async () => (await sample()).sampleDiscoveryGaps(matterId, status));
  const lists = await Promise.all([read(), read("RESOLVED"), read("WONT_FIX")]);
  const items = firstSeen(lists.map((l) => l.items)).map(gapRow);
  return { items, total: items.length };
}

const setRow = (r: DiscoveryRequest & { production?: LinkRef | null }): RequestSet => ({
  id: r.id,
  direction: r.direction,
  kind: r.kind,
  title: r.title,
  otherParty: r.otherParty,
  servedAt: r.servedAt,
  servedBy: r.servedBy,
  dueAt: r.dueAt,
  respondedAt: r.respondedAt,
  status: r.status,
  itemCount: r.itemCount,
  answeredCount: r.answeredCount,
  objectedCount: r.objectedCount,
  production: r.production ?? null,
});

const setDetail = (r: DiscoveryRequestDetail & { production?: LinkRef | null }): RequestSetDetail => ({
  ...setRow(r),
  notes: r.notes,
  items: r.items.map((i) => ({ ...i })),
});

async function requests(matterId: string): Promise<ItemList<RequestSet>> {
  const list = await apiGet<DiscoveryRequestList>(matterPath(matterId, "/requests"), async () => (await sample()).sampleRequestList(matterId));
  return { items: list.items.map(setRow), total: list.total };
}

async function request(matterId: string, id: string): Promise<RequestSetDetail> {
  return setDetail(await apiGet<DiscoveryRequestDetail>(matterPath(matterId, `/requests/${at(id)}`), async () => (await sample()).sampleRequestDetail(matterId, id)));
}

/** The counts a picker offers: live "Count {n} · {title}"; the sample labels its counts with Roman numerals. */
async function counts(matterId: string): Promise<CountOption[]> {
  const list = await apiGet<CountList | ItemList<CountOption>>(matterPath(matterId, "/counts"), async () => ({ items: (await gapSample()).sampleCountOptions(), total: 3 }));
  return list.items.map((c) => ("number" in c ? { id: String(c.number), label: `Count ${c.number} · ${c.title}` } : c));
}

/** The number a count option stands for: live, the first run of digits in its label (else its id); sample, its id. */
export function countNumberOf(option: CountOption, live = backendKind() === "live"): number | null {
  const digits = live ? /\d+/.exec(option.label)?.[0] : undefined;
  return numberOfDigits(digits ?? option.id);
}

/** The number of a fact reference: the digits of its label ("" when it has none). */
export const factNumberOf = (fact: LinkRef | null): string => (fact ? digitsOf(fact.label) : "");

/**
 * The fact a number names. Live, it asks the fact search and takes the fact
 * whose code has exactly that number; in the sample, it must be one of the
 * sample's facts. A number without digits names no fact.
 */
export async function resolveFactNumber(matterId: string, number: string): Promise<LinkRef> {
  const n = numberOfDigits(number);
  const unknown = { status: 422, code: "unknown_fact", message: discoveryTexts.unknownFact(digitsOf(number) || number.trim()) };
  if (n === null) throw unknown;
  if (backendKind() !== "live") {
    if (!(await import("../../api/sample/claims-records")).sampleFactRecords().some((f) => f.n === n)) throw unknown;
    return { id: `f${n}`, label: `Fact ${n}` };
  }
  const page = await apiGet<FactPage>(matterPath(matterId, `/facts?q=${n}&limit=100`), () => null);
  const fact = page.items.find((f) => numberOfDigits(f.code) === n);
  if (!fact) throw unknown;
  return { id: fact.id, label: fact.code };
}

export const discoveryReads = { gaps, requests, request, counts };

// Writes.

/** The body of a gap's fields: the count as its number, the fact as its id. */
export function gapBody(fields: GapChanges): GapUpdate {
  const body: GapUpdate = {};
  for (const key of ["status", "kind", "title", "description", "suggestedAction", "severity"] as const) {
    if (key in fields) (body as Record<string, unknown>)[key] = (fields as Record<string, unknown>)[key];
  }
  if ("count" in fields) body.countNumber = fields.count ? countNumberOf(fields.count) : null;
  if ("fact" in fields) body.factId = fields.fact ? fields.fact.id : null;
  return body;
}

/** Any of a gap's own fields. */
export type GapChanges = Partial<Omit<GapRow, "id">>;

export const gapWrites = {
  create: async (matterId: string, gap: GapRow): Promise<GapRow> => {
    // A new gap is open: the create body carries no status.
    const { kind, title, description, suggestedAction, severity, countNumber, factId } = gapBody(gap);
    const body: GapCreate = { kind: kind ?? gap.kind, title: title ?? gap.title, description: description ?? gap.description, suggestedAction, severity, countNumber, factId };
    return gapRow(await apiWrite<GapAnswer>("POST", matterPath(matterId, "/gaps"), body, async () => (await sample()).sampleCreateGap(matterId, { ...gap, resolvedAt: null, ...sampleRefs(gap) })));
  },
  edit: (matterId: string, id: string, fields: GapChanges): Promise<OkAnswer> =>
    apiWrite("PATCH", matterPath(matterId, `/gaps/${at(id)}`), gapBody(fields), async () => (await sample()).sampleEditGap(matterId, id, { ...fields, ...editedRefs(fields) })),
  remove: (matterId: string, id: string): Promise<OkAnswer> =>
    apiWrite("DELETE", matterPath(matterId, `/gaps/${at(id)}`), {}, async () => (await sample()).sampleRemoveGap(matterId, id)),
};

/** The claims members of a sample gap, kept in step with the references it names. */
const sampleRefs = (gap: GapRow) => ({
  countNumber: gap.count ? countNumberOf(gap.count, false) : null,
  elementId: null,
  factId: gap.fact?.id ?? null,
  personId: gap.person?.id ?? null,
});

/** The claims members an edit of a sample gap changes: those of the references it gives anew. */
const editedRefs = (fields: GapChanges) => ({
  ...("count" in fields && { countNumber: fields.count ? countNumberOf(fields.count, false) : null }),
  ...("fact" in fields && { factId: fields.fact?.id ?? null }),
});

export const requestWrites = {
  create: async (matterId: string, id: string, body: DiscoveryRequestCreate): Promise<RequestSetDetail> =>
    setDetail(await apiWrite<DiscoveryRequestDetail>("POST", matterPath(matterId, "/requests"), body, async () => (await sample()).sampleCreateRequest(matterId, id, body))),
  remove: (matterId: string, id: string): Promise<OkAnswer> =>
    apiWrite("DELETE", matterPath(matterId, `/requests/${at(id)}`), {}, async () => (await sample()).sampleDeleteRequest(matterId, id)),
  edit: (matterId: string, id: string, body: DiscoveryRequestUpdate): Promise<unknown> =>
    apiWrite("PATCH", matterPath(matterId, `/requests/${at(id)}`), body, async () => (await sample()).sampleEditRequest(matterId, id, body)),
  /** Adds requests under the ids given for the sample; the answer's items carry the ids and numbers that count. */
  addItems: async (matterId: string, id: string, items: { id: string; text: string }[]): Promise<RequestItemsAdded> => {
    const body: RequestItemsAdd = { items: items.map((i) => ({ text: i.text })) };
    const answer = await apiWrite<RequestItemsAdded>("POST", matterPath(matterId, `/requests/${at(id)}/items`), body, async () => (await sample()).sampleAddRequestItems(matterId, id, items));
    return { items: answer.items.map((i) => ({ id: i.id, number: i.number, text: i.text })) };
  },
  removeItem: (matterId: string, id: string, itemId: string): Promise<OkAnswer> =>
    apiWrite("DELETE", matterPath(matterId, `/requests/${at(id)}/items/${at(itemId)}`), {}, async () => (await sample()).sampleDeleteRequestItem(matterId, id, itemId)),
  editItem: (matterId: string, id: string, itemId: string, body: RequestItemUpdate): Promise<OkAnswer> =>
    apiWrite("PATCH", matterPath(matterId, `/requests/${at(id)}/items/${at(itemId)}`), body, async () => (await sample()).sampleEditRequestItem(matterId, id, itemId, body)),
};
