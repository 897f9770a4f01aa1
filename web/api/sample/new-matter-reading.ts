// The sample complaint: a fictitious pleading the new-case window reads
// without the service, so a first-time user sees what a reading finds.

export const sampleComplaint = {
  fields: {
    name: "Halden Orchards v. Brightwater Cold Storage",
    court: "Superior Court of Alder County",
    caseNumber: "25-CV-00917",
    judge: "",
    plaintiffs: "Halden Orchards, LLC",
    defendants: "Brightwater Cold Storage, Inc.; Corwin Vale",
    juryDemand: true,
  },
  title: "Complaint for Damages",
  paragraphs: 68,
  counts: 7,
};
