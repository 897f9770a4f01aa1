import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Laptop, Monitor } from "lucide-react";
import { useState } from "react";
import type { Device } from "../../api/session";
import { isMac } from "../environment";
import { Pill } from "../kit/bars";
import { formatDateTime } from "../kit/format";
import { ConfirmSheet } from "../kit/Sheet";
import { runWithToast } from "../stores/undo";
import { settingsCalls } from "./calls";
import { orderDevices, platformName, signOutOthersTitle } from "./devices";
import { PaneState } from "./pieces";
import { settingsQueries } from "./queries";
import { prefsTexts } from "./texts";

// The devices signed in to the user's account, and signing them out.

type Pending = { all: true; count: number } | { all: false; device: Device };

export function DevicesPane() {
  const client = useQueryClient();
  const query = useQuery(settingsQueries.devices());
  const [pending, setPending] = useState<Pending | null>(null);
  const [busy, setBusy] = useState(false);

  const confirm = async (what: Pending) => {
    setBusy(true);
    const refresh = () => void client.invalidateQueries({ queryKey: settingsQueries.devices().queryKey });
    if (what.all) await runWithToast("Signed out other devices", settingsCalls.signOutOtherDevices, refresh);
    else await runWithToast(`Signed out ${what.device.deviceName}`, () => settingsCalls.signOutDevice(what.device.id), refresh);
    setBusy(false);
    setPending(null);
  };

  return (
    <PaneState loading={query.isPending} failed={query.isError} failure={prefsTexts.devicesFailed}>
      {() => {
        const devices = orderDevices(query.data!.devices);
        const others = devices.filter((d) => !d.current).length;
        return (
          <>
            <h3 className="prefs-section prefs-heading">
              <span>Signed-in devices {devices.length}</span>
              {others > 0 && (
                <button type="button" className="btn danger" onClick={() => setPending({ all: true, count: others })}>
                  Sign Out All Other Devices
                </button>
              )}
            </h3>
            {devices.map((device) => (
              <DeviceRow key={device.id} device={device} signOut={() => setPending({ all: false, device })} />
            ))}
            {pending && (
              <ConfirmSheet
                title={pending.all ? signOutOthersTitle(pending.count) : `Sign out ${pending.device.deviceName}?`}
                confirmLabel="Sign Out"
                busy={busy}
                cancel={() => setPending(null)}
                confirm={() => void confirm(pending)}
              >
                {null}
              </ConfirmSheet>
            )}
          </>
        );
      }}
    </PaneState>
  );
}

function DeviceRow({ device, signOut }: { device: Device; signOut: () => void }) {
  const Icon = device.platform === "windows" ? Monitor : Laptop;
  return (
    <div className="prefs-case prefs-device">
      <Icon size={22} aria-hidden />
      <div className="grow">
        <div>
          <b>{device.deviceName}</b> {device.current && <Pill tone="brand">{isMac ? "This Mac" : "This computer"}</Pill>}
        </div>
        <div className="muted">
          {platformName(device.platform)}
          {device.ip && (
            <>
              {" · "}
              <span className="mono">{device.ip}</span>
            </>
          )}
        </div>
      </div>
      <div className="prefs-device-times muted">
        <div>Last used {formatDateTime(device.lastUsedAt)}</div>
        <div>Signed in {formatDateTime(device.createdAt)}</div>
      </div>
      {!device.current && (
        <button type="button" className="btn secondary" onClick={signOut}>
          Sign Out
        </button>
      )}
    </div>
  );
}
