import { ArrowDown, ArrowUp, Plus, Trash2 } from "lucide-react";
import { useMemo, useState } from "react";
import { questionCategories, type QuestionCategory } from "../../../api/enums";
import type { ViewContext } from "../../../shell/frame/viewContext";
import type { MenuEntry } from "../../../shell/kit/ContextMenu";
import { DataGrid, type Column } from "../../../shell/kit/DataGrid";
import { Checkbox, FormField, FormGrid, SelectInput, TextArea } from "../../../shell/kit/fields";
import { missing } from "../../../shell/kit/format";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { Pill } from "../../../shell/kit/bars";
import { ConfirmSheet, Sheet } from "../../../shell/kit/Sheet";
import { copyText } from "../../claims/pieces/copy";
import { allowed } from "../../claims/pieces/permissions";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import { useWitnessActions } from "../data/hooks";
import type { QuestionView, WitnessView } from "../data/model";
import { categoryLabel, questionCategoryLabels } from "../data/vocabulary";
import { useTabStatus } from "../pieces/useTabStatus";
import { commonTexts, prepTexts } from "../texts";
import { planMove, sortQuestions } from "./questionOrder";

// The questions to put to a witness, in order, with their moves.

const categoryOptions = questionCategories.map((c) => ({ value: c, label: questionCategoryLabels[c] }));
const curly = (text: string) => `“${text}”`;

export function QuestionsTab({ ctx, w }: { ctx: ViewContext; w: WitnessView }) {
  const actions = useWitnessActions(ctx.matterId);
  const [selection, setSelection] = useState<string[]>([]);
  const [adding, setAdding] = useState(false);
  const [removing, setRemoving] = useState<QuestionView | null>(null);
  const edit = allowed(ctx, "person.edit");
  const ordered = useMemo(() => sortQuestions(w.questions), [w.questions]);
  const place = useMemo(() => new Map(ordered.map((q, i) => [q.id, i + 1])), [ordered]);
  // a question removed (here with undo, or in another window) leaves the selection, which the status line counts
  useSelectionKeptToRows(w.questions, setSelection);
  useTabStatus(ctx, { selected: selection.length, count: w.questions.length, noun: "questions" });

  const canMove = (q: QuestionView, direction: -1 | 1) => planMove(w.questions, q.id, direction, w.live) !== null;
  const move = (q: QuestionView, direction: -1 | 1) => void actions.moveQuestion(w, q, direction);
  const remove = (q: QuestionView) => (q.answer !== null ? setRemoving(q) : void actions.removeQuestion(w, q));

  const columns: Column<QuestionView>[] = [
    { key: "n", label: "#", width: "44px", align: "right", render: (q) => place.get(q.id) },
    { key: "question", label: "Question", width: "minmax(260px,1fr)", render: (q) => <span title={q.rationale ?? undefined}>{q.question}</span> },
    { key: "category", label: "Category", width: "150px", render: (q) => categoryLabel(q.category) },
    { key: "form", label: "Form", width: "90px", render: (q) => (q.formUnknown ? missing : q.leading ? <Pill tone="amber">{prepTexts.leading}</Pill> : prepTexts.open) },
    { key: "answer", label: "Answer", width: "minmax(160px,0.8fr)", render: (q) => (q.answer ? curly(q.answer) : missing) },
  ];

  const menu = (picked: QuestionView[]): MenuEntry[] => {
    const one = picked.length === 1 ? picked[0]! : null;
    const entries: MenuEntry[] = [];
    if (one && edit) {
      entries.push(
        { label: commonTexts.moveUp, disabled: !canMove(one, -1), onSelect: () => move(one, -1) },
        { label: commonTexts.moveDown, disabled: !canMove(one, 1), onSelect: () => move(one, 1) },
        { label: prepTexts.removeQuestion, danger: true, onSelect: () => remove(one) },
        "sep",
      );
    }
    entries.push({ label: prepTexts.copyQuestions(picked.length), onSelect: () => copyText(picked.map((q) => q.question).join("\n")) });
    return entries;
  };

  const single = selection.length === 1 ? (w.questions.find((q) => q.id === selection[0]) ?? null) : null;

  return (
    <div className="people-tab">
      {edit && (
        <div className="people-tab-tools">
          <button type="button" className="btn" onClick={() => setAdding(true)}>
            <Plus className="i" aria-hidden />
            {prepTexts.addQuestion}
          </button>
          {single && (
            <>
              <button type="button" className="icon-btn" aria-label={commonTexts.moveUp} title={commonTexts.moveUp} disabled={!canMove(single, -1)} onClick={() => move(single, -1)}>
                <ArrowUp className="i" />
              </button>
              <button type="button" className="icon-btn" aria-label={commonTexts.moveDown} title={commonTexts.moveDown} disabled={!canMove(single, 1)} onClick={() => move(single, 1)}>
                <ArrowDown className="i" />
              </button>
              <button type="button" className="icon-btn" aria-label={commonTexts.remove} title={commonTexts.remove} onClick={() => remove(single)}>
                <Trash2 className="i" />
              </button>
            </>
          )}
        </div>
      )}
      <DataGrid
        rows={ordered}
        getId={(q) => q.id}
        selection={selection}
        onSelection={setSelection}
        columns={columns}
        label="Questions"
        minWidth={760}
        empty={prepTexts.noQuestions}
        menu={menu}
      />
      {adding && <AddQuestionSheet ctx={ctx} w={w} close={() => setAdding(false)} onAdded={(id) => setSelection([id])} />}
      {removing && (
        <ConfirmSheet
          title={prepTexts.removeAnswered}
          confirmLabel={commonTexts.remove}
          cancel={() => setRemoving(null)}
          confirm={() => {
            const q = removing;
            setRemoving(null);
            void actions.removeQuestion(w, q);
          }}
        >
          <p>{removing.question}</p>
          <p className="muted">{curly(removing.answer ?? "")}</p>
        </ConfirmSheet>
      )}
    </div>
  );
}

function AddQuestionSheet({ ctx, w, close, onAdded }: { ctx: ViewContext; w: WitnessView; close: () => void; onAdded: (id: string) => void }) {
  const actions = useWitnessActions(ctx.matterId);
  const [question, setQuestion] = useState("");
  const [category, setCategory] = useState<QuestionCategory>(w.stance === "ADVERSE" ? "CROSS_EXAMINATION" : "PERSONAL_KNOWLEDGE");
  const [leading, setLeading] = useState(false);
  const [rationale, setRationale] = useState("");
  const { busy, save } = useSheetSave(close);
  const cross = category === "CROSS_EXAMINATION";
  const submit = async () => {
    const fields = { category, question: question.trim(), rationale: rationale.trim() || null, leading: cross && leading };
    const id = await save(() => actions.addQuestion(w, fields));
    if (id) onAdded(id);
  };
  return (
    <Sheet title={prepTexts.addQuestion} submitLabel={commonTexts.add} width={560} cancel={close} submit={() => void submit()} busy={busy} canSubmit={question.trim() !== ""}>
      <FormGrid>
        <FormField label="Question" wide>
          <TextArea value={question} change={setQuestion} rows={3} />
        </FormField>
        <FormField label="Category">
          <SelectInput value={category} change={(v) => setCategory(v as QuestionCategory)} options={categoryOptions} />
        </FormField>
        <FormField label="Form" hint={prepTexts.formHint}>
          {cross ? <Checkbox label={prepTexts.leading} checked={leading} change={setLeading} /> : <span className="muted">{prepTexts.openEnded}</span>}
        </FormField>
        <FormField label="Why ask it" wide>
          <TextArea value={rationale} change={setRationale} rows={2} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}
