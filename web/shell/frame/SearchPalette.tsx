import { Briefcase, FileText, Search } from "lucide-react";
import { useId, useRef, useState } from "react";
import { createPortal } from "react-dom";
import type { MatterSummary } from "../../api/matters";
import type { EvidencePick } from "./frameParts";
import { paletteGroups, type PaletteResult } from "./palette";
import { pickKeys } from "./pickKeys";
import type { Section } from "./sections";
import { scrimPress, useModalFocus } from "../kit/focusTrap";
import { itemId } from "../kit/itemIds";
import { comboboxFor, listboxWhile, useHighlight } from "../kit/listbox";
import { paletteTexts as t } from "./texts";

interface Props {
  sections: readonly Section[];
  evidence: readonly EvidencePick[];
  matters: readonly MatterSummary[];
  matterId: string;
  close: () => void;
  choose: (result: PaletteResult) => void;
}

const labelOf = (r: PaletteResult) => (r.kind === "section" ? r.section.label : r.kind === "evidence" ? `${r.row.code} ${r.row.title}` : r.matter.name);
const keyOf = (r: PaletteResult) => `${r.kind}-${r.kind === "section" ? r.section.id : r.kind === "evidence" ? r.row.id : r.matter.id}`;

/** "edit.find": go to a section, an evidence item or another case. */
export function SearchPalette({ sections, evidence, matters, matterId, close, choose }: Props) {
  const [text, setText] = useState("");
  const { at, steered, point, steer, restart } = useHighlight();
  const box = useRef<HTMLDivElement>(null);
  useModalFocus(box);
  const list = useId();
  const groups = paletteGroups(text, { sections, evidence, matters, matterId });
  const results = groups.flatMap((g) => g.results);
  const highlighted = results[at];
  const pick = (i: number) => {
    const result = results[i];
    if (!result) return;
    close();
    choose(result);
  };
  let index = 0;

  return createPortal(
    <div className="scrim" onMouseDown={scrimPress(close)}>
      <div ref={box} className="palette" role="dialog" aria-modal aria-label={t.title} tabIndex={-1}>
        <div className="input-row">
          <Search className="i" aria-hidden />
          <input
            autoFocus
            value={text}
            placeholder={t.placeholder}
            spellCheck={false}
            aria-label={t.title}
            {...comboboxFor(list, results.length > 0, steered, highlighted && itemId(list, keyOf(highlighted)))}
            onChange={(e) => {
              setText(e.target.value);
              restart();
            }}
            onKeyDown={(e) => pickKeys(e, { at, count: results.length, setAt: steer, choose: pick, close })}
          />
        </div>
        <div id={list} className="results" {...listboxWhile(results.length > 0, t.title)}>
          {groups.map((group) => (
            <div key={group.title} role="group" aria-label={group.title}>
              <div className="group">{group.title}</div>
              {group.results.map((result) => {
                const i = index++;
                const Icon = result.kind === "section" ? result.section.icon : result.kind === "evidence" ? FileText : Briefcase;
                return (
                  <div
                    key={keyOf(result)}
                    id={itemId(list, keyOf(result))}
                    role="option"
                    aria-selected={i === at}
                    className={i === at ? "row on" : "row"}
                    onMouseEnter={() => point(i)}
                    onClick={() => pick(i)}
                  >
                    <Icon className="i" aria-hidden />
                    {result.kind === "evidence" ? (
                      <>
                        <span className="mono">{result.row.code}</span>
                        <span className="ellipsis">{result.row.title}</span>
                      </>
                    ) : (
                      <span className="ellipsis">{labelOf(result)}</span>
                    )}
                    {result.kind === "case" && result.matter.caseNumber && <span className="mono muted">{result.matter.caseNumber}</span>}
                  </div>
                );
              })}
            </div>
          ))}
          {results.length === 0 && <div className="empty none">{t.noMatches}</div>}
        </div>
      </div>
    </div>,
    document.body,
  );
}
