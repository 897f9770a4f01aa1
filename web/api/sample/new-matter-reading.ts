// The sample complaint: a fictitious pleading of 68 numbered paragraphs and
// seven counts, and a recorded reading of it (events stamped with the
// milliseconds from the start), which the new-case window plays without
// the service so a first-time user sees what a reading finds.

const plaintiff = "Halden Orchards, LLC";
const storage = "Brightwater Cold Storage, Inc.";
const manager = "Corwin Vale";

export const sampleComplaintFields = {
  name: "Halden Orchards v. Brightwater Cold Storage",
  court: "Superior Court of Alder County",
  caseNumber: "25-CV-00917",
  judge: "",
  plaintiffs: plaintiff,
  defendants: `${storage}; ${manager}`,
  juryDemand: true,
};

const facts = [
  `Plaintiff ${plaintiff} grows and packs apples in Alder County.`,
  `Defendant ${storage} operates a controlled-atmosphere warehouse in Wenlow.`,
  `Defendant ${manager} is the warehouse manager of Brightwater and resides in Alder County.`,
  "This Court has jurisdiction over the parties, who reside or do business in Alder County.",
  "Venue is proper because the storage contract was signed and performed in Alder County.",
  "On September 3, 2024, Halden and Brightwater signed a Storage Agreement for the 2024 harvest.",
  "Under the Storage Agreement Brightwater promised to hold 1,200 bins at 33 to 35 degrees Fahrenheit.",
  "Brightwater promised to keep oxygen below 2 percent in every controlled-atmosphere room.",
  "Halden paid the storage fee of $48,600 in full on September 20, 2024.",
  "Halden delivered 1,200 bins of Honeycrisp apples between September 10 and October 4, 2024.",
  "Brightwater issued a warehouse receipt for each delivery.",
  "On or about November 18, 2024, the refrigeration plant serving Rooms 4 and 5 failed.",
  "Brightwater did not notify Halden of the failure.",
  "The temperature in Rooms 4 and 5 rose above 50 degrees for at least three days.",
  `On information and belief, ${manager} disabled the room alarms during a repair.`,
  `${manager} told Halden's packing manager on November 25, 2024 that every room was in range.`,
  "Halden relied on that statement and scheduled its December sales from Rooms 4 and 5.",
  "On December 9, 2024, Halden's inspector found soft, bruised and mealy fruit in 610 bins.",
  "An independent inspector condemned the 610 bins as unfit for fresh sale.",
  "Brightwater sold 140 of the condemned bins to a juice processor and kept the proceeds.",
  "Halden lost fresh-market sales of $412,500 on the condemned fruit.",
  "Halden paid $18,300 to haul and dispose of the remaining condemned bins.",
];

const counts = [
  { title: "Breach of contract", against: [storage], elements: ["A valid storage contract", "Plaintiff's performance", "Defendant's breach", "Resulting damages"] },
  { title: "Breach of the implied covenant of good faith", against: [storage], elements: ["A contract between the parties", "Conduct that frustrated its benefit", "Resulting damages"] },
  { title: "Negligence of a bailee", against: [storage, manager], elements: ["Goods delivered into the defendant's care", "Failure to use reasonable care", "Loss caused by that failure"] },
  { title: "Conversion", against: [storage], elements: ["Plaintiff's right to the goods", "Defendant's sale of the goods", "Damages"] },
  { title: "Unjust enrichment", against: [storage], elements: ["A benefit conferred on the defendant", "Retention that would be unjust"] },
  { title: "Negligent misrepresentation", against: [manager], elements: ["A false statement of fact", "Reasonable reliance", "Loss caused by the reliance"] },
  { title: "Unfair trade practices", against: [storage], elements: ["Trade or commerce", "An unfair or deceptive act", "Ascertainable loss"] },
];

const roman = ["I", "II", "III", "IV", "V", "VI", "VII"];

function buildParagraphs() {
  const paragraphs: { n: number; text: string }[] = facts.map((text, i) => ({ n: i + 1, text }));
  const headings: { number: number; title: string; first: number }[] = [];
  const elementParagraphs: number[][][] = [];
  counts.forEach((count, c) => {
    const first = paragraphs.length + 1;
    headings.push({ number: c + 1, title: `COUNT ${roman[c]} — ${count.title.toUpperCase()}`, first });
    paragraphs.push({ n: first, text: `Plaintiff repeats paragraphs 1 through ${facts.length}.` });
    elementParagraphs.push(
      count.elements.map((element, e) => {
        const n = paragraphs.length + 1;
        paragraphs.push({ n, text: `${element}: ${facts[(c * 3 + e + 5) % facts.length]!.replace(/\.$/, "")}, as alleged above.` });
        // the unfair-practices count pleads no paragraph for its loss
        return c === 6 && e === 2 ? [] : [n, 6 + ((c + e) % 16)];
      }),
    );
  });
  while (paragraphs.length < 66) paragraphs.push({ n: paragraphs.length + 1, text: "Brightwater's conduct was willful and in reckless disregard of Halden's rights." });
  paragraphs.push({ n: 67, text: "Plaintiff demands a trial by jury on every issue so triable." });
  paragraphs.push({ n: 68, text: "Plaintiff asks for damages of $430,800, interest, costs and such further relief as is just." });
  return { paragraphs, headings, elementParagraphs };
}

const { paragraphs, headings, elementParagraphs } = buildParagraphs();

const money = [
  { amount: "$48,600", paragraph: 9 },
  { amount: "$412,500", paragraph: 21 },
  { amount: "$18,300", paragraph: 22 },
  { amount: "$430,800", paragraph: 68 },
];

const people = [
  { fullName: manager, role: "Warehouse manager" },
  { fullName: "Ines Marlow", role: "Packing manager" },
  { fullName: "Theo Brandt", role: "Independent inspector" },
];

const dates = [
  { title: "Storage Agreement signed", iso: "2024-09-03", display: "September 3, 2024", paragraphs: [6] },
  { title: "Storage fee paid", iso: "2024-09-20", display: "September 20, 2024", paragraphs: [9] },
  { title: "Refrigeration failure", iso: "2024-11-18", display: "on or about November 18, 2024", paragraphs: [12] },
  { title: "Statement that every room was in range", iso: "2024-11-25", display: "November 25, 2024", paragraphs: [16] },
  { title: "Damaged fruit found", iso: "2024-12-09", display: "December 9, 2024", paragraphs: [18] },
];

function buildEvents() {
  const events: { at: number; event: string; data: unknown }[] = [{ at: 1_800, event: "parsed", data: { paragraphs, headings, money } }];
  let at = 5_200;
  const part = (data: Record<string, unknown>, gap = 700) => {
    events.push({ at, event: "part", data });
    at += gap;
  };
  part({ type: "party", name: plaintiff, role: "PLAINTIFF" });
  part({ type: "party", name: storage, role: "DEFENDANT" });
  part({ type: "party", name: manager, role: "DEFENDANT" });
  counts.forEach((count, index) => {
    part({ type: "count", index, number: index + 1, title: count.title }, 900);
    part({ type: "against", index, against: count.against }, 300);
    count.elements.forEach((title, e) => part({ type: "element", count: index, title, paragraphs: elementParagraphs[index]![e]! }, 1_050));
  });
  for (const person of people) part({ type: "person", ...person }, 600);
  facts.slice(5).forEach((statement, i) => part({ type: "fact", statement, paragraphs: [i + 6] }, 260));
  for (const date of dates) part({ type: "date", ...date }, 500);
  events.push({ at: 65_400, event: "stage", data: { stage: "saving" } });
  const claims = counts.map((c, i) => ({ number: i + 1, title: c.title, against: c.against, elements: c.elements.map((title, e) => ({ title, paragraphs: elementParagraphs[i]![e]! })) }));
  const elements = claims.reduce((n, c) => n + c.elements.length, 0);
  events.push({
    at: 67_178,
    event: "done",
    data: {
      claims,
      stats: {
        claims: claims.length,
        elements,
        pleaded: claims.reduce((n, c) => n + c.elements.filter((e) => e.paragraphs.length > 0).length, 0),
        people: people.length + 3,
        dates: dates.length,
        allegations: facts.length - 5,
        paragraphs: paragraphs.length,
      },
      sought: { amount: "$430,800", paragraph: 68 },
      money,
      look: [
        { tone: "red", where: "Count VII", title: "Ascertainable loss is not pleaded", detail: "No paragraph pleads the loss the unfair-practices count needs." },
        { tone: "amber", where: "¶15", title: "Alleged on information and belief", detail: "The disabled alarms rest on belief, not knowledge." },
        { tone: "amber", where: "Count V", title: "Damages element without a figure", detail: "The benefit Brightwater kept is not valued." },
      ],
    },
  });
  return events;
}

export const sampleComplaint = {
  fields: sampleComplaintFields,
  title: "Complaint for Damages and Demand for Jury Trial",
  paragraphs: paragraphs.length,
  counts: counts.length,
};

/** The recorded reading, about 67 s in all. */
export const sampleReading = { ...sampleComplaint, events: buildEvents() };
