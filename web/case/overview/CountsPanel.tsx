import { countNumeral } from "../../api/count-numerals";
import type { ViewContext } from "../../shell/frame/viewContext";
import type { CountHealthView } from "./model";
import { BarLegend, bandColour, CountBar, Dot, Empty, Mini, Panel, Row } from "./pieces";
import { overviewTexts } from "./texts";

// The counts table: per count its band, status bar, supported elements,
// facts, evidence, witnesses and missing evidence.

const t = overviewTexts.counts;

function CountRow({ c, ctx }: { c: CountHealthView; ctx: ViewContext }) {
  const numeral = countNumeral(c.number);
  const heading = t.rowTitle(numeral, c.title);
  return (
    <Row className="ov-counts-cols" title={heading} open={() => ctx.openItem("count", String(c.number), heading)}>
      <span className="ov-count-name">
        <Dot colour={bandColour[c.band]} />
        <b>{t.count(numeral)}</b>
        <span className="ov-trunc">{c.title}</span>
        {c.statuses.CONTRADICTED > 0 && <Mini tone="red">{overviewTexts.strip.contradicted(c.statuses.CONTRADICTED)}</Mini>}
      </span>
      <CountBar statuses={c.statuses} elements={c.elementCount} />
      <span className="ov-num">{t.supportedOf(c.elementsSupported, c.elementCount)}</span>
      <span className="ov-num">{c.factCount}</span>
      <span className="ov-num">{c.evidenceCount}</span>
      <span className="ov-num ov-stack">
        {c.unconfirmedTestimony > 0 && (
          <Mini tone="violet" title={t.unconfirmedTip(c.unconfirmedTestimony)}>
            {c.unconfirmedTestimony}
          </Mini>
        )}
        {c.witnessCount}
      </span>
      <span className={c.missingEvidence > 0 ? "ov-num amber" : "ov-num"}>{c.missingEvidence}</span>
    </Row>
  );
}

export function CountsPanel({ counts, ctx }: { counts: CountHealthView[]; ctx: ViewContext }) {
  const [name, elements, supported, facts, evidence, witnesses, missingLabel] = t.columns;
  return (
    <Panel title={t.title} tip={t.tip} open={() => ctx.openArea("counts")} right={<BarLegend />}>
      {counts.length === 0 ? (
        <Empty>{t.none}</Empty>
      ) : (
        <>
          <div className="ov-thead ov-counts-cols" aria-hidden>
            <span>{name}</span>
            <span className="ov-bar-h">{elements}</span>
            <span>{supported}</span>
            <span>{facts}</span>
            <span>{evidence}</span>
            <span>{witnesses}</span>
            <span title={t.missingTip}>{missingLabel}</span>
          </div>
          {counts.map((c) => (
            <CountRow key={c.id} c={c} ctx={ctx} />
          ))}
        </>
      )}
    </Panel>
  );
}
