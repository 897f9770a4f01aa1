import type { SectionId } from "./sections";
import type { Tab } from "./tabs";
import type { AssistantFocus } from "./viewContext";

// Which section an item kind belongs to, for the navigator's selected group
// and the assistant's focus.

const sectionOfKind: Readonly<Record<string, SectionId>> = {
  evidence: "evidence",
  count: "counts",
  fact: "facts",
  issue: "issues",
  contradiction: "contradictions",
  witness: "witnesses",
  person: "people",
  affidavit: "affidavits",
  transaction: "transactions",
  damage: "damages",
  request: "requests",
  disclosure: "disclosures",
  production: "productions",
  pleading: "pleadings",
  authority: "authority",
  folder: "authority",
  timeEntry: "time",
  document: "composer",
};

/** The section a tab belongs to: its own, or its item kind's; none for kinds outside the navigator. */
export function sectionOfTab(tab: Tab): SectionId | undefined {
  return tab.kind === "area" ? tab.area : sectionOfKind[tab.item];
}

/** The assistant's focus that an item tab gives when the caller names none. */
export function focusOfTab(tab: Tab | undefined): AssistantFocus | null {
  if (!tab || tab.kind !== "item") return null;
  const label = tab.title;
  switch (tab.item) {
    case "witness":
    case "person":
      return { personId: tab.id, label };
    case "count":
      return { countId: tab.id, label };
    case "evidence":
      return { evidenceId: tab.id, label };
    case "fact":
      return { factId: tab.id, label };
    default:
      return null;
  }
}
