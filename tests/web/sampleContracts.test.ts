// @vitest-environment jsdom
import { beforeAll, describe, expect, test } from "vitest";
import type { z } from "zod";
import { AccountSchema } from "../../web/api/account";
import { AgentJobSchema, SuggestionPageSchema } from "../../web/api/assistant";
import {
  AuthorityDetailSchema,
  AuthorityFolderDetailSchema,
  AuthorityFolderListSchema,
  AuthorityListSchema,
  AuthorityMapSchema,
  AuthoritySearchAnswerSchema,
  PropositionListSchema,
} from "../../web/api/authority";
import { CaseGraphSchema } from "../../web/api/chronology-graph";
import { SampleDamageSchema } from "../../web/api/chronology-damages";
import { SampleTransactionSchema, TimelineListSchema } from "../../web/api/chronology";
import { ContradictionDetailSchema, ContradictionListSchema, IssueDetailSchema, IssueListSchema } from "../../web/api/claims-issues";
import {
  CountDetailSchema,
  CountListSchema,
  ElementDetailSchema,
  ElementListSchema,
  FactDetailSchema,
  FactPageSchema,
  GapSchema,
  PeoplePickListSchema,
} from "../../web/api/claims";
import {
  DiscoveryGapListSchema,
  DiscoveryRequestDetailSchema,
  DiscoveryRequestListSchema,
  ProductionDetailSchema,
  ProductionListSchema,
} from "../../web/api/discovery";
import { ItemListSchema } from "../../web/api/common";
import { EvidenceDetailSchema, EvidencePageSchema } from "../../web/api/evidence";
import { AiUsageSchema, FirmChoiceListSchema, FirmDetailsSchema, FirmPeopleListSchema, IntegrationListSchema, ScreenListSchema, SeatBillingSchema } from "../../web/api/firm";
import { FilesSettingsSchema, MatterDetailSchema, MatterListSchema } from "../../web/api/matters";
import {
  composerDocumentListSchema,
  composerDocumentSchema,
  documentReviewSchema,
  exhibitListSchema,
  formatListSchema,
  versionCompareSchema,
  versionListSchema,
} from "../../web/api/composer";
import { DashboardSchema } from "../../web/api/overview";
import { AffidavitDetailSchema, AffidavitListSchema, PeopleListSchema, PersonDetailSchema } from "../../web/api/people";
import { FactMatrixSchema, PleadingDetailSchema, PleadingListSchema, ResponseMatrixSchema } from "../../web/api/pleadings";
import { AuditPageSchema, ReportSchema } from "../../web/api/reports";
import { DeviceListSchema, MeSchema } from "../../web/api/session";
import { ExpenseListSchema, RateListSchema, TimeEntryListSchema, TimeEntrySchema, TimeKeeperListSchema, TimerStateSchema } from "../../web/api/time";
import { WitnessDetailSchema, WitnessListSchema } from "../../web/api/witnesses";
import { reportCatalogue } from "../../web/case/reports/catalogue";

// Every read the sample backend answers, held to the schema of the service's
// answer, for the full sample case and for a matter without records (whose
// lists are empty). One row per call family: the schema and the builder.

const full = "meridian";
const empty = "larkspur";

type Samples = Awaited<ReturnType<typeof loadSamples>>;

const loadSamples = async () => ({
  user: await import("../../web/api/sample/user"),
  matterList: await import("../../web/api/sample/matter-list"),
  matters: await import("../../web/api/sample/matters"),
  evidence: await import("../../web/api/sample/evidence"),
  files: await import("../../web/api/sample/files-settings"),
  dashboard: await import("../../web/api/sample/dashboard"),
  claims: await import("../../web/api/sample/claims"),
  people: await import("../../web/api/sample/people-answers"),
  chronology: await import("../../web/api/sample/chronology"),
  discovery: await import("../../web/api/sample/discovery"),
  productions: await import("../../web/api/sample/discovery-productions"),
  pleadings: await import("../../web/api/sample/pleadings"),
  reports: await import("../../web/api/sample/reports"),
  audit: await import("../../web/api/sample/reports-audit"),
  authority: await import("../../web/api/sample/authority"),
  review: await import("../../web/api/sample/review"),
  assistant: await import("../../web/api/sample/assistant"),
  time: await import("../../web/api/sample/time"),
  settings: await import("../../web/api/sample/settings"),
  firm: await import("../../web/api/sample/firm"),
  composer: await import("../../web/api/sample/composer"),
  composerPanels: await import("../../web/api/sample/composer-panels"),
  composerCompare: await import("../../web/api/sample/composer-compare"),
});

let s: Samples;
beforeAll(async () => {
  s = await loadSamples();
});

/** The first item of a list answer, to read its detail. */
const firstId = (list: { items: readonly { id: string | null }[] }): string => list.items.find((item) => item.id !== null)!.id!;

type Family = [name: string, schema: z.ZodType, answer: (matterId: string) => unknown];

const families: Family[] = [
  ["GET /api/v1/me", MeSchema, () => s.user.sampleMe],
  ["GET /api/v1/firms", FirmChoiceListSchema, () => s.user.sampleFirmChoices()],
  ["GET /api/v1/matters", MatterListSchema, () => ({ matters: s.matterList.sampleMatterList() })],
  ["GET /api/v1/matters/{id}", MatterDetailSchema, (m) => s.matters.sampleMatterDetail(m)],
  ["GET /evidence", EvidencePageSchema, (m) => s.evidence.sampleEvidenceList(m)],
  ["GET /evidence?q=", EvidencePageSchema, (m) => s.evidence.sampleEvidenceList(m, "invoice")],
  ["GET /evidence/{id}", EvidenceDetailSchema, () => s.evidence.sampleEvidenceItem(full, "msc-000101")],
  ["GET /files-settings", FilesSettingsSchema, () => s.files.sampleFilesSettings()],
  ["GET /dashboard", DashboardSchema, (m) => s.dashboard.sampleDashboard(m)],
  ["GET /counts", CountListSchema, (m) => s.claims.sampleCountList(m)],
  ["GET /counts/{n}", CountDetailSchema, () => s.claims.sampleCountDetail(full, 1)],
  ["GET /elements", ElementListSchema, (m) => s.claims.sampleElementList(m)],
  ["GET /elements/{id}", ElementDetailSchema, () => s.claims.sampleElementDetail(full, "c1e1")],
  ["GET /facts", FactPageSchema, (m) => s.claims.sampleFactList(m)],
  ["GET /facts/{id}", FactDetailSchema, () => s.claims.sampleFactDetail(full, "f1")],
  ["GET /gaps/{id} (claims)", GapSchema, () => s.claims.sampleGap(full, "cg-1")],
  ["GET /issues", IssueListSchema, (m) => s.claims.sampleIssueList(m)],
  ["GET /issues/{id}", IssueDetailSchema, () => s.claims.sampleIssueDetail(full, firstId(s.claims.sampleIssueList(full)))],
  ["GET /contradictions", ContradictionListSchema, (m) => s.claims.sampleContradictionList(m)],
  ["GET /contradictions/{id}", ContradictionDetailSchema, () => s.claims.sampleContradictionDetail(full, firstId(s.claims.sampleContradictionList(full)))],
  ["GET /people (picks)", PeoplePickListSchema, (m) => s.claims.samplePeoplePicks(m)],
  ["GET /witnesses", WitnessListSchema, (m) => s.people.sampleWitnessList(m)],
  ["GET /witnesses/{id}", WitnessDetailSchema, () => s.people.sampleWitnessDetail(full, firstId(s.people.sampleWitnessList(full)))],
  ["GET /people", PeopleListSchema, (m) => s.people.samplePeopleList(m)],
  ["GET /people/{id}", PersonDetailSchema, () => s.people.samplePersonDetail(full, firstId(s.people.samplePeopleList(full)))],
  ["GET /affidavits", AffidavitListSchema, (m) => s.people.sampleAffidavitList(m)],
  ["GET /affidavits/{id}", AffidavitDetailSchema, () => s.people.sampleAffidavitDetail(full, firstId(s.people.sampleAffidavitList(full)))],
  ["GET /timeline", TimelineListSchema, (m) => s.chronology.sampleTimelineList(m)],
  // the sample keeps transaction kinds and damages categories of its own, which the service's lists widen
  ["GET /transactions", ItemListSchema(SampleTransactionSchema), (m) => s.chronology.sampleTransactionList(m)],
  ["GET /transactions/{id}", SampleTransactionSchema, () => s.chronology.sampleTransaction(full, firstId(s.chronology.sampleTransactionList(full)))],
  ["GET /damages", ItemListSchema(SampleDamageSchema), (m) => s.chronology.sampleDamageList(m)],
  ["GET /damages/{id}", SampleDamageSchema, () => s.chronology.sampleDamage(full, firstId(s.chronology.sampleDamageList(full)))],
  ["GET /graph", CaseGraphSchema, (m) => s.chronology.sampleCaseGraph(m)],
  ["GET /gaps", DiscoveryGapListSchema, (m) => s.discovery.sampleDiscoveryGaps(m)],
  ["GET /gaps?status=RESOLVED", DiscoveryGapListSchema, (m) => s.discovery.sampleDiscoveryGaps(m, "RESOLVED")],
  ["GET /requests", DiscoveryRequestListSchema, (m) => s.discovery.sampleRequestList(m)],
  ["GET /requests/{id}", DiscoveryRequestDetailSchema, () => s.discovery.sampleRequestDetail(full, firstId(s.discovery.sampleRequestList(full)))],
  ["GET /productions", ProductionListSchema, (m) => s.productions.sampleProductionList(m)],
  ["GET /productions/{id}", ProductionDetailSchema, () => s.productions.sampleProductionDetail(full, firstId(s.productions.sampleProductionList(full)))],
  ["GET /pleadings", PleadingListSchema, (m) => s.pleadings.samplePleadingList(m)],
  ["GET /pleadings/{id}", PleadingDetailSchema, () => s.pleadings.samplePleadingDetail(full, "complaint")],
  ["GET /pleadings/matrix", FactMatrixSchema, (m) => s.pleadings.sampleFactMatrix(m)],
  ["GET /pleadings/responses", ResponseMatrixSchema, (m) => s.pleadings.sampleResponseMatrix(m)],
  ["GET /audit", AuditPageSchema, (m) => s.audit.sampleAuditPage(m, {})],
  ["GET /authority", AuthorityListSchema, (m) => s.authority.sampleAuthorities(m)],
  ["GET /authority/search", AuthoritySearchAnswerSchema, (m) => s.authority.sampleSearch(m, "breach of warranty")],
  ["GET /authority/{id}", AuthorityDetailSchema, () => s.authority.sampleAuthority(full, firstId(s.authority.sampleAuthorities(full)))],
  ["GET /authority/folders", AuthorityFolderListSchema, (m) => s.authority.sampleFolders(m)],
  ["GET /authority/folders/{id}", AuthorityFolderDetailSchema, () => s.authority.sampleFolder(full, firstId(s.authority.sampleFolders(full)))],
  ["GET /authority/propositions", PropositionListSchema, (m) => s.authority.samplePropositions(m)],
  ["GET /authority/map", AuthorityMapSchema, (m) => s.authority.sampleAuthorityMap(m)],
  ["GET /suggestions?status=PENDING", SuggestionPageSchema, (m) => s.review.sampleSuggestionPage(m)],
  ["POST /agents/run", AgentJobSchema, (m) => s.assistant.sampleRunAgent(m, { agent: "TIMELINE", task: "Build the timeline" })],
  ["GET /time/entries", TimeEntryListSchema, (m) => s.time.sampleTimeEntries(m)],
  ["GET /time/entries/{id}", TimeEntrySchema, () => s.time.sampleTimeEntry(full, firstId(s.time.sampleTimeEntries(full)))],
  ["GET /time/people", TimeKeeperListSchema, (m) => s.time.sampleTimeKeepers(m)],
  ["GET /time/timer", TimerStateSchema, () => s.time.sampleTimer()],
  ["GET /time/expenses", ExpenseListSchema, (m) => s.time.sampleExpenses(m)],
  ["GET /time/rates", RateListSchema, (m) => s.time.sampleRates(m)],
  ["GET /api/v1/account", AccountSchema, () => s.settings.sampleAccount()],
  ["GET /api/v1/devices", DeviceListSchema, () => s.settings.sampleDevices()],
  ["GET /api/v1/integrations", IntegrationListSchema, () => s.settings.sampleIntegrations()],
  ["GET /api/v1/firm", FirmDetailsSchema, () => s.firm.sampleFirmDetailsOf()],
  ["GET /api/v1/firm/people", FirmPeopleListSchema, () => s.firm.sampleFirmPeople()],
  ["GET /api/v1/firm/seats", SeatBillingSchema, () => s.firm.sampleSeats()],
  ["GET /screens", ScreenListSchema, (m) => s.firm.sampleScreens(m)],
  ["GET /api/v1/firm/ai-usage", AiUsageSchema, () => s.firm.sampleAiUsage()],
  ["GET /composer", composerDocumentListSchema, (m) => s.composer.sampleComposerList(m)],
  ["GET /composer/formats", formatListSchema, () => s.composer.sampleComposerFormats()],
  ["GET /composer/{id}", composerDocumentSchema, () => s.composer.sampleComposerDocument(full, firstId(s.composer.sampleComposerList(full)))],
  ["GET /composer/{id}/versions", versionListSchema, () => s.composer.sampleComposerVersions(full, firstId(s.composer.sampleComposerList(full)))],
  ["GET /composer/{id}/exhibits", exhibitListSchema, () => s.composerPanels.sampleExhibits(full, firstId(s.composer.sampleComposerList(full)))],
  ["GET /composer/{id}/comments", documentReviewSchema, () => s.composerPanels.sampleComments(full, firstId(s.composer.sampleComposerList(full)))],
  ["GET /composer/{id}/compare", versionCompareSchema, () => s.composerCompare.sampleComparison(full, "doc-motion-compel", "v-motion-1", "current")],
];

/** The families whose answers are lists of the matter's records: empty for a matter without the sample case. */
const listOf = (answer: unknown): unknown[] | null => {
  if (typeof answer !== "object" || answer === null) return null;
  const items = (answer as { items?: unknown }).items;
  return Array.isArray(items) ? items : null;
};

describe("every sample answer passes the service's schema", () => {
  test.each(families)("%s", (_name, schema, answer) => {
    const answer_ = answer(full);
    expect(answer_).not.toBeNull();
    const parsed = schema.safeParse(answer_);
    expect(parsed.error?.issues ?? []).toEqual([]);
  });

  test.each(reportCatalogue.map((entry) => [entry.slug, entry] as const))("GET /reports/%s", (slug, entry) => {
    const report = s.reports.sampleReport(full, entry);
    expect(report === null).toBe(!s.reports.hasSampleReport(slug));
    if (report) expect(ReportSchema.safeParse(report).error?.issues ?? []).toEqual([]);
  });
});

describe("a matter without the sample case", () => {
  const matterLists = families.filter(([name, , answer]) => name.startsWith("GET /") && !name.startsWith("GET /api/v1/") && answer.length > 0);

  test.each(matterLists)("%s answers an empty list, still in the schema", (_name, schema, answer) => {
    const answer_ = answer(empty);
    expect(schema.safeParse(answer_).error?.issues ?? []).toEqual([]);
    const items = listOf(answer_);
    if (items) expect(items).toEqual([]);
  });

  test.each([
    ["evidence", () => s.evidence.sampleEvidenceItem(empty, "msc-000101")],
    ["count", () => s.claims.sampleCountDetail(empty, 1)],
    ["fact", () => s.claims.sampleFactDetail(empty, "f1")],
    ["witness", () => s.people.sampleWitnessDetail(empty, "w-okafor")],
    ["pleading", () => s.pleadings.samplePleadingDetail(empty, "complaint")],
    ["production", () => s.productions.sampleProductionDetail(empty, "prod-1")],
    ["report", () => s.reports.sampleReport(empty, reportCatalogue.find((r) => s.reports.hasSampleReport(r.slug))!)],
  ])("its %s detail is not found", (_kind, read) => {
    expect(read()).toBeNull();
  });
});
