import { useEffect, useState } from "react";
import { version as buildVersion } from "../../../package.json";
import { appVersion } from "../commands";
import { isDesktop } from "../desktop";
import { backendKind } from "../backendChoice";
import { Pill, PrefsRow, Switch } from "../kit/bars";
import { announceUpdate, checkForUpdate } from "../launch/updates";
import { serverAddress } from "../server";
import { errorText, toast } from "../stores/toasts";
import { setTheme, type Appearance } from "../theme";
import { Radios, Section } from "./pieces";
import { generalKeys, getNotify, getOpenAtLaunch, getTheme, onPreferencesChange, setNotify, setOpenAtLaunch, type OpenAtLaunch } from "./preferences";
import { prefsTexts } from "./texts";

// Appearance, start-up and notification preferences of this computer, and
// what the program is and where it signs in.

const appearances = [
  { value: "system", label: "System" },
  { value: "light", label: "Light" },
  { value: "dark", label: "Dark" },
] as const;

const launchChoices = [
  { value: "cases", label: "Show the Cases window" },
  { value: "last", label: "Reopen the last cases" },
] as const;

const read = () => ({ theme: getTheme(), launch: getOpenAtLaunch(), uploads: getNotify("uploads"), ai: getNotify("ai") });

export function GeneralPane() {
  const [prefs, setPrefs] = useState(read);
  const [version, setVersion] = useState<string>(buildVersion);
  const [checking, setChecking] = useState(false);

  useEffect(() => onPreferencesChange(generalKeys, () => setPrefs(read())), []);
  useEffect(() => {
    let live = true;
    appVersion()
      .then((v) => live && setVersion(v))
      .catch(() => {});
    return () => {
      live = false;
    };
  }, []);

  const change = (apply: () => void) => {
    apply();
    setPrefs(read());
  };

  const check = async () => {
    setChecking(true);
    try {
      const found = await checkForUpdate();
      if (found) announceUpdate(found.version);
      else toast(prefsTexts.upToDate);
    } catch (error) {
      toast(errorText(error, prefsTexts.checkFailed), { tone: "error" });
    } finally {
      setChecking(false);
    }
  };

  return (
    <div className="prefs-form">
      <Section title="Appearance" />
      <PrefsRow label="Appearance" control={<Radios name="Appearance" value={prefs.theme} choices={appearances} change={(v: Appearance) => change(() => setTheme(v))} />} />
      <Section title="Startup" />
      <PrefsRow
        label="When Brivan QOR opens"
        hint="Kept on this computer only."
        control={<Radios name="When Brivan QOR opens" value={prefs.launch} choices={launchChoices} change={(v: OpenAtLaunch) => change(() => setOpenAtLaunch(v))} />}
      />
      <Section title="Notifications" />
      <PrefsRow label="Uploads finished" hint={prefsTexts.notifyHint} control={<Switch label="Uploads finished" on={prefs.uploads} change={(on) => change(() => setNotify("uploads", on))} />} />
      <PrefsRow label="AI runs finished" hint={prefsTexts.notifyHint} control={<Switch label="AI runs finished" on={prefs.ai} change={(on) => change(() => setNotify("ai", on))} />} />
      <Section title="About" />
      <PrefsRow
        label="Server"
        hint="To use a different server, sign out (File › Sign Out) and sign in again."
        control={backendKind() === "live" ? <span className="mono">{serverAddress()}</span> : <Pill tone="slate">Sample case</Pill>}
      />
      <PrefsRow label="Version" control={<span>{version}</span>} />
      <PrefsRow
        label="Updates"
        control={
          <button type="button" className="btn secondary" disabled={!isDesktop || checking} onClick={() => void check()}>
            Check for Updates
          </button>
        }
      />
    </div>
  );
}
