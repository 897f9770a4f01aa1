import { toRoman } from "../../../api/count-numerals";
import { Checkbox } from "../../../shell/kit/fields";

// Checkboxes over the count choices, "Count I", "Count II", ...

export function CountChecks({ choices, picked, change }: { choices: readonly number[]; picked: readonly number[]; change: (picked: number[]) => void }) {
  return (
    <div className="chronology-checks">
      {choices.map((n) => (
        <Checkbox
          key={n}
          label={`Count ${toRoman(n)}`}
          checked={picked.includes(n)}
          change={(on) => change(on ? [...picked, n].sort((a, b) => a - b) : picked.filter((p) => p !== n))}
        />
      ))}
    </div>
  );
}
