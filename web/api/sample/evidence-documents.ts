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
  "MSC-000101": {
    paragraphs: [
      "SUPPLY AGREEMENT",
      "This Supply Agreement is made on March 2, 2021 between Meridian Industrial Supply, Inc. (“Supplier”) and Castellan Foods, LLC (“Buyer”).",
      "1. Supply. Supplier shall deliver the goods of each purchase order to Buyer’s Alder warehouse, meeting the standards of Schedule B, for a term of three years.",
      "4.2 Payment. Buyer shall pay each invoice in full within thirty (30) days of its date. Amounts unpaid when due bear interest at one percent per month.",
      "7. Rejection. Buyer may reject a lot that does not meet Schedule B only by written notice stating the nonconformity. A lot not so rejected is accepted.",
    ],
  },
  "MSC-000301": {
    mail: {
      from: "Simone Delacroix <sdelacroix@castellanfoods.example>",
      to: "Renata Okafor <rokafor@meridiansupply.example>",
      subject: "Lot 22 — out-of-tolerance readings",
    },
    paragraphs: [
      "Renata,",
      "Our incoming checks on lot 22 came back outside the Schedule B range on two of the five samples. We have put the lot on hold while we run them again.",
      "I will send the full readings once the retest is done. Until then please hold further shipments from that batch.",
      "Simone",
    ],
  },
  "MSC-000310": {
    paragraphs: [
      "June 20, 2024",
      "Re: Invoices 114, 118 and 121",
      "Meridian Industrial Supply, Inc. demands payment of the balance of $142,650.00 due under the Supply Agreement of March 2, 2021, which requires payment within thirty days of each invoice.",
      "Unless payment is received within ten days, Meridian will pursue its remedies without further notice.",
    ],
  },
};
