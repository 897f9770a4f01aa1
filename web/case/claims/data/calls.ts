import type {
  CountDetail,
  CountList,
  CountUpdate,
  ElementDetail,
  ElementList,
  ElementUpdate,
  EvidenceLink,
  FactCreate,
  FactDetail,
  FactPage,
  FactUpdate,
  Gap,
  PeoplePickList,
  WitnessLink,
} from "../../../api/claims";
import type {
  ContradictionDetail,
  ContradictionList,
  ContradictionUpdate,
  IssueCreate,
  IssueDetail,
  IssueList,
  IssueUpdate,
} from "../../../api/claims-issues";
import type { ItemList } from "../../../api/common";
import type { ContradictionStatus, KnowledgeBasis, LinkRelation, WorkStatus } from "../../../api/enums";
import { backend } from "../../../shell/backend";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";
import * as adapt from "./adapt";
import type {
  ContradictionDetailView,
  ContradictionView,
  CountDetailView,
  CountSummaryView,
  ElementDetailView,
  ElementView,
  EvidencePickRow,
  FactDetailView,
  FactEvidenceLinkView,
  FactSummaryView,
  IssueDetailView,
  IssueView,
  PersonPickRow,
} from "./model";

// Every claims read and write: the service path, method and body, the sample
// builder that answers in sample mode, and the view record made of the answer.

const claimsSample = () => import("../../../api/sample/claims");
const claimWritesSample = () => import("../../../api/sample/claims-writes");

const at = encodeURIComponent;

/** Facts are read 500 at a time, and at most this many are held. */
export const factPageSize = 500;
export const factCap = 20_000;

export async function readFacts(matterId: string): Promise<ItemList<FactSummaryView>> {
  const items: FactSummaryView[] = [];
  let cursor: string | null = null;
  let total: number;
  do {
    const query = new URLSearchParams({ limit: String(factPageSize) });
    if (cursor !== null) query.set("cursor", cursor);
    const page: FactPage = await apiGet<FactPage>(matterPath(matterId, `/facts?${query.toString()}`), async () => (await claimsSample()).sampleFactList(matterId));
    items.push(...page.items.map(adapt.factSummary));
    total = page.total;
    cursor = page.nextCursor;
  } while (cursor !== null && items.length < factCap);
  return { items, total };
}

/** The open list, then the resolved and closed ones (which the open list may leave out); each issue once, where it first came. */
export async function readIssues(matterId: string): Promise<ItemList<IssueView>> {
  const read = (status?: WorkStatus) =>
    apiGet<IssueList>(matterPath(matterId, status ? `/issues?status=${status}` : "/issues"), async () => (await claimsSample()).sampleIssueList(matterId, status));
  const lists = await Promise.all([read(), read("RESOLVED"), read("WONT_FIX")]);
  const items = adapt.mergeById(lists.map((l) => l.items)).map(adapt.issue);
  return { items, total: items.length };
}

export const claimsReads = {
  counts: async (matterId: string): Promise<ItemList<CountSummaryView>> =>
    adapt.listOf(await apiGet<CountList>(matterPath(matterId, "/counts"), async () => (await claimsSample()).sampleCountList(matterId)), adapt.countSummary),

  count: async (matterId: string, number: string): Promise<CountDetailView> =>
    adapt.countDetail(await apiGet<CountDetail>(matterPath(matterId, `/counts/${at(number)}`), async () => (await claimsSample()).sampleCountDetail(matterId, Number(number)))),

  elements: async (matterId: string): Promise<ItemList<ElementView>> =>
    adapt.listOf(await apiGet<ElementList>(matterPath(matterId, "/elements"), async () => (await claimsSample()).sampleElementList(matterId)), adapt.element),

  facts: readFacts,

  fact: async (matterId: string, id: string): Promise<FactDetailView> =>
    adapt.factDetail(await apiGet<FactDetail>(matterPath(matterId, `/facts/${at(id)}`), async () => (await claimsSample()).sampleFactDetail(matterId, id))),

  issues: readIssues,

  issue: async (matterId: string, id: string): Promise<IssueDetailView> =>
    adapt.issueDetail(await apiGet<IssueDetail>(matterPath(matterId, `/issues/${at(id)}`), async () => (await claimsSample()).sampleIssueDetail(matterId, id))),

  contradictions: async (matterId: string, status?: ContradictionStatus): Promise<ItemList<ContradictionView>> =>
    adapt.listOf(
      await apiGet<ContradictionList>(matterPath(matterId, status ? `/contradictions?status=${status}` : "/contradictions"), async () =>
        (await claimsSample()).sampleContradictionList(matterId, status),
      ),
      adapt.contradiction,
    ),

  contradiction: async (matterId: string, id: string): Promise<ContradictionDetailView> =>
    adapt.contradictionDetail(
      await apiGet<ContradictionDetail>(matterPath(matterId, `/contradictions/${at(id)}`), async () => (await claimsSample()).sampleContradictionDetail(matterId, id)),
    ),

  /** The matter's evidence list, the same rows the evidence section shows. */
  evidencePick: async (matterId: string): Promise<EvidencePickRow[]> =>
    (await backend().evidence(matterId, {})).items.map((r) => ({ id: r.id, code: r.code, title: r.title, custodian: r.custodian ?? null, date: r.dateCreated ?? null })),

  peoplePick: async (matterId: string): Promise<PersonPickRow[]> =>
    (await apiGet<PeoplePickList>(matterPath(matterId, "/people"), async () => (await claimsSample()).samplePeoplePicks(matterId))).items.map((p) => ({
      id: p.id,
      fullName: p.fullName,
      role: p.role ?? null,
    })),
};

/** What a new evidence link needs: the body's members, and the document's code, title and date for the view and the sample index. */
export interface EvidenceLinkInput {
  evidenceId: string;
  code: string;
  title: string;
  date: string | null;
  relation: LinkRelation;
  pinCite: string | null;
  /** Only when a link is made again by undo and had a note. */
  note?: string | null;
}

export interface WitnessLinkInput {
  personId: string;
  name: string;
  relation: LinkRelation;
  basis: KnowledgeBasis;
}

export const claimsWrites = {
  createFact: async (matterId: string, body: FactCreate): Promise<FactDetailView> =>
    adapt.factDetail(await apiWrite<FactDetail>("POST", matterPath(matterId, "/facts"), body, async () => (await claimWritesSample()).sampleCreateFact(matterId, body))),

  updateFact: async (matterId: string, id: string, body: FactUpdate): Promise<FactDetailView> =>
    adapt.factDetail(await apiWrite<FactDetail>("PATCH", matterPath(matterId, `/facts/${at(id)}`), body, async () => (await claimWritesSample()).sampleUpdateFact(matterId, id, body))),

  deleteFact: (matterId: string, id: string): Promise<unknown> =>
    apiWrite("DELETE", matterPath(matterId, `/facts/${at(id)}`), {}, async () => (await claimWritesSample()).sampleDeleteFact(matterId, id)),

  linkEvidence: async (matterId: string, factId: string, link: EvidenceLinkInput): Promise<FactEvidenceLinkView> => {
    const body = { evidenceId: link.evidenceId, relation: link.relation, pinCite: link.pinCite, ...(link.note ? { note: link.note } : {}) };
    const answer = await apiWrite<EvidenceLink>("POST", matterPath(matterId, `/facts/${at(factId)}/evidence`), body, async () =>
      (await claimWritesSample()).sampleLinkEvidence(matterId, factId, link),
    );
    return adapt.evidenceLink(answer, link.title);
  },

  unlinkEvidence: (matterId: string, factId: string, linkId: string): Promise<unknown> =>
    apiWrite("DELETE", matterPath(matterId, `/facts/${at(factId)}/evidence/${at(linkId)}`), {}, async () => (await claimWritesSample()).sampleUnlinkEvidence(matterId, factId, linkId)),

  linkWitness: async (matterId: string, factId: string, link: WitnessLinkInput): Promise<{ id: string }> => {
    const body = { personId: link.personId, relation: link.relation, basis: link.basis };
    const answer = await apiWrite<WitnessLink>("POST", matterPath(matterId, `/facts/${at(factId)}/witnesses`), body, async () =>
      (await claimWritesSample()).sampleLinkWitness(matterId, factId, link),
    );
    return { id: answer.linkId };
  },

  unlinkWitness: (matterId: string, factId: string, linkId: string): Promise<unknown> =>
    apiWrite("DELETE", matterPath(matterId, `/facts/${at(factId)}/witnesses/${at(linkId)}`), {}, async () => (await claimWritesSample()).sampleUnlinkWitness(matterId, factId, linkId)),

  updateCount: async (matterId: string, number: number, body: CountUpdate): Promise<CountDetailView> =>
    adapt.countDetail(
      await apiWrite<CountDetail>("PATCH", matterPath(matterId, `/counts/${number}`), body, async () => (await claimWritesSample()).sampleUpdateCount(matterId, number, body)),
    ),

  updateElement: async (matterId: string, id: string, body: ElementUpdate): Promise<ElementDetailView> =>
    adapt.elementDetail(
      await apiWrite<ElementDetail>("PATCH", matterPath(matterId, `/elements/${at(id)}`), body, async () => (await claimWritesSample()).sampleUpdateElement(matterId, id, body)),
    ),

  updateGap: (matterId: string, id: string, status: WorkStatus): Promise<Gap> =>
    apiWrite<Gap>("PATCH", matterPath(matterId, `/gaps/${at(id)}`), { status }, async () => (await claimWritesSample()).sampleUpdateGap(matterId, id, { status })),

  raiseIssue: async (matterId: string, body: IssueCreate): Promise<IssueDetailView> =>
    adapt.issueDetail(await apiWrite<IssueDetail>("POST", matterPath(matterId, "/issues"), body, async () => (await claimWritesSample()).sampleRaiseIssue(matterId, body))),

  deleteIssue: (matterId: string, id: string): Promise<unknown> =>
    apiWrite("DELETE", matterPath(matterId, `/issues/${at(id)}`), {}, async () => (await claimWritesSample()).sampleDeleteIssue(matterId, id)),

  updateIssue: async (matterId: string, id: string, body: IssueUpdate): Promise<IssueDetailView> =>
    adapt.issueDetail(await apiWrite<IssueDetail>("PATCH", matterPath(matterId, `/issues/${at(id)}`), body, async () => (await claimWritesSample()).sampleUpdateIssue(matterId, id, body))),

  decideContradiction: async (matterId: string, id: string, body: ContradictionUpdate): Promise<ContradictionDetailView> =>
    adapt.contradictionDetail(
      await apiWrite<ContradictionDetail>("PATCH", matterPath(matterId, `/contradictions/${at(id)}`), body, async () =>
        (await claimWritesSample()).sampleDecideContradiction(matterId, id, body),
      ),
    ),
};
