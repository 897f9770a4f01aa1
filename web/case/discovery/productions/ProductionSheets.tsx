import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { batesStamp, highestBates, itemsToStamp } from "../../../api/bates";
import type { ProductionSet } from "../../../api/production-sets";
import { backendKind } from "../../../shell/backendChoice";
import { Pill } from "../../../shell/kit/bars";
import { FormField, FormGrid, DateInput, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { discoveryQueries } from "../queries";
import { discoveryToday } from "../shared";
import { useDiscoveryOperations } from "../useOperations";
import { documentsToAdd } from "./documents";

// Adding documents to a set; stamping it with Bates numbers and recording it
// as produced, neither of which can be undone.

const plural = (n: number, noun: string) => `${n} ${noun}${n === 1 ? "" : "s"}`;

/**
 * The sheet's default numbering: after the matter's highest number; with
 * none, live, six digits and no prefix, and in the sample four digits under
 * its own prefix.
 */
export function defaultNumbering(all: readonly ProductionSet[], sample: { batesPrefix: string } | null): { prefix: string; width: number; start: number } {
  const highest = highestBates(all);
  if (highest) return { prefix: highest.prefix, width: highest.width, start: highest.number + 1 };
  return sample ? { prefix: sample.batesPrefix, width: 4, start: 1 } : { prefix: "", width: 6, start: 1 };
}

export function StampSheet({ matterId, production, all, close }: { matterId: string; production: ProductionSet; all: readonly ProductionSet[]; close: () => void }) {
  const operations = useDiscoveryOperations(matterId);
  const defaults = useQuery(discoveryQueries.productionDefaults(matterId)).data;
  const start = defaultNumbering(all, backendKind() === "live" || !defaults ? null : defaults);
  const [edits, setEdits] = useState<{ prefix?: string; width?: string; start?: string }>({});
  const form = { prefix: edits.prefix ?? start.prefix, width: edits.width ?? String(start.width), start: edits.start ?? String(start.start) };
  const { busy, save } = useSheetSave(close);
  const items = itemsToStamp(production.items);
  const pages = items.reduce((sum, i) => sum + Math.max(1, i.pages ?? 1), 0);
  const width = Number(form.width);
  const first = Number(form.start);
  const valid = Number.isInteger(width) && width >= 1 && width <= 12 && Number.isInteger(first) && first >= 1 && items.length > 0;
  return (
    <Sheet
      title={`Assign Bates numbers to ${production.name}?`}
      submitLabel="Assign"
      danger
      width={480}
      cancel={close}
      canSubmit={valid}
      busy={busy}
      submit={() => void save(() => operations.productions.stamp(production, form.prefix, width, first))}
    >
      <FormGrid>
        <FormField label="Prefix">
          <TextInput value={form.prefix} change={(prefix) => setEdits((f) => ({ ...f, prefix }))} mono />
        </FormField>
        <FormField label="Digits">
          <TextInput value={form.width} change={(value) => setEdits((f) => ({ ...f, width: value }))} type="number" />
        </FormField>
        <FormField label="Start at" hint="Numbering runs across the matter; a number already stamped is refused.">
          <TextInput value={form.start} change={(value) => setEdits((f) => ({ ...f, start: value }))} type="number" />
        </FormField>
      </FormGrid>
      <p className="muted">
        {plural(items.length, "document")} · {plural(pages, "page")}
      </p>
      {valid && <p className="mono">{`${batesStamp(form.prefix, width, first)}–${batesStamp(form.prefix, width, first + pages - 1)}`}</p>}
      <p className="muted">Can’t be undone</p>
    </Sheet>
  );
}

export function ProduceSheet({ matterId, production, close }: { matterId: string; production: ProductionSet; close: () => void }) {
  const operations = useDiscoveryOperations(matterId);
  const [day, setDay] = useState(discoveryToday());
  const { busy, save } = useSheetSave(close);
  const withheld = production.items.filter((i) => i.withheld).length;
  return (
    <Sheet
      title={`Record ${production.name} as produced?`}
      submitLabel="Record produced"
      danger
      width={440}
      cancel={close}
      canSubmit={day !== ""}
      busy={busy}
      submit={() => void save(() => operations.productions.produce(production, day))}
    >
      <FormGrid>
        <FormField label="Produced on" hint="After this the set is closed: what was produced, and what was withheld and why, is the record between the parties." wide>
          <DateInput value={day} change={setDay} />
        </FormField>
      </FormGrid>
      <p className="muted">
        {plural(production.items.length - withheld, "document")} produced · {withheld} withheld
      </p>
      <p className="muted">Can’t be undone</p>
    </Sheet>
  );
}

export function AddDocumentsSheet({ matterId, production, close }: { matterId: string; production: ProductionSet; close: () => void }) {
  const operations = useDiscoveryOperations(matterId);
  const vault = useQuery(discoveryQueries.vault(matterId)).data ?? [];
  const [text, setText] = useState("");
  const { busy, save } = useSheetSave(close);
  const { found, missing } = documentsToAdd(text, vault, production.items);
  const rows = vault.filter((r) => found.some((f) => f.id === r.id));
  return (
    <Sheet
      title={`Add to ${production.name}`}
      submitLabel={found.length > 1 ? `Add ${found.length}` : "Add"}
      width={560}
      cancel={close}
      canSubmit={found.length > 0}
      busy={busy}
      submit={() => void save(() => operations.productions.addDocuments(production, rows))}
    >
      <FormGrid>
        <FormField label="Evidence codes" hint="Separate codes with commas or spaces. Documents already in the set are skipped." wide>
          <TextInput value={text} change={setText} mono />
        </FormField>
      </FormGrid>
      <ul className="discovery-found">
        {found.map((f) => (
          <li key={f.id}>
            <span className="mono">{f.code}</span> {f.title}
          </li>
        ))}
        {missing.map((code) => (
          <li key={code}>
            <span className="mono">{code}</span> <Pill tone="red">Not in the vault</Pill>
          </li>
        ))}
      </ul>
    </Sheet>
  );
}
