// The productions sections' own texts.

/** "{n} document(s)": the number and the noun, with "s" unless the number is 1. */
export const plural = (n: number, noun: string) => `${n} ${noun}${n === 1 ? "" : "s"}`;

/** How a document is named: its code, else its description. */
export const itemName = (item: { code: string; description: string }) => item.code || item.description;

export const productionTexts = {
  opened: (name: string) => `Opened ${name}`,
  added: (n: number, name: string) => `Added ${plural(n, "document")} to ${name}`,
  removed: (items: readonly { code: string }[], name: string) => `${items.length === 1 ? `Removed ${items[0]!.code || "a document"}` : `Removed ${plural(items.length, "document")}`} from ${name}`,
  withheld: (item: { code: string; description: string }) => `Withheld ${itemName(item)}`,
  released: (item: { code: string; description: string }) => `No longer withholding ${itemName(item)}`,
  editedLog: (bates: string) => `Edited log entry ${bates}`,
  newProduction: "New production",
  create: "Create",
  name: "Name",
  to: "To",
  notes: "Notes",
  withholdTitle: (item: { code: string; description: string }) => `Withhold ${itemName(item)}`,
  withhold: "Withhold",
  stopWithholding: "Stop withholding",
  privilege: "Privilege",
  reason: "Reason",
  reasonHint: "This is the description that goes on the privilege log.",
  logTitle: (bates: string) => `Log entry ${bates}`,
  date: "Date",
  author: "Author",
  recipients: "Recipients",
  description: "Description",
  edit: "Edit",
  menu: {
    withhold: "Withhold…",
    stopWithholding: "Stop Withholding",
    remove: (n: number) => (n === 1 ? "Remove from Set" : `Remove ${n} from Set`),
    copyRanges: (n: number) => (n === 1 ? "Copy Bates Range" : `Copy ${n} Bates Ranges`),
    editEntry: "Edit Entry…",
  },
  status: { withheld: "Withheld", inVault: "In vault", produced: "Produced" },
  documents: (n: number) => `${n} documents`,
  entries: (n: number) => `${n} entries`,
  productions: (n: number) => `${n} productions`,
  onLog: (n: number) => `${n} on privilege log`,
  open: "Open",
  nothingWithheld: "Nothing withheld",
};
