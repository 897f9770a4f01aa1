import type { AuditChannel } from "../../api/enums";
import type { Tone } from "../../shell/kit/labels";
import { product } from "../../shell/launch/texts";

// The reports area's texts and constants: reports, the audit log and case export.


export const channels: Readonly<Record<AuditChannel, { label: string; tone: Tone }>> = {
  web: { label: "Web", tone: "slate" },
  desktop: { label: "Desktop", tone: "brand" },
  office: { label: "Word/Excel add-in", tone: "amber" },
  system: { label: product, tone: "violet" },
};
export const channelLabel = (channel: string): string => channels[channel as AuditChannel]?.label ?? channel;

export const reportTexts = {
  sheet: "Reports",
  open: "Open",
  noReports: "No reports for your role",
  liveOnly: "Live only",
  noSuch: "No such report",
  noRole: "Your role can’t run this report",
  notForCase: "Not available for this case",
  cannotOpen: "Can’t open this report",
  assembling: "Assembling…",
  workProduct: "Work product",
  producible: "Producible",
  legend: "Attorney work product — do not produce.",
  runningWorkProduct: "Attorney work product",
  noRecords: "No records in this category.",
  zoomIn: "Zoom In",
  zoomOut: "Zoom Out",
  print: "Print",
  word: "Word",
  excel: "Excel",
  csv: "CSV",
  saving: "Saving…",
  newWindow: "Open in New Window",
  saved: (name: string) => `Saved ${name}`,
  notSaved: "Couldn’t save the report.",
  page: (n: number, total: number) => `Page ${n} of ${total}`,
} as const;

export const auditTexts = {
  title: "Audit Log",
  noRole: "Your role can’t see the audit log",
  exportCsv: "Export CSV",
  filter: "Filter",
  everyone: "Everyone",
  ai: `${product} AI`,
  allActions: "All actions",
  person: "Person",
  action: "Action",
  from: "From",
  to: "To",
  clear: "Clear",
  none: "No events match",
  failed: "Can’t load the audit log",
  columns: { when: "When", who: "Who", action: "Action", record: "Record", channel: "Channel", ip: "IP" },
  change: "Change",
  noValues: "No values",
  field: "Field",
  before: "Before",
  after: "After",
  events: (n: number) => `${n} events`,
  selected: (n: number) => `${n} selected`,
  saved: (name: string) => `Saved ${name}`,
  notSaved: "Couldn’t save the CSV.",
  capped: (n: number, total: number) => `Showing the first ${n} of ${total} events`,
} as const;

export const exportTexts = {
  title: "Export Case",
  submit: "Export",
  noRole: "Your role can’t export originals",
  sizing: "Sizing the export…",
  cannotSize: "Can’t size the export",
  originals: "Originals",
  parts: "Parts",
  index: "Index",
  indexText: "index.csv in part 1 · code, part, SHA-256",
  leftOut: "Left out",
  none: "None",
  reports: "Reports",
  notIncluded: "Not included",
  noFolder: "No folder chosen",
  chooseFolder: "Choose Folder…",
  liveOnly: "Live only",
  partsText: (n: number) => `${n === 1 ? "1 ZIP file" : `${n} ZIP files`} · up to 250 MB each`,
  onDrive: (n: number) => `${n} on the firm drive, not uploaded`,
  partOf: (n: number, total: number) => `${n} of ${total}`,
  progress: (n: number, total: number) => `Part ${n} of ${total}…`,
  exported: (n: number) => `Exported ${n === 1 ? "1 part" : `${n} parts`}`,
  stopped: "The export stopped.",
  renamed: (n: number) => (n === 1 ? "1 file of that name was already in the folder; the part was saved under a free name." : `${n} files of those names were already in the folder; the parts were saved under free names.`),
} as const;
