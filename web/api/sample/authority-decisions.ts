// The invented decisions of the sample case's research: three courts of one
// state (its highest court and its court of appeals, both binding on the
// sample case's court, and a federal district court), on the questions a
// supply dispute over goods delivered out of tolerance raises. None of them
// exists; everything that shows them marks them "Sample citation".

export interface SampleCourt {
  id: string;
  name: string;
  abbreviation: string;
  weight: "controlling" | "persuasive";
  label: string;
  detail: string;
}

export const sampleCourts: Readonly<Record<string, SampleCourt>> = {
  colo: { id: "colo", name: "Colorado Supreme Court", abbreviation: "Colo.", weight: "controlling", label: "Binding", detail: "The state's highest court binds every court of the state." },
  coloctapp: { id: "coloctapp", name: "Colorado Court of Appeals", abbreviation: "Colo. App.", weight: "controlling", label: "Binding", detail: "Published decisions of the court of appeals bind the trial courts." },
  cod: { id: "cod", name: "District Court, D. Colorado", abbreviation: "D. Colo.", weight: "persuasive", label: "Persuasive", detail: "A federal trial court's reading of state law persuades but does not bind." },
};

export interface SampleParagraph {
  t: string;
  /** Page markers: the offset in `t` where a page begins, and its label. */
  p?: [number, string][];
}

export interface SampleOpinion {
  kind: string;
  author: string | null;
  perCuriam?: boolean;
  paragraphs: SampleParagraph[];
}

export interface SampleDecision {
  id: string;
  title: string;
  shortTitle: string;
  fullTitle: string;
  court: keyof typeof sampleCourts;
  decidedAt: string;
  docket: string;
  judges: string;
  disposition: string;
  precedential: string;
  volume: string;
  reporter: string;
  page: string;
  citationCount: number;
  syllabus: string;
  headnotes: { paragraph: number; text: string }[];
  keyPassages: number[];
  cites: string[];
  opinions: SampleOpinion[];
}

/** A paragraph whose page begins at its start. */
const at = (page: string, t: string): SampleParagraph => ({ t, p: [[0, page]] });

export const sampleDecisions: readonly SampleDecision[] = [
  {
    id: "sd-halvorsen",
    title: "Halvorsen Milling Co. v. Brightwater Grain Cooperative",
    shortTitle: "Halvorsen Milling",
    fullTitle: "Halvorsen Milling Company, Petitioner, v. Brightwater Grain Cooperative, Respondent",
    court: "colo",
    decidedAt: "2009-03-16T00:00:00Z",
    docket: "07SC412",
    judges: "Marquez, C.J., and Ellery, Ruiz, Tollefson, JJ.",
    disposition: "Judgment affirmed.",
    precedential: "Published",
    volume: "204",
    reporter: "P.3d",
    page: "112",
    citationCount: 1384,
    syllabus: "A buyer who accepts goods and later discovers a defect may revoke acceptance only when the nonconformity substantially impairs the value of the goods to the buyer, judged by the buyer's particular needs.",
    headnotes: [
      { paragraph: 1, text: "Substantial impairment is measured by the buyer's own needs, not by the market's view of the goods." },
      { paragraph: 3, text: "Revocation must come within a reasonable time after the buyer discovers the defect." },
    ],
    keyPassages: [1, 3],
    cites: [],
    opinions: [
      {
        kind: "010combined",
        author: "Ellery",
        paragraphs: [
          at("112", "We granted certiorari to decide when a buyer who has accepted a shipment of goods may later revoke that acceptance because the goods fail to meet the contract's quality terms."),
          { t: "The test is whether the nonconformity substantially impairs the value of the goods to this buyer. A trivial departure from the contract's description does not suffice, but a departure that defeats the purpose for which the buyer bought the goods does, even if another buyer would have found them serviceable.", p: [[118, "117"]] },
          { t: "Here the grain's moisture content exceeded the contracted tolerance in every lot tested, and the buyer could not mill it without first drying it at its own cost. The trial court's finding of substantial impairment has ample support in the record." },
          at("118", "Revocation must also come within a reasonable time after the buyer discovers, or should have discovered, the ground for it. What is reasonable depends on the nature of the defect and the steps the buyer took to learn of it."),
          { t: "The judgment of the court of appeals is affirmed." },
        ],
      },
    ],
  },
  {
    id: "sd-pinecrest",
    title: "Pinecrest Fabrication, Inc. v. Dunmore Steel Supply",
    shortTitle: "Pinecrest Fabrication",
    fullTitle: "Pinecrest Fabrication, Inc., Plaintiff-Appellant, v. Dunmore Steel Supply, LLC, Defendant-Appellee",
    court: "coloctapp",
    decidedAt: "2014-08-21T00:00:00Z",
    docket: "13CA0877",
    judges: "Opinion by Judge Sandoval; Navarro and Kettering, JJ., concur.",
    disposition: "Judgment reversed and case remanded.",
    precedential: "Published",
    volume: "341",
    reporter: "P.3d",
    page: "1190",
    citationCount: 412,
    syllabus: "A seller who delivers nonconforming goods before the time for performance has a right to cure by a conforming delivery, but only if it seasonably notifies the buyer of its intention to cure.",
    headnotes: [{ paragraph: 2, text: "The seller's right to cure depends on seasonable notice of the intention to cure." }],
    keyPassages: [2],
    cites: ["sd-halvorsen"],
    opinions: [
      {
        kind: "020lead",
        author: "Sandoval",
        paragraphs: [
          at("1190", "The buyer rejected three deliveries of steel plate whose thickness fell outside the tolerance the purchase orders stated. The seller sued for the price, and the trial court held that the buyer had wrongfully rejected the goods."),
          { t: "We disagree. When a buyer rejects a tender because it does not conform, the seller may cure within the time for performance. The seller here said nothing about cure until after that time had passed." },
          { t: "A seller's right to cure is not a right to silence. It must seasonably notify the buyer that it intends to cure, so that the buyer can decide whether to wait or to cover elsewhere.", p: [[0, "1193"]] },
          { t: "Because the seller gave no such notice, the buyer's rejection was rightful, and the seller cannot recover the price of the rejected deliveries." },
        ],
      },
    ],
  },
  {
    id: "sd-aldergrove",
    title: "Aldergrove Packaging LLC v. Tenmile Plastics Corp.",
    shortTitle: "Aldergrove Packaging",
    fullTitle: "Aldergrove Packaging LLC v. Tenmile Plastics Corporation",
    court: "cod",
    decidedAt: "2017-11-02T00:00:00Z",
    docket: "1:16-cv-02218",
    judges: "Hollander, District Judge.",
    disposition: "Motion for partial summary judgment granted in part.",
    precedential: "Unpublished",
    volume: "289",
    reporter: "F. Supp. 3d",
    page: "1045",
    citationCount: 57,
    syllabus: "Under Colorado law, a statement of tolerances in a purchase order becomes an express warranty when it forms part of the basis of the bargain.",
    headnotes: [{ paragraph: 1, text: "Stated tolerances are an express warranty that the goods will meet them." }],
    keyPassages: [1],
    cites: ["sd-halvorsen", "sd-pinecrest"],
    opinions: [
      {
        kind: "010combined",
        author: "Hollander",
        paragraphs: [
          at("1045", "The parties agree that the purchase orders stated wall-thickness tolerances for the containers and that many containers fell outside them. They disagree about what that failure means."),
          { t: "A description of the goods that is part of the basis of the bargain creates an express warranty that the goods will conform to it. Tolerances written into a purchase order are such a description: they tell the seller what the buyer is paying for." },
          { t: "The seller's evidence that the containers were fit for ordinary use does not answer the claim. The warranty was not that the goods would be usable, but that they would meet the stated tolerances.", p: [[98, "1049"]] },
          { t: "The motion is granted as to the existence of the warranty and denied as to damages, which depend on disputed facts." },
        ],
      },
    ],
  },
  {
    id: "sd-corliss",
    title: "Corliss v. Redfield Orchards, Inc.",
    shortTitle: "Corliss",
    fullTitle: "Martha Corliss, Petitioner, v. Redfield Orchards, Inc., Respondent",
    court: "colo",
    decidedAt: "2001-05-29T00:00:00Z",
    docket: "00SC133",
    judges: "Whitcombe, C.J., and Marquez, Ruiz, JJ.; Lindqvist, J., dissents.",
    disposition: "Judgment reversed.",
    precedential: "Published",
    volume: "26",
    reporter: "P.3d",
    page: "501",
    citationCount: 2210,
    syllabus: "The notice a buyer must give of a breach need only inform the seller that the transaction is troublesome and must be watched; it need not detail every defect or threaten litigation.",
    headnotes: [
      { paragraph: 1, text: "Notice of breach need only tell the seller that the transaction is troublesome." },
      { paragraph: 2, text: "Whether notice came within a reasonable time is ordinarily a question of fact." },
    ],
    keyPassages: [1],
    cites: [],
    opinions: [
      {
        kind: "020lead",
        author: "Whitcombe",
        paragraphs: [
          at("501", "The question is what a buyer must say to a seller, and when, to keep its claim for breach of warranty after accepting the goods."),
          { t: "The notice need not be a formal claim. It is enough that the buyer lets the seller know that the transaction is troublesome and must be watched. A letter complaining that the fruit arrived bruised and under weight met that standard." },
          { t: "Whether notice came within a reasonable time is ordinarily for the finder of fact, who must weigh the buyer's opportunity to discover the defect against the seller's interest in prompt word of it.", p: [[0, "504"]] },
        ],
      },
      {
        kind: "040dissent",
        author: "Lindqvist",
        paragraphs: [
          { t: "I would hold that a notice which names no defect the seller can act upon does not serve the purposes the notice requirement exists to serve, and I respectfully dissent." },
          { t: "The majority's standard leaves sellers to guess which of a buyer's complaints are claims." },
        ],
      },
    ],
  },
  {
    id: "sd-voss",
    title: "Voss Industrial Supply v. Kinsley Foods, Inc.",
    shortTitle: "Voss Industrial",
    fullTitle: "Voss Industrial Supply Company, Plaintiff-Appellee, v. Kinsley Foods, Inc., Defendant-Appellant",
    court: "coloctapp",
    decidedAt: "2019-02-14T00:00:00Z",
    docket: "17CA2291",
    judges: "Opinion by Judge Abernathy; Sandoval and Pruitt, JJ., concur.",
    disposition: "Judgment affirmed in part and reversed in part.",
    precedential: "Published",
    volume: "440",
    reporter: "P.3d",
    page: "377",
    citationCount: 189,
    syllabus: "A buyer who keeps and uses goods after learning they do not conform has accepted them and owes their price, less any damages for the breach of warranty it proves.",
    headnotes: [{ paragraph: 1, text: "Continued use after discovering the defect is acceptance; the buyer owes the price less its warranty damages." }],
    keyPassages: [1, 2],
    cites: ["sd-halvorsen", "sd-corliss"],
    opinions: [
      {
        kind: "020lead",
        author: "Abernathy",
        paragraphs: [
          at("377", "A supplier sued a food processor for unpaid invoices on a three-year supply agreement. The processor counterclaimed that the ingredients it received were outside the agreed tolerances."),
          { t: "A buyer who, after a reasonable opportunity to inspect, keeps and uses the goods accepts them. Acceptance does not waive a claim for breach of warranty, but it does oblige the buyer to pay for the goods at the contract rate." },
          { t: "The processor used every lot in production. It therefore owes the invoiced price, and it may set off the damages it proves for the goods' failure to meet the agreed tolerances: the difference between the value of the goods as warranted and as accepted.", p: [[0, "381"]] },
          { t: "The trial court erred in refusing the set-off altogether; the processor's notice, though informal, was sufficient under Corliss." },
        ],
      },
    ],
  },
  {
    id: "sd-marrow",
    title: "Marrow Creek Dairy v. Stellan Equipment Co.",
    shortTitle: "Marrow Creek Dairy",
    fullTitle: "Marrow Creek Dairy, LLC v. Stellan Equipment Company",
    court: "cod",
    decidedAt: "2012-06-07T00:00:00Z",
    docket: "1:10-cv-01442",
    judges: "Fairbanks, District Judge.",
    disposition: "Judgment for the defendant.",
    precedential: "Unpublished",
    volume: "874",
    reporter: "F. Supp. 2d",
    page: "1207",
    citationCount: 33,
    syllabus: "A limitation of remedies to repair or replacement fails of its essential purpose when the seller cannot or will not make the goods conform within a reasonable time.",
    headnotes: [{ paragraph: 1, text: "An exclusive repair remedy fails when repairs do not succeed within a reasonable time." }],
    keyPassages: [1],
    cites: ["sd-corliss"],
    opinions: [
      {
        kind: "010combined",
        author: "Fairbanks",
        paragraphs: [
          at("1207", "The sales contract limited the buyer's remedies to repair or replacement of defective parts. The milking system failed repeatedly for eleven months."),
          { t: "A limited remedy fails of its essential purpose when the seller is unable or unwilling to repair the goods within a reasonable time. The buyer may then pursue the remedies the code otherwise provides." },
          { t: "Here the seller made repairs promptly each time and the system has run without fault since. The remedy did not fail, and the buyer is held to it." },
        ],
      },
    ],
  },
  {
    id: "sd-telluride",
    title: "Telluride Components v. Granger Electric",
    shortTitle: "Telluride Components",
    fullTitle: "Telluride Components, Inc., Petitioner, v. Granger Electric Company, Respondent",
    court: "colo",
    decidedAt: "2016-10-03T00:00:00Z",
    docket: "15SC298",
    judges: "Ruiz, C.J., and Tollefson, Ellery, Okonkwo, JJ.",
    disposition: "Judgment affirmed.",
    precedential: "Published",
    volume: "382",
    reporter: "P.3d",
    page: "226",
    citationCount: 611,
    syllabus: "Where a contract states measurable tolerances, a party's course of dealing may show how strictly the parties applied them, but cannot erase a tolerance the writing states.",
    headnotes: [{ paragraph: 2, text: "Course of dealing explains stated tolerances but does not contradict them." }],
    keyPassages: [2],
    cites: ["sd-halvorsen"],
    opinions: [
      {
        kind: "010combined",
        author: "Okonkwo",
        paragraphs: [
          at("226", "For six years the buyer accepted circuit housings that sometimes missed the contract's tolerances by small amounts. When it rejected a shipment that missed them by more, the seller argued that the course of dealing had relaxed the tolerances."),
          { t: "Course of dealing may explain or supplement the terms of a writing. It may not contradict an express term." },
          { t: "A buyer's willingness to take slightly nonconforming goods in the past shows, at most, how the parties measured small departures. It does not show that they abandoned the tolerance itself, and a departure beyond anything the buyer had accepted before is a breach.", p: [[120, "231"]] },
        ],
      },
    ],
  },
  {
    id: "sd-eastlake",
    title: "Eastlake Provisions, Inc. v. Corvalis Transport",
    shortTitle: "Eastlake Provisions",
    fullTitle: "Eastlake Provisions, Inc., Plaintiff-Appellant, v. Corvalis Transport, LLC, Defendant-Appellee",
    court: "coloctapp",
    decidedAt: "2011-12-08T00:00:00Z",
    docket: "10CA1555",
    judges: "Opinion by Judge Pruitt; Navarro, J., concurs; Kettering, J., concurs in the judgment.",
    disposition: "Judgment affirmed.",
    precedential: "Published",
    volume: "268",
    reporter: "P.3d",
    page: "640",
    citationCount: 96,
    syllabus: "Incidental and consequential damages of a buyer must be proved with reasonable certainty; lost profits resting on speculation are not recoverable.",
    headnotes: [{ paragraph: 1, text: "Lost profits must be proved with reasonable certainty." }],
    keyPassages: [1],
    cites: ["sd-corliss"],
    opinions: [
      {
        kind: "020lead",
        author: "Pruitt",
        paragraphs: [
          at("640", "The buyer sought lost profits on contracts it said it would have won had the goods arrived in conforming condition."),
          { t: "Consequential damages, including lost profits, are recoverable only when proved with reasonable certainty. A buyer need not prove the amount with precision, but it must give the finder of fact a reasonable basis for it." },
          { t: "The buyer's evidence was a list of bids it hoped to win. That is speculation, and the trial court rightly refused the award." },
        ],
      },
      {
        kind: "030concurrence",
        author: "Kettering",
        paragraphs: [{ t: "I agree that the award was properly refused, but I would rest the decision on the buyer's failure to mitigate rather than on the certainty of its proof." }],
      },
    ],
  },
  {
    id: "sd-silverton",
    title: "In re Silverton Mills Supply Contract",
    shortTitle: "Silverton Mills",
    fullTitle: "In re the Supply Contract of Silverton Mills, Inc.",
    court: "colo",
    decidedAt: "1994-01-24T00:00:00Z",
    docket: "92SC611",
    judges: "Per curiam.",
    disposition: "Answered the certified question.",
    precedential: "Published",
    volume: "866",
    reporter: "P.2d",
    page: "903",
    citationCount: 905,
    syllabus: "An installment contract may be cancelled for a defective installment only when the defect substantially impairs the value of the whole contract.",
    headnotes: [{ paragraph: 1, text: "One defective installment justifies cancelling the whole contract only if it substantially impairs the whole." }],
    keyPassages: [1],
    cites: [],
    opinions: [
      {
        kind: "010combined",
        author: null,
        perCuriam: true,
        paragraphs: [
          at("903", "The federal court asks whether a buyer under an installment contract may cancel the entire contract because one installment did not conform."),
          { t: "A buyer may reject a nonconforming installment that substantially impairs the value of that installment. It may treat the whole contract as breached only when the nonconformity of one or more installments substantially impairs the value of the whole contract." },
          { t: "We answer the certified question accordingly." },
        ],
      },
    ],
  },
  {
    id: "sd-brennan",
    title: "Brennan Hardwoods v. Loveland Cabinetry",
    shortTitle: "Brennan Hardwoods",
    fullTitle: "Brennan Hardwoods, LLC, Plaintiff-Appellee, v. Loveland Cabinetry, Inc., Defendant-Appellant",
    court: "coloctapp",
    decidedAt: "2021-04-29T00:00:00Z",
    docket: "20CA0402",
    judges: "Opinion by Judge Navarro; Abernathy and Ostrowski, JJ., concur.",
    disposition: "Judgment affirmed.",
    precedential: "Published",
    volume: "491",
    reporter: "P.3d",
    page: "820",
    citationCount: 44,
    syllabus: "Under a multi-year supply agreement, a buyer who cancels after a single out-of-tolerance installment, without showing impairment of the whole contract, repudiates the agreement.",
    headnotes: [{ paragraph: 1, text: "Cancelling for one installment without impairment of the whole is repudiation." }],
    keyPassages: [1, 2],
    cites: ["sd-silverton", "sd-telluride", "sd-voss"],
    opinions: [
      {
        kind: "020lead",
        author: "Navarro",
        paragraphs: [
          at("820", "The cabinet maker cancelled a three-year lumber supply agreement after one delivery arrived with moisture content above the agreed tolerance, and refused to pay the outstanding invoices."),
          { t: "Under Silverton Mills, one defective installment justifies cancelling the whole agreement only when it substantially impairs the value of the whole. The buyer offered no evidence that the later deliveries would fail, and the seller had offered to replace the lot." },
          { t: "The buyer's cancellation was therefore a repudiation. The seller may recover the unpaid invoices, and the buyer keeps its claim for the one nonconforming lot under Voss Industrial.", p: [[0, "823"]] },
        ],
      },
    ],
  },
  {
    id: "sd-quarry",
    title: "Quarry Hill Aggregates v. Fenwick County",
    shortTitle: "Quarry Hill",
    fullTitle: "Quarry Hill Aggregates, Inc. v. Board of County Commissioners of Fenwick County",
    court: "cod",
    decidedAt: "2020-09-15T00:00:00Z",
    docket: "1:19-cv-00730",
    judges: "Ishikawa, District Judge.",
    disposition: "Motion to dismiss denied.",
    precedential: "Unpublished",
    volume: "486",
    reporter: "F. Supp. 3d",
    page: "1311",
    citationCount: 12,
    syllabus: "Testing by a buyer's own laboratory under a protocol the contract does not name may still show nonconformity, but the seller may contest the protocol at trial.",
    headnotes: [{ paragraph: 1, text: "A buyer's own testing may prove nonconformity; the protocol is open to challenge." }],
    keyPassages: [1],
    cites: ["sd-aldergrove", "sd-telluride"],
    opinions: [
      {
        kind: "010combined",
        author: "Ishikawa",
        paragraphs: [
          at("1311", "The county rejected gravel that its own laboratory found outside the gradation band the contract specified. The supplier says the county used the wrong test."),
          { t: "Nothing in the contract names a testing protocol. The county's results are evidence of nonconformity, and the supplier's criticism of the protocol goes to their weight, not to whether the claim may proceed." },
          { t: "The motion to dismiss is denied." },
        ],
      },
    ],
  },
  {
    id: "sd-idlewild",
    title: "Idlewild Orchards v. Harmon Cold Storage",
    shortTitle: "Idlewild Orchards",
    fullTitle: "Idlewild Orchards, Inc., Plaintiff-Appellant, v. Harmon Cold Storage, LLC, Defendant-Appellee",
    court: "coloctapp",
    decidedAt: "2023-07-13T00:00:00Z",
    docket: "22CA0118",
    judges: "Opinion by Judge Ostrowski; Pruitt and Navarro, JJ., concur.",
    disposition: "Judgment reversed.",
    precedential: "Published",
    volume: "533",
    reporter: "P.3d",
    page: "95",
    citationCount: 8,
    syllabus: "Notice of breach sent by e-mail to the seller's account manager satisfies the notice requirement when the parties conducted their business that way.",
    headnotes: [{ paragraph: 1, text: "E-mail to the usual contact is notice when the parties dealt that way." }],
    keyPassages: [1],
    cites: ["sd-corliss", "sd-voss", "sd-eastlake"],
    opinions: [
      {
        kind: "020lead",
        author: "Ostrowski",
        paragraphs: [
          at("95", "The trial court held that the buyer's e-mails to the seller's account manager were not notice of breach because they were not sent to the address the contract named for notices."),
          { t: "The contract's notice clause governs notices of termination, not every complaint about the goods. Under Corliss, notice of breach need only tell the seller that the transaction is troublesome, and an e-mail to the person with whom the buyer dealt every week does that." },
          { t: "We reverse and remand for trial on the buyer's warranty claim." },
        ],
      },
    ],
  },
];
