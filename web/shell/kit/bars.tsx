import { Funnel, PanelRight } from "lucide-react";
import { useId, type ReactNode } from "react";
import { HintIcon } from "./fields";
import type { Tone } from "./labels";

// List headers, tab strips, preference rows, switches and pills.

interface ToolbarProps {
  title: string;
  count?: number;
  extra?: ReactNode;
  filter?: string;
  filterChange?: (value: string) => void;
  inspector?: boolean;
  inspectorToggle?: () => void;
}

const countFormat = new Intl.NumberFormat();

export function ListToolbar({ title, count, extra, filter, filterChange, inspector, inspectorToggle }: ToolbarProps) {
  return (
    <div className="toolbar">
      <span className="h">{title}</span>
      {count !== undefined && <span className="n">{countFormat.format(count)}</span>}
      {extra}
      <span className="spacer" />
      {inspectorToggle && (
        <button
          type="button"
          className={inspector ? "icon-btn on" : "icon-btn"}
          aria-label="Show or hide inspector"
          aria-pressed={inspector}
          title="Inspector"
          onClick={inspectorToggle}
        >
          <PanelRight className="i" />
        </button>
      )}
      {filterChange && (
        <label className="field">
          <Funnel className="i" aria-hidden />
          <input value={filter ?? ""} placeholder="Filter" spellCheck={false} onChange={(e) => filterChange(e.target.value)} />
        </label>
      )}
    </div>
  );
}

export interface SubTab {
  key: string;
  label: string;
  count?: number;
}

export function SubTabs({ tabs, active, change }: { tabs: readonly SubTab[]; active: string; change: (key: string) => void }) {
  return (
    <div className="subtabs" role="tablist">
      {tabs.map((tab) => (
        <button key={tab.key} type="button" role="tab" aria-selected={tab.key === active} className={tab.key === active ? "on" : undefined} onClick={() => change(tab.key)}>
          {tab.label}
          {tab.count !== undefined && tab.count > 0 && <span className="pill slate">{tab.count}</span>}
        </button>
      ))}
    </div>
  );
}

/**
 * A preference: its label, and beside it a value or the control that sets it. A field takes the row's
 * label as its name: given as a function, `control` receives the label's id for the field's `labelledBy`.
 */
export function PrefsRow({ label, hint, control }: { label: string; hint?: string; control: ReactNode | ((labelId: string) => ReactNode) }) {
  const labelId = useId();
  return (
    <div className="prefs-row">
      <span className="label">
        <span id={labelId}>{label}</span>
        {hint && <HintIcon hint={hint} />}
      </span>
      <div>{typeof control === "function" ? control(labelId) : control}</div>
    </div>
  );
}

export function Switch({ on, change, disabled, label }: { on: boolean; change: (on: boolean) => void; disabled?: boolean; label?: string }) {
  return <button type="button" role="switch" aria-checked={on} aria-label={label} className={on ? "switch on" : "switch"} disabled={disabled} onClick={() => change(!on)} />;
}

export function Pill({ tone = "slate", children }: { tone?: Tone; children: ReactNode }) {
  return <span className={`pill ${tone}`}>{children}</span>;
}
