import { Info } from "lucide-react";
import { useState, type ReactNode } from "react";

// Form fields of the sheets and panes.

/** A form's values, and for each field the change handler of its input: `set("name")`. */
export function useFormFields<T extends object>(initial: T | (() => T)) {
  const [values, setValues] = useState<T>(initial);
  const set = <K extends keyof T>(key: K) => (value: T[K]) => setValues((v) => ({ ...v, [key]: value }));
  return [values, set] as const;
}

export function FormGrid({ children }: { children: ReactNode }) {
  return <div className="form-grid">{children}</div>;
}

/** The information icon whose tooltip and accessible name are the hint; `size` where no stylesheet sizes it. */
export function HintIcon({ hint, size }: { hint: string; size?: number }) {
  return (
    <span title={hint} aria-label={hint} role="img">
      <Info className="hint" size={size} aria-hidden />
    </span>
  );
}

export function FormField({ label, hint, wide, children }: { label: string; hint?: string; wide?: boolean; children: ReactNode }) {
  return (
    <label className={wide ? "form-field wide" : "form-field"}>
      <span className="form-label">
        {label}
        {hint && <HintIcon hint={hint} />}
      </span>
      {children}
    </label>
  );
}

/**
 * The name of a field that no <label> holds: its visible label's text (`label`), or the id of the element
 * that shows its label (`labelledBy`, as a preference row gives it).
 */
export interface FieldName {
  label?: string;
  labelledBy?: string;
}

const nameOf = ({ label, labelledBy }: FieldName) => ({ "aria-label": label, "aria-labelledby": labelledBy });

interface TextInputProps extends FieldName {
  value: string;
  change: (value: string) => void;
  type?: string;
  mono?: boolean;
  placeholder?: string;
}

export function TextInput({ value, change, type = "text", mono, placeholder, ...name }: TextInputProps) {
  return (
    <input
      className={mono ? "input mono" : "input"}
      type={type}
      value={value}
      placeholder={placeholder}
      spellCheck={false}
      autoComplete="off"
      {...nameOf(name)}
      onChange={(e) => change(e.target.value)}
    />
  );
}

export function TextArea({ value, change, rows = 4, placeholder }: { value: string; change: (value: string) => void; rows?: number; placeholder?: string }) {
  return <textarea className="input" rows={rows} value={value} placeholder={placeholder} onChange={(e) => change(e.target.value)} />;
}

export interface SelectOption<V extends string = string> {
  value: V;
  label: string;
}

interface SelectInputProps<V extends string> extends FieldName {
  value: V;
  change: (value: V) => void;
  options: readonly SelectOption<V>[];
}

/** A choice among the options; `change` hears the chosen option's own value, so it keeps the options' type. */
export function SelectInput<V extends string>({ value, change, options, ...name }: SelectInputProps<V>) {
  const choose = (chosen: string) => {
    const option = options.find((o) => o.value === chosen);
    if (option) change(option.value);
  };
  return (
    <select className="input" value={value} {...nameOf(name)} onChange={(e) => choose(e.target.value)}>
      {options.map((o) => (
        <option key={o.value} value={o.value}>
          {o.label}
        </option>
      ))}
    </select>
  );
}

/** A calendar day, YYYY-MM-DD. */
export function DateInput({ value, change }: { value: string; change: (value: string) => void }) {
  return <input className="input" type="date" value={value} onChange={(e) => change(e.target.value)} />;
}

export function Checkbox({ label, checked, change }: { label: string; checked: boolean; change: (checked: boolean) => void }) {
  return (
    <label className="checkbox">
      <input type="checkbox" checked={checked} onChange={(e) => change(e.target.checked)} />
      {label}
    </label>
  );
}
