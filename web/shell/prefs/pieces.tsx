import type { ReactNode } from "react";
import { Pill } from "../kit/bars";
import { HintIcon } from "../kit/fields";
import { prefsTexts } from "./texts";

// Small pieces the panes share: radio groups, section headings, the
// administrator pill and the controls it stands in for, and a pane's loading
// or failure line.

export interface RadioChoice<T extends string> {
  value: T;
  label: string;
}

export function Radios<T extends string>({ name, value, choices, change, disabled }: { name: string; value: T; choices: readonly RadioChoice<T>[]; change: (value: T) => void; disabled?: boolean }) {
  return (
    <div className="radios" role="radiogroup" aria-label={name}>
      {choices.map((choice) => (
        <label className="radio" key={choice.value}>
          <input type="radio" name={name} checked={value === choice.value} disabled={disabled} onChange={() => change(choice.value)} />
          {choice.label}
        </label>
      ))}
    </div>
  );
}

export function Section({ title, extra }: { title: ReactNode; extra?: ReactNode }) {
  return (
    <h3 className="prefs-section">
      {title}
      {extra && <span className="prefs-section-extra">{extra}</span>}
    </h3>
  );
}

export const AdminPill = () => <Pill tone="slate">{prefsTexts.setByAdmin}</Pill>;

/**
 * A heading's controls for someone who may change what it heads, else the administrator pill; while
 * that permission is still loading (`may` undefined), "Loading…" rather than a guess either way.
 */
export function AdminControls({ may, children }: { may: boolean | undefined; children: ReactNode }) {
  if (may === undefined) return <span className="muted">{prefsTexts.loading}</span>;
  return may ? children : <AdminPill />;
}

/** The form body of a pane, or its one line while loading or after a failure. */
export function PaneState({ loading, failed, failure, children }: { loading: boolean; failed: boolean; failure: string; children: () => ReactNode }) {
  if (failed) return <div className="prefs-form muted" role="alert">{failure}</div>;
  if (loading) return <div className="prefs-form muted">{prefsTexts.loading}</div>;
  return <div className="prefs-form">{children()}</div>;
}

/** A form field holding a group of choices: a group, not a label, since each choice has a label of its own. */
export function ChoiceField({ label, hint, children }: { label: string; hint?: string; children: ReactNode }) {
  return (
    <div className="form-field wide" role="group" aria-label={label}>
      <span className="form-label">
        {label}
        {hint && <HintIcon hint={hint} />}
      </span>
      {children}
    </div>
  );
}
