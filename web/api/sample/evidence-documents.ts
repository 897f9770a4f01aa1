// The text the viewer shows, in sample mode, on the first page of a few
// sample items in place of an original; one of them is an e-mail with its
// header. Other items show their title, custodian and date.

export interface SampleMailHeader {
  from: string;
  to: string;
  subject: string;
}

export interface SampleDocumentText {
  mail?: SampleMailHeader;
  paragraphs: readonly string[];
}

export const sampleDocumentTexts: Readonly<Record<string, SampleDocumentText>> = {
  "MSC-0001": {
    paragraphs: [
      "MASTER SUPPLY AGREEMENT",
      "This Master Supply Agreement is made on March 15, 2021 between Meridian Industrial Supply, Inc. (“Supplier”) and Castellan Foods, LLC (“Buyer”).",
      "1. Supply. Supplier shall supply FB-20 food-grade conveyor belting to Buyer’s plants at Alder Falls and Wenlow in the quantities of each purchase order, at the unit prices of Schedule A, for a term of three years.",
      "5. Payment. Buyer shall pay each invoice in full within thirty (30) days of its date. Amounts unpaid when due bear interest at one percent per month.",
      "7.2 Rejection. Buyer may reject a nonconforming lot only by written notice given within ten (10) days of delivery, stating the nonconformity. A lot not so rejected is accepted.",
    ],
  },
  "MSC-0042": {
    mail: {
      from: "Ruth Okafor <rokafor@castellanfoods.example>",
      to: "Tomas Reyes <treyes@meridiansupply.example>",
      subject: "Lot 4471 — belting issues at Wenlow",
    },
    paragraphs: [
      "Tomas,",
      "Our Wenlow line crew says the FB-20 belting from lot 4471 is tracking off centre and fraying at the edges after a week in service. We have pulled two rolls off the line.",
      "Please send someone to look at it. Until we know more we are holding payment on the August invoice.",
      "Ruth",
    ],
  },
  "MSC-0047": {
    paragraphs: [
      "September 5, 2023",
      "Re: Notice of nonconformity, lot 4471",
      "Castellan Foods, LLC gives notice that the FB-20 belting delivered as lot 4471 on July 31, 2023 does not conform to the specification sheet incorporated in the Master Supply Agreement.",
      "Castellan rejects the lot and withholds payment of invoice INV-22904 pending replacement.",
    ],
  },
};

