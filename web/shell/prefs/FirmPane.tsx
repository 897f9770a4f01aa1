import { useQuery } from "@tanstack/react-query";
import { openWeb } from "../commands";
import { Pill, PrefsRow } from "../kit/bars";
import { dollars, seatLine } from "./firmRules";
import { FirmDetailsSection } from "./FirmDetailsSection";
import { FirmPeopleSection } from "./FirmPeopleSection";
import { FirmWallsSection } from "./FirmWallsSection";
import { Section } from "./pieces";
import { firmQueries } from "./queries";
import { useFirmScope } from "./scope";
import { prefsTexts } from "./texts";

// Firm administration, reached through the focus matter: the firm's details,
// its people and roles, seats and billing, and the matter's ethical walls.

export function FirmPane({ matterId }: { matterId: string | null }) {
  const scope = useFirmScope(matterId);
  if (!scope.matterId) return <div className="prefs-form muted">{scope.loading ? prefsTexts.loading : prefsTexts.noOpenCases}</div>;
  // The permissions come with the matter: until it is in, none is known, neither granted nor refused.
  const may = (capability: string) => (scope.matter ? scope.can(capability) : undefined);
  return (
    <div className="prefs-form">
      <FirmDetailsSection matterId={scope.matterId} canManage={may("firm.manage")} />
      <FirmPeopleSection matterId={scope.matterId} canManage={may("user.manage")} />
      <SeatsSection matterId={scope.matterId} />
      <FirmWallsSection matterId={scope.matterId} matterName={scope.matter?.name ?? ""} canManage={may("matter.manage")} />
    </div>
  );
}

function SeatsSection({ matterId }: { matterId: string }) {
  const seats = useQuery(firmQueries.seats(matterId)).data;
  return (
    <>
      <Section
        title="Seats and billing"
        extra={
          <button type="button" className="btn secondary" onClick={() => void openWeb("/billing")}>
            Manage billing…
          </button>
        }
      />
      {seats && (
        <>
          <PrefsRow label="Attorney seats" hint="Lead attorneys and attorneys. A firm always has at least one." control={<span className="mono">{seatLine(seats.attorneys, seats.attorneyCents)}</span>} />
          <PrefsRow label="Paralegal seats" control={<span className="mono">{seatLine(seats.paralegals, seats.paralegalCents)}</span>} />
          <PrefsRow label="Free" hint="Administrators, staff, clients, experts and witnesses." control={<span className="mono">No charge</span>} />
          <PrefsRow
            label="Monthly total"
            hint="Payment, cards and receipts are on the web."
            control={
              <span className="mono">
                <b>{dollars(seats.monthlyCents)}</b> {seats.invoiced && <Pill tone="slate">Invoiced</Pill>}
              </span>
            }
          />
        </>
      )}
    </>
  );
}
