import { AlertTriangle } from "lucide-react";
import type { PleadingSide } from "../../api/enums";
import { Pill } from "../kit/bars";
import type { CaseFields } from "./requests";
import { clockText, revealTexts as t } from "./texts";

// What the reading found, once it is done: the case's figures, what each
// claim must prove, the gaps found by rule, and the sums.

interface LookClaim {
  number: number;
  title: string;
  against: string[];
  elements: { title: string; paragraphs: number[] }[];
}

/** The "done" data of a reading applied directly. */
export interface Look {
  claims?: LookClaim[];
  stats?: { claims: number; elements: number; people: number; dates: number; allegations: number; paragraphs: number };
  sought?: { amount: string; paragraph: number } | null;
  money?: { amount: string; paragraph: number }[];
  look?: { tone: "red" | "amber"; where: string; title: string; detail: string }[];
}

export function CaseReveal({ fields, side, look, took }: { fields: CaseFields; side: PleadingSide | null; look: Look; took: number }) {
  const claims = look.claims ?? [];
  const stats = look.stats;
  const plaintiff = side !== "DEFENDANT";
  const figures: [string, string][] = [
    [String(stats?.claims ?? claims.length), (stats?.claims ?? claims.length) === 1 ? t.claim : t.claims],
    [String(stats?.elements ?? 0), t.elements],
    [String(stats?.people ?? 0), t.people],
    [String(stats?.dates ?? 0), t.dates],
    [String(stats?.allegations ?? 0), t.allegations],
    look.sought ? [look.sought.amount, t.sought(look.sought.paragraph)] : [String(stats?.paragraphs ?? 0), t.paragraphs],
  ];
  return (
    <div className="nc-reveal">
      <div className="nc-reveal-head">
        <h1 className="nc-heading">{fields.name}</h1>
        <div className="muted">{[fields.caseNumber, fields.court].filter((x) => x.trim() !== "").join(" · ")}</div>
        <Pill tone="violet">{t.readIn(clockText(took))}</Pill>
      </div>
      <div className="nc-figures">
        {figures.map(([value, label]) => (
          <div key={label} className="nc-figure">
            <div className="v">{value}</div>
            <div className="l">{label}</div>
          </div>
        ))}
      </div>
      <div className="nc-reveal-cols">
        <section className="nc-panel">
          <h2>
            {plaintiff ? t.youProve : t.theyProve} <span className="grow" /> <Pill tone="amber">{t.needsReview}</Pill>
          </h2>
          <p className="nc-hint">{t.proveHint}</p>
          {claims.length === 0 && <div className="muted">{t.noClaims}</div>}
          {claims.map((c) => {
            const pleaded = c.elements.filter((e) => e.paragraphs.length > 0).length;
            return (
              <div key={c.number} className="nc-reveal-claim">
                <div>
                  <span className="muted">{t.count(c.number)}</span> <b>{c.title}</b>
                </div>
                <div className="muted">{t.pleaded(pleaded, c.elements.length)}</div>
                <div className="nc-bar">
                  <span style={{ width: `${c.elements.length ? (pleaded / c.elements.length) * 100 : 0}%` }} />
                </div>
                <div className="muted">
                  {t.against} {c.against.join(", ")}
                </div>
              </div>
            );
          })}
        </section>
        <div className="nc-reveal-side">
          <section className="nc-panel">
            <h2>
              {plaintiff ? t.gaps : t.thin} <span className="grow" /> <Pill>{t.byRule}</Pill>
            </h2>
            <p className="nc-hint">{t.gapsHint}</p>
            {(look.look ?? []).length === 0 && <div className="muted">{t.nothingFlagged}</div>}
            {(look.look ?? []).map((f, i) => (
              <div key={i} className="nc-finding">
                <AlertTriangle className={f.tone === "red" ? "red" : "amber"} aria-hidden />
                <span className="grow" title={f.detail}>
                  {f.title}
                </span>
                <span className="muted">{f.where}</span>
              </div>
            ))}
          </section>
          <section className="nc-panel">
            <h2>
              {t.sums} <span className="grow" /> <Pill>{t.byRule}</Pill>
            </h2>
            {(look.money ?? []).length === 0 && <div className="muted">{t.noSums}</div>}
            {(look.money ?? []).map((m, i) => (
              <div key={i} className={look.sought?.paragraph === m.paragraph ? "nc-row sought" : "nc-row"}>
                {m.amount} <span className="muted">¶{m.paragraph}</span>
              </div>
            ))}
          </section>
        </div>
      </div>
    </div>
  );
}
