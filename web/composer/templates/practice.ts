import type { BlockNode } from "../model/tree";
import { h2, h3, n, p, signatureBlockNode } from "./blocks";
import type { TemplateFacts } from "./facts";
import { certificateOfService } from "./shared";

// The bodies of the templates of the other practice areas: criminal defence,
// family, corporate and transactional work, intellectual property, real
// estate, employment and commercial contracts.

const forCounsel = () => [h2("FOR COUNSEL"), p("[Points for counsel's review.]")];

export function motionToSuppressBody(): BlockNode[] {
  return [
    p(
      "Defendant, through undersigned counsel, moves to suppress all evidence obtained as a result of [the search, seizure or statement], and in support states as follows:",
    ),
    h2("EVIDENCE TO BE SUPPRESSED"),
    n("[Identify each item of evidence and how it was obtained.]"),
    h2("FACTS"),
    n("[State the facts of the stop, search or interrogation.]"),
    h2("GROUNDS"),
    h3("A. [First ground: e.g. the search exceeded any consent given]"),
    p("[Argument.]"),
    h3("B. [Second ground]"),
    p("[Argument.]"),
    h2("REQUEST FOR HEARING"),
    p("[Request an evidentiary hearing and state why one is needed.]"),
    h2("RELIEF REQUESTED"),
    p("Defendant asks the Court to suppress the evidence identified above and all evidence derived from it."),
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}

export function criminalDiscoveryRequestBody(): BlockNode[] {
  return [
    p("[Date]"),
    p("[Prosecutor's name and office address]"),
    p("Re: [Case caption and number]"),
    p("Dear [Name]:"),
    p("On behalf of my client, I ask that the prosecution disclose and make available for inspection and copying the following:"),
    n("Every statement of the defendant, written or oral, and any recording of one."),
    n("Every police report, officer's note and recording made in the investigation."),
    n("All physical evidence and photographs that the prosecution intends to use or that were obtained from the defendant."),
    n("Every report of an examination or test, and the qualifications of each expert the prosecution intends to call."),
    n("The names and addresses of the witnesses the prosecution intends to call, with their prior statements."),
    n("All material that tends to negate guilt or reduce punishment, or that bears on the credibility of any witness."),
    p("If any of this material is withheld, please tell me what is withheld and on what ground."),
    p("Sincerely,"),
    signatureBlockNode("short"),
  ];
}

export function mitigationMemorandumBody(): BlockNode[] {
  return [
    p(
      "Defendant, through undersigned counsel, submits this memorandum to assist the Court in imposing a sentence sufficient, but not greater than necessary, to serve the purposes of sentencing.",
    ),
    h2("INTRODUCTION"),
    p("[Summarize the sentence requested and why.]"),
    h2("THE DEFENDANT"),
    p("[The history and characteristics of the defendant.]"),
    h2("THE OFFENSE IN CONTEXT"),
    p("[The nature and circumstances of the offense.]"),
    h2("SUPPORT AND LETTERS"),
    n("[Letter of support: its author and their relationship to the defendant.]"),
    h2("REQUESTED SENTENCE"),
    p("[The sentence requested and how it serves the purposes of sentencing.]"),
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}

export function familySeparationBody(facts: TemplateFacts): BlockNode[] {
  const names = facts.parties.map((party) => party.name).join(" and ") || "[the parties]";
  return [
    p(`This Separation Agreement is made by ${names} (together, the “Parties”).`),
    h2("1. RECITALS"),
    n("[Date of marriage, date of separation, and the children of the marriage.]"),
    h2("2. DIVISION OF PROPERTY"),
    n("[Property each Party keeps as his or her own.]"),
    n("[How jointly held property will be divided or sold.]"),
    h2("3. DIVISION OF DEBTS"),
    n("[Debts each Party will pay.]"),
    h2("4. MAINTENANCE"),
    p("[Maintenance to be paid, or its waiver.]"),
    h2("5. PARENTING"),
    p("[Parenting arrangements, or a reference to the parenting plan.]"),
    h2("6. CHILD SUPPORT"),
    p(
      "[Child support as shown on the official child support worksheet, attached as Exhibit B. Brivan QOR does not calculate child support.]",
    ),
    h2("7. DISCLOSURE"),
    p("Each Party has fully disclosed his or her income, assets and debts to the other, and signs this Agreement with that knowledge."),
    h2("8. GENERAL"),
    n("[Governing law, changes only in writing, and entire agreement.]"),
    signatureBlockNode("full"),
  ];
}

export function parentingPlanBody(): BlockNode[] {
  return [
    h2("1. THE CHILDREN"),
    n("[Name and date of birth of each child.]"),
    h2("2. DECISION-MAKING"),
    p("[How major decisions about education, health care and religion are made.]"),
    h2("3. REGULAR PARENTING TIME"),
    p("[The regular schedule of each parent's time with the children.]"),
    h2("4. HOLIDAYS AND VACATIONS"),
    n("[Holiday or vacation, and which parent has it in which years.]"),
    h2("5. EXCHANGES AND TRANSPORTATION"),
    p("[Where and how the children are exchanged, and who drives.]"),
    h2("6. COMMUNICATION"),
    p("[How the parents communicate with each other and with the children.]"),
    h2("7. CHANGES AND DISPUTES"),
    p("[How the plan may be changed and how disagreements are resolved.]"),
    signatureBlockNode("full"),
  ];
}

export function familyDisclosureRequestBody(): BlockNode[] {
  return [
    p("[Date]"),
    p("[Opposing counsel's name and address]"),
    p("Re: [Case caption and number]"),
    p("Dear [Name]:"),
    p("Under the applicable rules on financial disclosure, please provide the following documents for [the period covered]:"),
    n("Income tax returns, with all schedules, for the last three years."),
    n("Pay statements and other proof of income for the last six months."),
    n("Statements of every bank, investment and retirement account for the last twelve months."),
    n("Statements of every loan, credit card and other debt for the last twelve months."),
    p("Please provide them by [date]."),
    p("Sincerely,"),
    signatureBlockNode("short"),
  ];
}

export function diligenceRequestListBody(): BlockNode[] {
  return [
    p("Please provide the following documents and information for [the company] and each of its subsidiaries. Where a request does not apply, please say so."),
    h2("1. CORPORATE"),
    n("The certificate of formation with every amendment, and the current bylaws or operating agreement."),
    n("Minutes and written consents of the board and of the owners for the last five years."),
    h2("2. CAPITALIZATION"),
    n("A current capitalization table, with every option, warrant and convertible instrument."),
    h2("3. MATERIAL CONTRACTS"),
    n("Every contract worth more than [amount] a year, or that cannot be ended on short notice."),
    n("[Contracts with a change-of-control, assignment or exclusivity clause.]"),
    h2("4. INTELLECTUAL PROPERTY"),
    n("A list of the patents, trademarks, copyrights and domain names owned or licensed, with their registrations."),
    h2("5. EMPLOYEES"),
    n("A list of employees and contractors with their compensation, and every employment and consulting agreement."),
    h2("6. LITIGATION AND CLAIMS"),
    n("Every pending or threatened claim, lawsuit or investigation, and any settled in the last five years."),
    h2("7. [OTHER AREAS: tax, real estate, regulatory, privacy, insurance]"),
    n("[The requests for each further area.]"),
  ];
}

export function diligenceMemoBody(): BlockNode[] {
  return [
    p("To: [Client]"),
    p("From: [Counsel]"),
    p("Date: [Date]"),
    p("Re: Due diligence findings, [the transaction]"),
    h2("SUMMARY"),
    p("[The main findings and what they mean for the transaction.]"),
    h2("SCOPE"),
    p("[What was reviewed, for which period, and what was not.]"),
    h2("ISSUES"),
    h3("[Issue], [area], [severity]"),
    p("[What was found, why it matters, and the recommended step.]"),
    h2("OUTSTANDING REQUESTS"),
    n("[Request still open, and who owes the answer.]"),
  ];
}

export function boardConsentBody(): BlockNode[] {
  return [
    p(
      "The undersigned, being all of the directors of [Company], a [state] corporation (the “Company”), consent to the adoption of the following resolutions without a meeting:",
    ),
    h2("APPROVAL OF THE AGREEMENT"),
    p("RESOLVED, that the [agreement] between the Company and [counterparty], in substantially the form presented to the directors, is approved;"),
    h2("AUTHORIZATION OF OFFICERS"),
    p("RESOLVED, that the officers of the Company are authorized to sign and deliver the agreement and every related document, and to take every action needed to carry out these resolutions;"),
    h2("GENERAL"),
    p("RESOLVED, that every action the officers took before the date of this consent in connection with these resolutions is ratified and confirmed."),
    p("[Director signature lines.]"),
  ];
}

export function portfolioReportBody(): BlockNode[] {
  return [
    p("This report summarizes the intellectual property of [Client] as of [date]."),
    h2("TRADEMARKS"),
    n("[Mark, registration number, jurisdiction, status and next deadline.]"),
    h2("PATENTS"),
    n("[Patent or application number, title, status and next deadline.]"),
    h2("COPYRIGHTS AND OTHER ASSETS"),
    n("[Work or asset, registration and owner.]"),
    h2("LICENSES"),
    n("[Licensed asset, licensee or licensor, and term.]"),
    ...forCounsel(),
  ];
}

export function ceaseAndDesistBody(): BlockNode[] {
  return [
    p("[Date, and the recipient's name and address]"),
    p("Re: [Subject of the demand]"),
    p("This firm represents [Client] in connection with [the matter]."),
    p("[The facts: what the recipient has done, and when.]"),
    p("[Our client's rights, and why the conduct infringes or breaches them.]"),
    p("We demand that you stop [the conduct] at once and confirm in writing by [date] that you have done so."),
    p("[Signature.]"),
  ];
}

export function licenseSummaryBody(): BlockNode[] {
  return [
    p("This summary describes the license agreement between [licensor] and [licensee] dated [date]."),
    h2("WHAT IS LICENSED"),
    p("[The licensed rights and the field of use.]"),
    h2("SCOPE"),
    p("[Territory, exclusivity and sublicensing.]"),
    h2("ROYALTY AND REPORTS"),
    p("[Royalty rate, minimum payments, reports and audit rights.]"),
    h2("TERM AND TERMINATION"),
    p("[Term, renewal, and the grounds for ending the license.]"),
    ...forCounsel(),
  ];
}

export function leaseAbstractBody(): BlockNode[] {
  return [
    p("This abstract summarizes the lease of [premises] between [landlord] and [tenant] dated [date]."),
    h2("TERM"),
    p("[Commencement date, expiration date, and any early termination right.]"),
    h2("RENT"),
    p("[Base rent, escalations and additional rent.]"),
    h2("RENEWAL"),
    p("[Renewal options and the notice they require.]"),
    h2("OTHER TERMS"),
    n("[Use, assignment, maintenance, insurance or another term.]"),
    ...forCounsel(),
  ];
}

export function closingMemoBody(): BlockNode[] {
  return [
    p("This checklist lists what must be done before the closing of [property] on [closing date]."),
    h2("TITLE REQUIREMENTS"),
    n("[Title requirement, and who satisfies it.]"),
    h2("DELIVERIES"),
    n("[Document to be delivered, and by whom.]"),
    h2("PAYOFFS AND RELEASES"),
    n("[Lien or loan to be paid off, and the release to be recorded.]"),
    h2("SIGNATURES"),
    n("[Document, and who signs it.]"),
  ];
}

export function titleObjectionBody(): BlockNode[] {
  return [
    p("[Date, and the seller's or seller's counsel's name and address]"),
    p("Re: [Property and title commitment number]"),
    p("On behalf of [Buyer], we object to the following items shown in the title commitment:"),
    n("“[Quoted Schedule B item]”: [why it is objectionable, and what would cure it]."),
    p("Please cure these objections by [date], as the purchase agreement provides."),
    p("[Signature.]"),
  ];
}

export function investigationReportBody(): BlockNode[] {
  return [
    p("This report sets out the investigation of the complaint made by [complainant] on [date]."),
    h2("THE COMPLAINT"),
    p("[What was alleged, by whom, and against whom.]"),
    h2("THE POLICY"),
    p("[The policy or law the conduct is measured against.]"),
    h2("STEPS TAKEN"),
    n("[Interview or document review, and its date.]"),
    h2("WHAT EACH WITNESS SAID"),
    n("[Witness: a summary of the account given.]"),
    h2("WHAT THE RECORDS SHOW"),
    n("[Record: what it shows.]"),
    h2("CONCLUSIONS"),
    p("[The finding on each allegation, and the standard applied.]"),
  ];
}

export function employmentSeparationBody(): BlockNode[] {
  return [
    p("This Separation Agreement and General Release is made between [employer] (the “Company”) and [employee] (the “Employee”)."),
    h2("1. SEPARATION"),
    p("The Employee's employment with the Company ends on [separation date]."),
    h2("2. SEPARATION PAY"),
    p("[Amount and schedule of the separation pay.]"),
    h2("3. BENEFITS"),
    p("[Continuation of benefits, if any.]"),
    h2("4. RELEASE"),
    p("[The claims the Employee releases, and those the law does not allow to be released.]"),
    h2("5. REVIEW AND REVOCATION"),
    p("[Time to consider the agreement, and to revoke it after signing.]"),
    h2("6. RETURN OF PROPERTY"),
    p("[Property the Employee returns, and by when.]"),
    p("[Signature lines.]"),
  ];
}

export function demandResponseBody(): BlockNode[] {
  return [
    p("[Date, and opposing counsel's name and address]"),
    p("Re: [Claimant] and [Client]"),
    p("This firm represents [Client] in connection with your letter of [date]."),
    p("[Our client's position on each claim made in the letter.]"),
    p("Please preserve every document and communication relating to these claims, including electronically stored information."),
    p("[Signature.]"),
  ];
}

export function redlineMemoBody(): BlockNode[] {
  return [
    p("To: [Client] · From: [Counsel] · Date: [Date]"),
    p("Re: Our markup of the [agreement] received from [counterparty] on [date]"),
    h2("CHANGES"),
    n("[Section: what we changed, and why.]"),
    h2("OPEN POINTS"),
    n("[Point still to be agreed, and our recommendation.]"),
    p("[Signature.]"),
  ];
}

export function contractSummaryBody(): BlockNode[] {
  return [
    p("This summary describes the [agreement] between [party] and [party] dated [date]."),
    h2("TERM AND RENEWAL"),
    p("[Term, automatic renewal and notice periods.]"),
    h2("KEY TERMS"),
    n("[Price, payment, exclusivity or another key term.]"),
    h2("OBLIGATIONS"),
    n("[Party: obligation and deadline.]"),
    ...forCounsel(),
  ];
}

export function renewalNoticeBody(): BlockNode[] {
  return [
    p("[Date, and the notice address the agreement gives]"),
    p("Re: Notice of non-renewal of the [agreement] dated [date]"),
    p("Under section [section] of the agreement, [Client] gives notice that it will not renew the agreement, which will expire on [expiration date]."),
    p("[Transition duties, and the return of materials.]"),
    p("[Signature.]"),
  ];
}

export function ownerConsentBody(): BlockNode[] {
  return [
    p(
      "The undersigned, being all of the [shareholders / members] of [Company] (the “Company”), consent to the adoption of the following resolutions without a meeting:",
    ),
    h2("RESOLUTIONS"),
    p("RESOLVED, that [the action approved];"),
    p("RESOLVED, that the officers of the Company are authorized to take every action needed to carry out these resolutions."),
    h2("NOTICE"),
    p("Each owner waives any notice of the matters approved in this consent that the [governing documents] or the law would otherwise require."),
    p("[Owner signature lines.]"),
  ];
}

export function annualMinutesBody(): BlockNode[] {
  return [
    p("The annual meeting of the [shareholders / members] of [Company] was held on [date] at [place]."),
    h2("ATTENDANCE AND QUORUM"),
    p("[Who attended, in person or by proxy, and the finding that a quorum was present.]"),
    h2("CHAIR AND SECRETARY"),
    p("[Who chaired the meeting, and who acted as secretary.]"),
    h2("ELECTIONS"),
    n("[Director or manager elected, and the vote.]"),
    h2("BUSINESS"),
    n("[Matter considered, and the action taken.]"),
    h2("ADJOURNMENT"),
    p("There being no further business, the meeting was adjourned at [time]."),
    p("[Secretary's signature.]"),
  ];
}
