import type { ReactNode } from "react";
import { countHeading } from "../../../api/count-numerals";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { Pill } from "../../../shell/kit/bars";
import { LinkRow } from "../../../shell/kit/inspector";
import { LabelPill } from "../../claims/pieces/pills";
import { Scale, ScrollText } from "lucide-react";
import type { WitnessView } from "../data/model";
import { affidavitStatusLabels, disclosureLabels } from "../data/vocabulary";
import { OrMissing } from "../pieces/missing";
import { commonTexts, countLabel, witnessTexts } from "../texts";

// The witness item's overview: profile, figures at a glance, counts and statements.

/** A key-value list with a 150 px label column; missing values read "Unknown"; `false` rows are left out. */
export function Facts({ rows }: { rows: readonly (readonly [string, ReactNode] | false)[] }) {
  return (
    <dl className="kv people-kv">
      {rows.filter((row) => row !== false).map(([label, value]) => (
        <div key={label} style={{ display: "contents" }}>
          <dt>{label}</dt>
          <dd>
            <OrMissing value={value} />
          </dd>
        </div>
      ))}
    </dl>
  );
}

export function OverviewTab({ ctx, w, compact }: { ctx: ViewContext; w: WitnessView; compact: boolean }) {
  const authenticate = w.documents.filter((d) => d.canAuthenticate).length;
  return (
    <div className={compact ? "people-overview compact" : "people-overview"}>
      <section className="panel">
        <div className="ph">Profile</div>
        <Facts
          rows={[
            ["Relationship", w.relationship],
            ["Designations", w.designations.length > 0 ? w.designations.join(", ") : commonTexts.none],
            ["Address", <OrMissing value={w.address} text={witnessTexts.noAddress} />],
            ["Email", w.email],
            ["Telephone", w.phone],
            ["Contact source", w.contactSource],
            ["Disclosure", <LabelPill of={disclosureLabels[w.disclosureStatus]} />],
            ["Attorney approved", w.attorneyApproved ? commonTexts.yes : witnessTexts.notYet],
          ]}
        />
      </section>
      <div className="people-col">
        <section className="panel">
          <div className="ph">At a glance</div>
          <Facts
            rows={[
              ["Subjects", w.knowledge.length],
              ["Facts linked", w.factLinks.length],
              ["Evidence linked", w.documents.length],
              ["Could authenticate", authenticate],
              !w.live && ["Testimony", w.testimonyRecords.length],
              ["Contradictions", w.contradictionRecords.length],
            ]}
          />
        </section>
        {!compact && (
          <section className="panel">
            <div className="ph">
              Counts <Pill>{w.counts.length}</Pill>
            </div>
            {w.counts.map((c) => (
              <LinkRow key={c.id} icon={Scale} label={countLabel(c.number, c.title)} click={() => ctx.openItem("count", c.id, countHeading(c.number, c.title))} />
            ))}
          </section>
        )}
        {w.affidavits.length > 0 && (
          <section className="panel">
            <div className="ph">Statement</div>
            {w.affidavits.map((a) => (
              <LinkRow key={a.id} icon={ScrollText} label={a.title} detail={affidavitStatusLabels[a.status].label} click={() => ctx.openItem("affidavit", a.id, a.title)} />
            ))}
          </section>
        )}
      </div>
    </div>
  );
}
