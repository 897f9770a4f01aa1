import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { DiffEntry } from "../../../api/composer";
import { formatDateTime } from "../../../shell/kit/format";
import { errorText } from "../../../shell/stores/toasts";
import { comparisonPills } from "../../compare/compare";
import { composerQueries } from "../../data/queries";
import { Switch } from "../../../shell/kit/bars";
import { scrollToBlock } from "../editorActions";
import type { PanelProps } from "../host";
import { panelTexts } from "../texts";

const texts = panelTexts.compare;
const current = "current";
const pillTones = { neutral: "slate", green: "green", red: "red" } as const;

interface Asked {
  from: string;
  to: string;
  /** Counts the presses, so pressing again asks again. */
  n: number;
}

function Redline({ entry, go }: { entry: DiffEntry; go: () => void }) {
  return (
    <li className={`composer-redline ${entry.change}`}>
      <button type="button" onClick={go}>
        {entry.label && <span className="composer-redline-label">{entry.label}</span>}
        {entry.pieces.map((piece, index) =>
          piece.kind === "ins" ? <ins key={index}>{piece.text}</ins> : piece.kind === "del" ? <del key={index}>{piece.text}</del> : <span key={index}>{piece.text}</span>,
        )}
      </button>
    </li>
  );
}

/** A redline between two versions of the document, with a summary of what changed. */
export function ComparePanel({ host }: PanelProps) {
  const { ctx, documentId, editor, save } = host;
  // The host's list, followed by the versions query as versions are saved while the panel is open.
  const versions = useQuery(composerQueries.versions(ctx.matterId, documentId)).data ?? host.versions;
  const [from, setFrom] = useState<string>(versions[0]?.id ?? "");
  const [to, setTo] = useState<string>(current);
  const [showSame, setShowSame] = useState(false);
  const [asked, setAsked] = useState<Asked | null>(null);
  const comparison = useQuery({
    ...composerQueries.comparison(ctx.matterId, documentId, asked?.from ?? "", asked?.to ?? "", asked?.n ?? 0),
    enabled: asked !== null,
  });
  const choices = [
    { value: current, label: texts.current },
    ...versions.map((version) => ({ value: version.id, label: texts.version(version.label || texts.autosave, formatDateTime(version.createdAt)) })),
  ];
  const compare = async () => {
    await save();
    setAsked((last) => ({ from, to, n: (last?.n ?? 0) + 1 }));
  };
  const picker = (label: string, value: string, change: (value: string) => void, empty?: string) => (
    <label className="composer-compare-pick">
      <span>{label}</span>
      <select className="input" aria-label={label} value={value} onChange={(event) => change(event.target.value)}>
        {empty !== undefined && !value && <option value="">{empty}</option>}
        {choices.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {choice.label}
          </option>
        ))}
      </select>
    </label>
  );
  const result = comparison.data;
  const shown = result?.diff.filter((entry) => showSame || entry.change !== "same") ?? [];

  return (
    <>
      {picker(texts.from, from, setFrom, texts.chooseVersion)}
      {picker(texts.to, to, setTo)}
      <div className="composer-card-actions">
        <button type="button" className="btn" disabled={!from || from === to} onClick={() => void compare()}>
          {texts.compare}
        </button>
        <span className="spacer" />
        <span className="muted">{texts.unchanged}</span>
        <Switch on={showSame} change={setShowSame} label={texts.unchanged} />
      </div>
      {!asked ? (
        <p className="muted">{versions.length === 0 ? texts.noVersions : texts.chooseTwo}</p>
      ) : comparison.isPending ? (
        <p className="muted">{texts.comparing}</p>
      ) : comparison.error || !result ? (
        <p className="composer-warning">{errorText(comparison.error, texts.failed)}</p>
      ) : (
        <>
          <h3 className="composer-compare-title">{texts.title(result.from, result.to)}</h3>
          <div className="composer-card-meta">
            {comparisonPills(result.summary).map((pill, index) => (
              <span key={index} className={`pill ${pillTones[pill.tone]}`}>
                {pill.text}
              </span>
            ))}
          </div>
          {shown.length === 0 ? (
            <p className="muted">{texts.noDifferences}</p>
          ) : (
            <ul className="composer-redlines">
              {shown.map((entry, index) => (
                <Redline key={`${entry.blockId}-${index}`} entry={entry} go={() => editor && scrollToBlock(editor, entry.blockId)} />
              ))}
            </ul>
          )}
        </>
      )}
    </>
  );
}
