import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import type { AiUsage } from "../../api/firm";
import { seatTokens } from "../../api/seats";
import { openWeb } from "../commands";
import { driveQueries } from "../drive";
import { Pill, PrefsRow, Switch } from "../kit/bars";
import { DataGrid, type Column } from "../kit/DataGrid";
import { formatCompact, formatDate, missing } from "../kit/format";
import { meterTone, periodLastDay, personPercent, seatLabel, usageShare } from "./firmRules";
import { Section } from "./pieces";
import { firmQueries } from "./queries";
import { useFirmScope } from "./scope";
import { prefsTexts } from "./texts";

// The firm's AI allowance and what it has used in the current period.

type PersonUse = AiUsage["byPerson"][number];

const allowanceHint =
  `Counted in model tokens across every model Brivan QOR uses, on Brivan QOR’s own accounts. ${formatCompact(seatTokens.ATTORNEY)} a month for each attorney seat and ` +
  `${formatCompact(seatTokens.PARALEGAL)} for each paralegal seat. Resets on the first of the month. When it and any purchased tokens are used up, AI analysis pauses; nothing else is affected.`;

export function AiPane({ matterId }: { matterId: string | null }) {
  const scope = useFirmScope(matterId);
  if (!scope.matterId) return <div className="prefs-form muted">{scope.loading ? prefsTexts.loading : prefsTexts.noOpenCases}</div>;
  return <AiUsageForm matterId={scope.matterId} />;
}

function AiUsageForm({ matterId }: { matterId: string }) {
  const usage = useQuery(firmQueries.aiUsage(matterId)).data;
  const settings = useQuery(driveQueries.filesSettings(matterId)).data;
  return (
    <div className="prefs-form">
      <Section
        title="Usage this period"
        extra={
          <button type="button" className="btn secondary" onClick={() => void openWeb("/usage")}>
            Usage on the web…
          </button>
        }
      />
      {usage && <UsageRows usage={usage} />}
      {settings && (
        <>
          <Section title="Firm drive" />
          <PrefsRow
            label="AI can read firm-drive files"
            hint="Set by an administrator in Settings › Files."
            control={
              <span className="prefs-inline">
                <Switch label="AI can read firm-drive files" on={settings.aiOnLocalFiles} disabled change={() => {}} /> {settings.aiOnLocalFiles ? "On · Files" : "Off · Files"}
              </span>
            }
          />
        </>
      )}
    </div>
  );
}

function UsageRows({ usage }: { usage: AiUsage }) {
  // the grid acts on nothing, but its rows are chosen by pointer and keys as in every other grid
  const [selection, setSelection] = useState<string[]>([]);
  const share = usageShare(usage.usedFromAllowance, usage.allowance);
  const total = usage.byPerson.reduce((sum, p) => sum + p.tokens, 0);
  const columns: readonly Column<PersonUse>[] = [
    { key: "person", label: "Person", width: "minmax(140px,1fr)", render: (p) => p.name, sort: (p) => p.name },
    { key: "seat", label: "Seat", width: "100px", render: (p) => (p.seat ? seatLabel(p.seat) : missing), sort: (p) => p.seat ?? "" },
    { key: "tokens", label: "Tokens", width: "100px", align: "right", render: (p) => formatCompact(p.tokens), sort: (p) => p.tokens },
    {
      key: "share",
      label: "Share",
      width: "140px",
      render: (p) => {
        const percent = personPercent(p.tokens, total);
        return (
          <span className="prefs-inline">
            <span className="prefs-bar" style={{ width: 80 }}>
              <span style={{ width: `${percent}%` }} />
            </span>
            {percent}%
          </span>
        );
      },
      sort: (p) => p.tokens,
    },
  ];
  return (
    <>
      <PrefsRow label="Period" control={<span>{`${formatDate(usage.periodStart)} – ${formatDate(periodLastDay(usage.periodEnd))}`}</span>} />
      <PrefsRow
        label={usage.firstMonth ? "First-month allowance" : "Allowance used"}
        hint={allowanceHint}
        control={(labelId) => (
          <div className="prefs-meter-cell">
            <div>
              {`${formatCompact(usage.usedFromAllowance)} of ${formatCompact(usage.allowance)} · ${Math.round(share * 100)}%`} {usage.unlimited && <Pill tone="green">Unlimited</Pill>}
            </div>
            <div
              className={`prefs-meter ${meterTone(share)}`}
              role="meter"
              aria-labelledby={labelId}
              aria-valuemin={0}
              aria-valuemax={usage.allowance}
              aria-valuenow={Math.min(usage.usedFromAllowance, usage.allowance)}
            >
              <span style={{ width: `${share * 100}%` }} />
            </div>
          </div>
        )}
      />
      <PrefsRow label="Purchased tokens" hint="Bought on top of the allowance. They do not reset." control={<span>{formatCompact(usage.topUpTokens)}</span>} />
      <Section title="By person" />
      <div className="prefs-grid-box" style={{ maxHeight: 220 }}>
        <DataGrid
          rows={usage.byPerson}
          getId={(p) => p.userId ?? p.name}
          selection={selection}
          onSelection={setSelection}
          columns={columns}
          defaultSort={{ key: "tokens", dir: "desc" }}
          label="AI use by person"
          empty="No AI use this period"
        />
      </div>
    </>
  );
}
