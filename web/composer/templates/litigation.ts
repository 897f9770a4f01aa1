import type { BlockNode } from "../model/tree";
import { h2, h3, headingBlock, n, p, prompt, signatureBlockNode, signatureLine, tableBlock } from "./blocks";
import type { TemplateFacts, TemplateParty } from "./facts";
import { briefBody, certificateOfService, countNumeral, juryDemandBlocks, partyNames } from "./shared";

// The bodies of the court filings: pleadings, motions and briefs, evidence,
// discovery responses, notices and orders.

function partyParagraph(party: TemplateParty): BlockNode {
  const role = party.role === "PLAINTIFF" ? "Plaintiff" : "Defendant";
  const description =
    party.kind === "INDIVIDUAL"
      ? "an individual residing in [state]"
      : "[form of entity and state of organization] with its principal place of business in [city, state]";
  return n(`${role} ${party.name} is ${description}.`);
}

function counts(facts: TemplateFacts): BlockNode[] {
  if (facts.counts.length === 0) return [h2("COUNT I — [CLAIM]", "center"), n("[Allege each element.]")];
  return facts.counts.flatMap((count) => [
    h2(`COUNT ${countNumeral(count.number)} — ${count.title.toUpperCase()}`, "center"),
    ...(count.against.length > 0 ? [p(`(Against ${count.against.join(", ")})`, { align: "center" })] : []),
    n("Plaintiff incorporates the preceding paragraphs as if fully set out here."),
    ...count.elements.map((element) => n(prompt(`${element.title}: ${element.statement}`))),
  ]);
}

export function complaintBody(facts: TemplateFacts): BlockNode[] {
  const pleader = facts.representingSide === "Plaintiff" ? partyNames(facts, "PLAINTIFF") : "[Plaintiff]";
  const parties = [
    ...facts.parties.filter((party) => party.role === "PLAINTIFF"),
    ...facts.parties.filter((party) => party.role === "DEFENDANT"),
  ];
  return [
    p(`${pleader}, through its undersigned counsel, alleges as follows:`),
    h2("PRELIMINARY STATEMENT"),
    n("[Summarize the case: who did what to whom, and the relief sought.]"),
    h2("PARTIES"),
    ...parties.map(partyParagraph),
    h2("JURISDICTION AND VENUE"),
    n("[State the basis of the Court's subject-matter jurisdiction.]"),
    n("[State why venue is proper in this Court.]"),
    h2("FACTUAL ALLEGATIONS"),
    n("[Allege the facts, one numbered paragraph each.]"),
    ...counts(facts),
    h2("PRAYER FOR RELIEF"),
    p("WHEREFORE, Plaintiff respectfully requests that the Court enter judgment in its favor and award:"),
    p("[Damages, costs, interest and any further relief, item by item.]", { indent: 1 }),
    ...juryDemandBlocks(facts),
    signatureBlockNode("full"),
  ];
}

export function answerBody(facts: TemplateFacts): BlockNode[] {
  const responses = facts.complaint.map((paragraph) =>
    n(`Answering paragraph ${paragraph.number}: [admit / deny / lacks knowledge or information sufficient to form a belief].`),
  );
  return [
    p("[Answering party], through its undersigned counsel, answers the Complaint as follows:"),
    h2("RESPONSES TO THE ALLEGATIONS"),
    ...(responses.length > 0 ? responses : [n("[Respond to each numbered paragraph of the Complaint.]")]),
    n("Every allegation not expressly admitted above is denied."),
    h2("AFFIRMATIVE DEFENSES"),
    h3("FIRST DEFENSE"),
    p("[State the defense and the facts that support it.]"),
    h2("PRAYER FOR RELIEF"),
    p("[State the relief the answering party requests.]"),
    ...juryDemandBlocks(facts),
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}

export function motionBody(facts: TemplateFacts): BlockNode[] {
  return [
    p(`${facts.representingSide ?? "[Moving party]"} moves for [relief], and in support states as follows:`),
    h2("CERTIFICATION OF CONFERRAL"),
    p("[Describe how and when counsel conferred with opposing counsel, and the outcome.]"),
    ...briefBody("[State what is asked for and why, in one paragraph.]"),
  ];
}

export function replyBody(): BlockNode[] {
  return [
    h2("INTRODUCTION"),
    p("[Summarize why the opposition does not defeat the motion.]"),
    h2("ARGUMENT"),
    h3("A. [Reply point]"),
    p("[Answer the opposition's argument on this point.]"),
    h2("CONCLUSION"),
    p("[State precisely the relief requested.]"),
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}

export function briefWithTables(): BlockNode[] {
  return [
    tableBlock("tableOfContents"),
    tableBlock("tableOfAuthorities"),
    h2("STATEMENT OF THE ISSUES"),
    n("[State each issue presented for review.]"),
    h2("STATEMENT OF FACTS"),
    p("[Set out the facts, each supported by a citation to the record.]"),
    h2("SUMMARY OF ARGUMENT"),
    p("[Summarize the argument.]"),
    ...briefBody(null),
  ];
}

export function declarationBody(): BlockNode[] {
  return [
    p("I, [full name], declare as follows:"),
    n("I am over the age of eighteen and competent to make this declaration. I have personal knowledge of the facts stated in it."),
    n("[State each fact in its own numbered paragraph.]"),
    p("I declare under penalty of perjury that the foregoing is true and correct."),
    p("Executed on [date] at [city, state]."),
    p(signatureLine),
    p("[Full name]"),
  ];
}

export function affidavitBody(): BlockNode[] {
  return [
    p("STATE OF [STATE] )"),
    p("                              ) ss."),
    p("COUNTY OF [COUNTY] )"),
    p("[Full name], being first duly sworn, states:"),
    n("[State each fact within the affiant's personal knowledge.]"),
    p("FURTHER AFFIANT SAYETH NAUGHT."),
    p(signatureLine),
    p("[Full name]"),
    p("Subscribed and sworn to before me on [date]."),
    p(signatureLine),
    p("Notary Public. My commission expires: [date]"),
  ];
}

export function discoveryResponseBody(): BlockNode[] {
  return [
    p("[Responding party] responds to [requests] as follows:"),
    h2("GENERAL OBJECTIONS"),
    n("[State any objection that applies to every request.]"),
    h2("RESPONSES"),
    h3("REQUEST NO. 1:"),
    p("[Quote the request.]"),
    h3("RESPONSE:"),
    p("[Respond, stating the grounds of any objection with specificity.]"),
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}

export function noticeBody(): BlockNode[] {
  return [
    p("PLEASE TAKE NOTICE that [what is being noticed, and when and where]."),
    signatureBlockNode("full"),
    ...certificateOfService(),
  ];
}

export function proposedOrderBody(): BlockNode[] {
  return [
    p(
      "This matter comes before the Court on [the motion]. Having considered the motion, the papers filed with it and the applicable law, and being fully advised, the Court ORDERS:",
    ),
    n("The motion is GRANTED."),
    n("[State each further term of the order.]"),
    p("DATED: ____________________"),
    p("BY THE COURT:"),
    p(signatureLine),
    p("United States District Judge"),
  ];
}

export function settlementBody(facts: TemplateFacts): BlockNode[] {
  const names = facts.parties
    .filter((party) => party.role === "PLAINTIFF" || party.role === "DEFENDANT")
    .sort((a, b) => Number(a.role !== "PLAINTIFF") - Number(b.role !== "PLAINTIFF"))
    .map((party) => party.name);
  return [
    headingBlock(1, "SETTLEMENT AGREEMENT AND RELEASE"),
    p(`This Settlement Agreement and Release is made by and between ${names.join(", ") || "[the parties]"} (together, the “Parties”).`),
    h2("RECITALS"),
    p(`WHEREAS, the Parties are parties to the dispute known as ${facts.matterName}, and wish to resolve it in full without further litigation;`),
    p("NOW, THEREFORE, the Parties agree as follows:"),
    h2("TERMS"),
    n("Payment. [Amount, payer, payee, and date and manner of payment.]"),
    n("Release. [Scope of the release each Party gives.]"),
    n("Dismissal. [How and when the action will be dismissed.]"),
    n("No admission. Nothing in this Agreement is an admission of liability or wrongdoing by any Party."),
    n("Confidentiality. [Terms of confidentiality, if any.]"),
    n("Entire agreement. This Agreement is the entire agreement of the Parties on its subject and may be changed only in a writing signed by all of them."),
    h2("SIGNATURES"),
    p(`${signatureLine} [Party name and date]`),
    p(`${signatureLine} [Party name and date]`),
  ];
}

export function customBody(): BlockNode[] {
  return [p(""), signatureBlockNode("full")];
}
