// Every enumeration of the service's contract that the client names: each a
// tuple of its values (for schemas, pickers and label tables) and the union
// type of those values. Sections add theirs here.

export const userRoles = [
  "WITNESS",
  "CLIENT",
  "PARALEGAL",
  "EXPERT",
  "ATTORNEY",
  "LEAD_ATTORNEY",
  "ADMINISTRATOR",
] as const;
export type UserRole = (typeof userRoles)[number];

export const matterRoles = ["ATTORNEY", "LEAD_ATTORNEY", "PARALEGAL", "ADMINISTRATOR"] as const;
export type MatterRole = (typeof matterRoles)[number];

export const practiceAreas = [
  "LITIGATION",
  "CRIMINAL_DEFENSE",
  "FAMILY",
  "CORPORATE_TRANSACTIONS",
  "CORPORATE",
  "COMMERCIAL_CONTRACTS",
  "EMPLOYMENT",
  "REAL_ESTATE",
  "INTELLECTUAL_PROPERTY",
] as const;
export type PracticeArea = (typeof practiceAreas)[number];

/** The user's place in a firm they may open matters in. */
export const firmChoiceRoles = ["OWNER", "MEMBER"] as const;
export type FirmChoiceRole = (typeof firmChoiceRoles)[number];

export const serviceErrorCodes = [
  "bad_request",
  "invalid_grant",
  "unauthenticated",
  "lapsed",
  "forbidden",
  "mfa_required",
  "operator_account",
  "not_a_desktop_role",
  "not_found",
  "gone",
  "unsupported",
  "range_not_satisfiable",
  "suspended",
  "matter_closed",
  "module_ended",
  "rate_limited",
  "internal",
  "upstream",
  "conflict",
  "duplicate",
  "payload_too_large",
  "fingerprint_mismatch",
  "unknown_evidence",
  "stale",
  "locked",
  "invalid_client",
  "app_not_permitted",
] as const;
export type ServiceErrorCode = (typeof serviceErrorCodes)[number];

export const factStatuses = ["ALLEGED", "CORROBORATED", "DISPUTED", "ADMITTED", "UNRESOLVED"] as const;
export type FactStatus = (typeof factStatuses)[number];

export const linkRelations = ["SUPPORTS", "CORROBORATES", "CONTRADICTS", "CONTEXT"] as const;
export type LinkRelation = (typeof linkRelations)[number];

export const knowledgeBases = ["DIRECT", "DOCUMENT_SUPPORTED", "SECONDHAND", "INFERENCE", "UNKNOWN"] as const;
export type KnowledgeBasis = (typeof knowledgeBases)[number];

export const severities = ["LOW", "MEDIUM", "HIGH", "CRITICAL"] as const;
export type Severity = (typeof severities)[number];

/** The kinds of case item that a statement's source may name. */
export const sourceKinds = [
  "EVIDENCE",
  "PLEADING",
  "TRANSACTION",
  "FACT",
  "PERSON",
  "EVENT",
  "DAMAGE",
  "ELEMENT",
  "COUNT",
  "CONTRADICTION",
  "CHARGE",
  "SUPPRESSION",
  "MARITAL_ITEM",
  "DEAL_ISSUE",
  "CLOSING_ITEM",
] as const;
export type SourceKind = (typeof sourceKinds)[number];

/** What a matter's `capabilities` may grant, in the service's order. */
export const capabilities = [
  "matter.read",
  "matter.manage",
  "workproduct.read",
  "evidence.upload",
  "evidence.download",
  "evidence.edit",
  "evidence.flag",
  "evidence.delete",
  "privilege.determine",
  "fact.edit",
  "count.edit",
  "element.edit",
  "gap.edit",
  "person.edit",
  "witness.designate",
  "trial-witness.designate",
  "testimony.approve",
  "timeline.edit",
  "transaction.edit",
  "damages.edit",
  "damages.approve",
  "production.approve",
  "disclosure.export",
  "flag.resolve",
  "suggestion.review",
  "firm.manage",
  "user.manage",
  "ai.query",
  "assistant.panel",
  "authority.read",
  "affidavit.review",
  "time.record",
  "time.manage",
  "task.edit",
  "deadline.edit",
  "composer.read",
  "composer.edit",
  "composer.export",
  "composer.approve",
  "composer.review",
  "composer.comment",
  "audit.read",
] as const;
export type Capability = (typeof capabilities)[number];

export const devicePlatforms = ["mac", "windows"] as const;
export type DevicePlatform = (typeof devicePlatforms)[number];

export const seats = ["ATTORNEY", "PARALEGAL"] as const;
export type Seat = (typeof seats)[number];

export const standingFirmStates = ["ok", "read-only", "closed"] as const;
export type StandingFirmState = (typeof standingFirmStates)[number];

/** Where new files or drafts of a matter go. */
export const fileLocations = ["FIRM_DRIVE", "HALVANTO", "ASK"] as const;
export type FileLocation = (typeof fileLocations)[number];

export const fingerprintChecks = ["OPEN", "DAILY"] as const;
export type FingerprintCheck = (typeof fingerprintChecks)[number];

export const mfaRequirements = ["OFF", "COUNSEL", "TEAM"] as const;
export type MfaRequirement = (typeof mfaRequirements)[number];

export const firmPersonStatuses = ["ACTIVE", "INVITED"] as const;
export type FirmPersonStatus = (typeof firmPersonStatuses)[number];

export const integrationKeys = ["clio", "filevine", "mycase", "practicepanther", "smokeball", "mail"] as const;
export type IntegrationKey = (typeof integrationKeys)[number];

export const integrationStatuses = ["CONNECTED", "NOT_CONNECTED", "NEEDS_ATTENTION"] as const;
export type IntegrationStatus = (typeof integrationStatuses)[number];

export const officeActions = [
  "office.link",
  "office.insert.case-info",
  "office.insert.deadlines",
  "office.refresh",
  "office.comment",
  "office.export",
  "office.report",
] as const;
export type OfficeAction = (typeof officeActions)[number];

export const officeHosts = ["word", "excel"] as const;
export type OfficeHost = (typeof officeHosts)[number];

export const evidenceTypes = [
  "EMAIL",
  "TEXT_MESSAGE",
  "TELEGRAM",
  "SIGNAL",
  "SLACK",
  "CONTRACT",
  "AGREEMENT",
  "BANK_STATEMENT",
  "ACCOUNTING_RECORD",
  "FINANCIAL_STATEMENT",
  "INVOICE",
  "BLOCKCHAIN_RECORD",
  "TRANSACTION_RECORD",
  "SCREENSHOT",
  "PHOTOGRAPH",
  "AUDIO",
  "VIDEO",
  "TRANSCRIPT",
  "CORPORATE_DOCUMENT",
  "PLEADING",
  "CORRESPONDENCE",
  "SPREADSHEET",
  "NOTE",
  "OTHER",
] as const;
export type EvidenceType = (typeof evidenceTypes)[number];

/** The privilege values; the one list of the contract that the interface keeps for its own use. */
export const privilegeValues = [
  "NON_PRIVILEGED",
  "POTENTIALLY_PRIVILEGED",
  "ATTORNEY_CLIENT",
  "ATTORNEY_WORK_PRODUCT",
  "COMMON_INTEREST",
  "ATTORNEY_REVIEW_REQUIRED",
] as const;
export type Privilege = (typeof privilegeValues)[number];

export const confidentialities = ["PUBLIC", "CONFIDENTIAL", "HIGHLY_CONFIDENTIAL", "AEO"] as const;
export type Confidentiality = (typeof confidentialities)[number];

/** How far an item has gone towards production, in this order. */
export const productionStatuses = [
  "COLLECTED",
  "INGESTED",
  "REVIEWED",
  "RELEVANT",
  "POTENTIALLY_RESPONSIVE",
  "PRIVILEGE_REVIEW",
  "ATTORNEY_APPROVED",
  "BATES_ASSIGNED",
  "PRODUCED",
  "WITHHELD",
  "LOGGED",
] as const;
export type ProductionStatus = (typeof productionStatuses)[number];

/** Support of an element; also a count's assessment. */
export const elementStatuses = ["EVIDENCE_NEEDED", "PARTIALLY_SUPPORTED", "SUPPORTED", "CONTRADICTED", "ATTORNEY_REVIEW"] as const;
export type ElementStatus = (typeof elementStatuses)[number];

export const elementSources = ["PLEADING", "ATTORNEY", "AI_SUGGESTED"] as const;
export type ElementSource = (typeof elementSources)[number];

/** Status of a gap or an issue. */
export const workStatuses = ["OPEN", "IN_PROGRESS", "RESOLVED", "WONT_FIX"] as const;
export type WorkStatus = (typeof workStatuses)[number];

export const gapKinds = [
  "MISSING_EVIDENCE",
  "MISSING_WITNESS_CONFIRMATION",
  "MISSING_CONTACT_INFORMATION",
  "UNSUPPORTED_ALLEGATION",
  "UNAUTHENTICATED_EVIDENCE",
  "MISSING_REFERENCED_DOCUMENT",
  "UNDOCUMENTED_DAMAGES",
  "IDENTITY_UNRESOLVED",
  "MISSING_TRANSACTION_LINK",
  "CONTRADICTION",
  "OTHER",
] as const;
export type GapKind = (typeof gapKinds)[number];

export const issueKinds = [
  "POSSIBLE_PLEADING_ISSUE",
  "PRIVILEGE",
  "PERSONAL_DATA",
  "MEDICAL",
  "AUTHENTICATION",
  "IDENTITY",
  "DAMAGES",
  "PRODUCTION",
  "OTHER",
] as const;
export type IssueKind = (typeof issueKinds)[number];

export const contradictionStatuses = ["OPEN", "EXPLAINED", "CONFIRMED", "DISMISSED"] as const;
export type ContradictionStatus = (typeof contradictionStatuses)[number];

/** Whether and how a witness is to be disclosed. */
export const disclosureStatuses = ["NOT_EVALUATED", "DISCOVERABLE_INFORMATION_ONLY", "POTENTIAL_TRIAL_WITNESS", "BOTH", "EXCLUDED"] as const;
export type DisclosureStatus = (typeof disclosureStatuses)[number];

export const witnessStances = ["CLIENT", "FAVORABLE", "NEUTRAL", "ADVERSE", "EXPERT"] as const;
export type WitnessStance = (typeof witnessStances)[number];

export const significances = ["CRITICAL", "IMPORTANT", "SUPPORTING"] as const;
export type Significance = (typeof significances)[number];

export const annotationLayers = ["AI", "ATTORNEY", "PARALEGAL", "CLIENT", "EXPERT"] as const;
export type AnnotationLayer = (typeof annotationLayers)[number];

/** Where an evidence item's file is kept: on the service, or on the firm drive. */
export const evidenceLocations = ["HALVANTO", "FIRM_DRIVE"] as const;
export type EvidenceLocation = (typeof evidenceLocations)[number];

export const evidenceSorts = ["code", "title", "uploadedAt", "dateCreated", "custodian"] as const;
export type EvidenceSort = (typeof evidenceSorts)[number];

// The overview, deadlines, reports, audit and new matters.
export const healthBands = ["green", "amber", "red", "empty"] as const;
export type HealthBand = (typeof healthBands)[number];

export const readinessMetricKeys = ["evidence", "witnesses", "disclosure", "damages", "referenced", "authentication"] as const;
export type ReadinessMetricKey = (typeof readinessMetricKeys)[number];

export const deadlineKinds = ["deadline", "discovery"] as const;
export type DeadlineKind = (typeof deadlineKinds)[number];

/** The words a deadline query's `include` may list. */
export const deadlineIncludes = ["done", "unconfirmed", "discovery"] as const;
export type DeadlineInclude = (typeof deadlineIncludes)[number];

export const reportFormats = ["xlsx", "docx", "csv"] as const;
export type ReportFormat = (typeof reportFormats)[number];

export const auditChannels = ["web", "desktop", "office", "system"] as const;
export type AuditChannel = (typeof auditChannels)[number];

export const pleadingSides = ["PLAINTIFF", "DEFENDANT"] as const;
export type PleadingSide = (typeof pleadingSides)[number];

export const ingestionModes = ["apply", "review"] as const;
export type IngestionMode = (typeof ingestionModes)[number];

export const ingestionStatuses = ["REVIEW", "APPLIED", "DISCARDED"] as const;
export type IngestionStatus = (typeof ingestionStatuses)[number];

/** Where a time entry stands, from a running timer to billed. */
export const timeEntryStatuses = ["RUNNING", "DRAFT", "APPROVED", "EXPORTED"] as const;
export type TimeEntryStatus = (typeof timeEntryStatuses)[number];

/** How a time entry was made: captured from activity, or by timer or hand. */
export const timeEntrySources = ["AUTOMATIC", "MANUAL"] as const;
export type TimeEntrySource = (typeof timeEntrySources)[number];

export const expenseStatuses = ["APPROVED", "EXPORTED"] as const;
export type ExpenseStatus = (typeof expenseStatuses)[number];

export const affidavitStatuses = ["DRAFT", "SUBMITTED", "UNDER_REVIEW", "RETURNED_FOR_REVISION", "ACCEPTED", "SIGNED"] as const;
export type AffidavitStatus = (typeof affidavitStatuses)[number];

/** How far an expected-testimony summary has been confirmed, in this order. */
export const testimonyStatuses = ["AI_DRAFT_UNCONFIRMED", "WITNESS_CONFIRMED", "ATTORNEY_APPROVED"] as const;
export type TestimonyStatus = (typeof testimonyStatuses)[number];

export const partyRoles = [
  "PLAINTIFF",
  "DEFENDANT",
  "COUNTERCLAIMANT",
  "COUNTERDEFENDANT",
  "THIRD_PARTY_PLAINTIFF",
  "THIRD_PARTY_DEFENDANT",
  "NOMINAL",
  "NON_PARTY",
] as const;
export type PartyRole = (typeof partyRoles)[number];

export const partyKinds = ["INDIVIDUAL", "ENTITY"] as const;
export type PartyKind = (typeof partyKinds)[number];

/** Designations of a witness, as the service spells and shows them. */
export const witnessDesignations = ["Fact witness", "Party witness", "Potential trial witness", "Adverse", "Custodian", "Expert", "Possible impeachment"] as const;
export type WitnessDesignation = (typeof witnessDesignations)[number];

export const personIdentities = ["VERIFIED", "UNVERIFIED", "INITIALS_ONLY"] as const;
export type PersonIdentity = (typeof personIdentities)[number];

export const questionCategories = [
  "BACKGROUND",
  "FOUNDATION",
  "CHRONOLOGY",
  "PERSONAL_KNOWLEDGE",
  "TRANSACTIONS",
  "COMMUNICATIONS",
  "AUTHENTICATION",
  "REPRESENTATIONS",
  "RELIANCE",
  "DAMAGES",
  "CONTRADICTIONS",
  "FOLLOW_UP",
  "CROSS_EXAMINATION",
] as const;
export type QuestionCategory = (typeof questionCategories)[number];

export const testimonySourceTypes = [
  "WITNESS_INTERVIEW",
  "EMAIL",
  "TEXT",
  "TELEGRAM",
  "CONTRACT",
  "FINANCIAL_RECORD",
  "BLOCKCHAIN_TRANSACTION",
  "PLEADING_ALLEGATION",
  "THIRD_PARTY_ACCOUNT",
  "ATTORNEY_NOTE",
  "INFERENCE",
] as const;
export type TestimonySourceType = (typeof testimonySourceTypes)[number];

export const affidavitDecisions = ["REVIEWING", "ACCEPT", "RETURN"] as const;
export type AffidavitDecision = (typeof affidavitDecisions)[number];

/** The people register's own typing of a person (the sample backend's; the service does not send it). */
export const personCategories = ["PARTY", "WITNESS", "COUNSEL", "COMPANY", "COURT", "OTHER"] as const;
export type PersonCategory = (typeof personCategories)[number];

/** A person's identity as the register shows it. */
export const displayIdentities = ["RESOLVED", "POSSIBLE_DUPLICATE", "INITIALS_ONLY", "UNVERIFIED"] as const;
export type DisplayIdentity = (typeof displayIdentities)[number];

/** How exact a timeline event's date is. */
export const datePrecisions = ["EXACT", "DAY", "MONTH", "YEAR", "UNKNOWN"] as const;
export type DatePrecision = (typeof datePrecisions)[number];

/** The kinds of transaction the service knows. */
export const transactionKinds = [
  "FIAT_WIRE",
  "FIAT_ACH",
  "FIAT_CHECK",
  "INTERNAL_TRANSFER",
  "CRYPTO",
  "TOKEN_TRANSFER",
  "NODE_PURCHASE",
  "EQUITY",
  "LOAN",
  "GRANT",
  "COMMISSION",
  "OTHER",
] as const;
export type TransactionKind = (typeof transactionKinds)[number];

/** The service's kinds and the trade documents the sample case records as transactions too. */
export const sampleTransactionKinds = [...transactionKinds, "ORDER", "INVOICE", "DELIVERY"] as const;
export type AnyTransactionKind = (typeof sampleTransactionKinds)[number];

export const transactionStatuses = ["DOCUMENTED", "ASSERTED", "UNVERIFIED", "MISSING_LINK"] as const;
export type TransactionStatus = (typeof transactionStatuses)[number];

/** The damages categories the service knows. */
export const damageCategories = [
  "UNPAID_LOANS",
  "INTEREST",
  "LATE_FEES",
  "ASSET_VALUE",
  "EQUITY_VALUE",
  "LOST_BUSINESS",
  "LOST_REVENUE",
  "REPUTATIONAL",
  "COMPANY_DERIVATIVE",
  "FIDUCIARY_DUTY",
  "DEFAMATION",
  "LEGAL_EXPENSES",
  "OTHER",
] as const;
export type DamageCategory = (typeof damageCategories)[number];

/** The service's categories and the three more the sample case uses. */
export const sampleDamageCategories = [...damageCategories, "UNPAID_INVOICE", "INCIDENTAL", "STATUTORY"] as const;
export type AnyDamageCategory = (typeof sampleDamageCategories)[number];

/** Where an agent job stands. */
export const agentJobStatuses = ["QUEUED", "RUNNING", "DONE", "FAILED"] as const;
export type AgentJobStatus = (typeof agentJobStatuses)[number];

/** Where a suggestion of the review queue stands. */
export const suggestionStatuses = ["PENDING", "ACCEPTED", "REJECTED", "SUPERSEDED"] as const;
export type SuggestionStatus = (typeof suggestionStatuses)[number];

/** Whether a discovery request was served by the firm or received. */
export const requestDirections = ["SERVED", "RECEIVED"] as const;
export type RequestDirection = (typeof requestDirections)[number];

export const requestKinds = ["INTERROGATORIES", "PRODUCTION", "ADMISSION"] as const;
export type RequestKind = (typeof requestKinds)[number];

export const requestStatuses = ["DRAFT", "PENDING", "DUE", "ANSWERED", "OBJECTIONS", "OVERDUE"] as const;
export type RequestStatus = (typeof requestStatuses)[number];

/** How a discovery request was served. */
export const serviceMethods = ["EMAIL", "MAIL", "HAND", "ELECTRONIC_FILING"] as const;
export type ServiceMethod = (typeof serviceMethods)[number];

/** The answer to a request for admission. */
export const admissionAnswers = ["ADMITTED", "DENIED", "PARTIAL", "UNABLE"] as const;
export type AdmissionAnswer = (typeof admissionAnswers)[number];

export const pleadingKinds = ["COMPLAINT", "ANSWER", "COUNTERCLAIM", "THIRD_PARTY_COMPLAINT", "REPLY", "AMENDED_PLEADING", "MOTION", "OTHER"] as const;
export type PleadingKind = (typeof pleadingKinds)[number];

/** How an allegation was answered. */
export const responseKinds = ["ADMITTED", "DENIED", "PARTIAL", "LACKS_KNOWLEDGE", "NO_RESPONSE_REQUIRED", "UNCLEAR"] as const;
export type ResponseKind = (typeof responseKinds)[number];
