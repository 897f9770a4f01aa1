import type { ElementStatus, LinkRelation } from "../../../api/enums";
import { Pill } from "../../../shell/kit/bars";
import { missing } from "../../../shell/kit/format";
import type { ToneLabel } from "../../../shell/kit/labels";
import { elementStatusLabels, relationLabels, relationTone } from "../data/vocabulary";

// The small display pieces every claims view shares.

/** A pill with a table entry's label and colour. */
export function LabelPill({ of }: { of: ToneLabel }) {
  return <Pill tone={of.tone}>{of.label}</Pill>;
}

/** Five bars, the first `level` filled in the element status's colour; "—" without a level. */
export function SupportMeter({ level, status }: { level: number | null; status: ElementStatus }) {
  if (level === null) return <span className="muted">{missing}</span>;
  const tone = elementStatusLabels[status].tone;
  return (
    <span className={`claims-meter ${tone}`} role="img" aria-label={`Support ${level} of 5`} title={`${level} of 5`}>
      {[1, 2, 3, 4, 5].map((bar) => (
        <span key={bar} className={bar <= level ? "on" : undefined} />
      ))}
    </span>
  );
}

/** The relation of a link as a pill: red for contradicting, slate for context, else green. */
export function RelationPill({ relation }: { relation: LinkRelation | null }) {
  if (relation === null) return <span className="muted">{missing}</span>;
  return <Pill tone={relationTone(relation)}>{relationLabels[relation]}</Pill>;
}
