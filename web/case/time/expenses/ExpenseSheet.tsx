import { useState } from "react";
import { isDay, today } from "../../../api/days";
import type { Expense } from "../../../api/time";
import { expenseCentsLimit } from "../../../api/time-limits";
import { Checkbox, DateInput, FormField, FormGrid, SelectInput, TextInput } from "../../../shell/kit/fields";
import { Sheet } from "../../../shell/kit/Sheet";
import { useSheetSave } from "../../claims/pieces/useSheetSave";
import type { TimeActions } from "../shared/actions";
import { codeOptions, expenseCodes } from "../shared/codes";
import { DeleteSheet } from "../shared/DeleteSheet";
import { timeTexts } from "../shared/texts";
import { formatDollars, formatMoney, parseMoney } from "../shared/units";

// The expense sheet ("Add Expense" / "Edit Expense") and the question before deleting one.

export function ExpenseSheet({ actions, expense, close }: { actions: TimeActions; expense: Expense | null; close: () => void }) {
  const [description, setDescription] = useState(expense?.description ?? "");
  const [day, setDay] = useState(expense?.day ?? today());
  const [amount, setAmount] = useState(expense ? formatDollars(expense.amountCents) : "");
  const [code, setCode] = useState(expense?.code ?? "");
  const [billable, setBillable] = useState(expense?.billable ?? true);
  const { busy, save } = useSheetSave(close);
  const cents = parseMoney(amount, expenseCentsLimit);
  const canSubmit = description.trim() !== "" && cents.ok && isDay(day);

  const submit = async () => {
    if (!cents.ok) return;
    const fields = { day, amountCents: cents.value, description: description.trim(), code: code || null, billable };
    await save(() => (expense ? actions.updateExpense(expense, fields) : actions.addExpense(fields)));
  };

  return (
    <Sheet
      title={expense ? timeTexts.editExpenseTitle : timeTexts.addExpenseTitle}
      submitLabel={expense ? timeTexts.save : timeTexts.add}
      busy={busy}
      canSubmit={canSubmit}
      cancel={close}
      submit={() => void submit()}
    >
      <FormGrid>
        <FormField label={timeTexts.description} wide>
          <TextInput value={description} change={setDescription} />
        </FormField>
        <FormField label={timeTexts.date}>
          <DateInput value={day} change={setDay} />
        </FormField>
        <FormField label={timeTexts.amount}>
          <TextInput value={amount} placeholder="0.00" change={setAmount} />
          {!cents.ok && amount.trim() !== "" && (
            <span className="time-field-error" role="alert">
              {cents.error}
            </span>
          )}
        </FormField>
        <FormField label={timeTexts.expenseCode} wide>
          <SelectInput value={code} change={setCode} options={codeOptions(expenseCodes)} />
        </FormField>
        <FormField label={timeTexts.billing}>
          <Checkbox label={timeTexts.billable} checked={billable} change={setBillable} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export const DeleteExpenseSheet = ({ expense, actions, close }: { expense: Expense; actions: TimeActions; close: () => void }) => (
  <DeleteSheet title={timeTexts.deleteExpenseTitle(formatMoney(expense.amountCents))} text={expense.description} remove={() => actions.deleteExpense(expense)} close={close} />
);
