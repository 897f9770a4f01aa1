import { Plus } from "lucide-react";
import { useState } from "react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { FormField, FormGrid, TextArea, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { copyText } from "../../claims/pieces/copy";
import { allowed } from "../../claims/pieces/permissions";
import { LabelPill } from "../../claims/pieces/pills";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { useWitnessActions } from "../data/hooks";
import type { ExpectedView, WitnessView } from "../data/model";
import { testimonyStatusLabels } from "../data/vocabulary";
import { useTabStatus } from "../pieces/useTabStatus";
import { commonTexts, prepTexts } from "../texts";
import { mayRemoveExpected, statusActions } from "./expectedActions";
import { promisedTestimony } from "./testimonyGuard";

// What a witness may be able to say, with its confirmation and approval path.

export function ExpectedTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  const actions = useWitnessActions(ctx.matterId);
  const [selection, setSelection] = useState<string[]>([]);
  const [adding, setAdding] = useState(false);
  const add = allowed(ctx, "person.edit");
  const approve = allowed(ctx, "testimony.approve");
  // an item removed (here with undo, or in another window) leaves the selection, which the status line counts
  useSelectionKeptToRows(w.expected, setSelection);
  useTabStatus(ctx, { selected: selection.length, count: w.expected.length, noun: "expected" });

  const columns: Column<ExpectedView>[] = [
    { key: "subject", label: "Subject", width: "minmax(160px,0.6fr)", render: (x) => x.subject, sort: (x) => x.subject },
    { key: "summary", label: "Expected", width: "minmax(240px,1fr)", render: (x) => <span title={x.summary}>{x.summary}</span> },
    { key: "source", label: "Source", width: "190px", className: "mono", render: (x) => <span title={x.source}>{x.source}</span> },
    { key: "status", label: "Status", width: "150px", render: (x) => <LabelPill of={testimonyStatusLabels[x.status]} />, sort: (x) => x.status },
  ];

  const setStatus = (x: ExpectedView, to: ExpectedView["status"]) => void actions.setExpectedStatus(w, x, to);

  const menu = (picked: ExpectedView[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    const entries: MenuEntry[] = [];
    if (one) {
      for (const a of statusActions(one.status, ctx)) entries.push({ label: a.label, onSelect: () => setStatus(one, a.to) });
      if (mayRemoveExpected(one.status, ctx)) entries.push({ label: commonTexts.remove, danger: true, onSelect: () => void actions.removeExpected(w, one) });
      if (entries.length > 0) entries.push("sep");
    }
    entries.push({ label: prepTexts.copySummary, onSelect: () => copyText(picked.map((x) => `${x.summary} (${x.source})`).join("\n")) });
    return entries;
  };

  const single = selection.length === 1 ? (w.expected.find((x) => x.id === selection[0]) ?? null) : null;

  return (
    <div className="people-tab">
      {(add || approve) && (
        <div className="people-tab-tools">
          {add && (
            <button type="button" className="btn" onClick={() => setAdding(true)}>
              <Plus className="i" aria-hidden />
              {prepTexts.addExpected}
            </button>
          )}
          {single &&
            statusActions(single.status, ctx).map((a) => (
              <button key={a.to} type="button" className="btn secondary" onClick={() => setStatus(single, a.to)}>
                {a.label}
              </button>
            ))}
        </div>
      )}
      <DataGrid
        rows={w.expected}
        getId={(x) => x.id}
        selection={selection}
        onSelection={setSelection}
        columns={columns}
        label="Expected testimony"
        minWidth={820}
        empty={prepTexts.noExpected}
        menu={menu}
      />
      {adding && <AddExpectedSheet ctx={ctx} w={w} close={() => setAdding(false)} onAdded={(id) => setSelection([id])} />}
    </div>
  );
}

function AddExpectedSheet({ ctx, w, close, onAdded }: { ctx: ViewContext; w: WitnessView; close: () => void; onAdded: (id: string) => void }) {
  const actions = useWitnessActions(ctx.matterId);
  const [subject, setSubject] = useState("");
  const [summary, setSummary] = useState("");
  const [source, setSource] = useState("");
  const { busy, save } = useSheetSave(close);
  const promise = promisedTestimony(summary);
  const complete = subject.trim() !== "" && summary.trim() !== "" && source.trim() !== "";
  const submit = async () => {
    const id = await save(() => actions.addExpected(w, { subject: subject.trim(), summary: summary.trim(), source: source.trim() }));
    if (id) onAdded(id);
  };
  return (
    <Sheet title={prepTexts.addExpected} width={580} cancel={close} submit={() => void submit()} busy={busy} canSubmit={complete && promise === null}>
      <FormGrid>
        <FormField label="Subject" wide>
          <TextInput value={subject} change={setSubject} />
        </FormField>
        <FormField label="Summary" hint={prepTexts.summaryHint} wide>
          <TextArea value={summary} change={setSummary} rows={4} placeholder={prepTexts.summaryPlaceholder(w.fullName.split(/\s+/)[0] ?? "")} />
        </FormField>
        {promise !== null && (
          <div className="people-warning" role="alert">
            {prepTexts.unconfirmed(promise)}
          </div>
        )}
        <FormField label="Source" hint={prepTexts.sourceHint} wide>
          <TextInput value={source} change={setSource} mono />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
