import { useQuery } from "@tanstack/react-query";
import { ExternalLink } from "lucide-react";
import { openWeb } from "../commands";
import { Pill, PrefsRow } from "../kit/bars";
import { userQueries } from "../queries";
import { PaneState, Section } from "./pieces";
import { prefsTexts } from "./texts";

// Two-step sign-in and the password: shown here, changed on the web.

function WebButton({ label }: { label: string }) {
  return (
    <button type="button" className="btn secondary" onClick={() => void openWeb("/security")}>
      {label} <ExternalLink size={13} aria-hidden />
    </button>
  );
}

export function SecurityPane() {
  const me = useQuery(userQueries.me());
  return (
    <PaneState loading={me.isPending} failed={me.isError} failure={prefsTexts.signInFailed}>
      {() => {
        const on = me.data!.mfaEnabled;
        return (
          <>
            <Section title="Two-step sign-in" />
            <PrefsRow label="Status" control={<Pill tone={on ? "green" : "amber"}>{on ? "On" : "Off"}</Pill>} />
            <PrefsRow label={on ? "Manage" : "Set up"} hint={prefsTexts.securityHint} control={<WebButton label={on ? "Manage Two-Step Sign-In" : "Set Up Two-Step Sign-In"} />} />
            {on && <PrefsRow label="Recovery codes" hint={prefsTexts.securityHint} control={<WebButton label="Make New Recovery Codes" />} />}
            <Section title="Password" />
            <PrefsRow label="Password" hint={prefsTexts.securityHint} control={<WebButton label="Change Password" />} />
          </>
        );
      }}
    </PaneState>
  );
}
