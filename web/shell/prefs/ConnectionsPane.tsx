import { useQuery } from "@tanstack/react-query";
import { Link, Mail } from "lucide-react";
import type { Integration } from "../../api/firm";
import { openWeb } from "../commands";
import { Pill } from "../kit/bars";
import { HintIcon } from "../kit/fields";
import { formatDateTime, missing } from "../kit/format";
import type { Tone } from "../kit/labels";
import { settingsQueries } from "./queries";
import { integrationDescriptions, prefsTexts } from "./texts";

// The connections to other services, read again every 20 s while the window
// is in front and whenever it comes back to the front.

const refetchEvery = 20_000;

/** The pill of an integration: one that is not available says so whatever its status. */
export function integrationPill(integration: Pick<Integration, "status" | "available">): { tone: Tone; label: string } {
  if (!integration.available) return { tone: "slate", label: "Not available yet" };
  if (integration.status === "CONNECTED") return { tone: "green", label: "Connected" };
  if (integration.status === "NEEDS_ATTENTION") return { tone: "red", label: "Needs attention" };
  return { tone: "slate", label: "Not connected" };
}

export function ConnectionsPane() {
  const query = useQuery({
    ...settingsQueries.integrations(),
    refetchInterval: () => (document.hasFocus() ? refetchEvery : false),
    refetchOnWindowFocus: "always",
  });
  return (
    <div className="prefs-form">
      <h3 className="prefs-section prefs-heading">
        <span>Connections</span>
        <button type="button" className="btn secondary" onClick={() => void openWeb("/integrations")}>
          All integrations…
        </button>
      </h3>
      {query.isError ? (
        <div className="muted" role="alert">
          {prefsTexts.connectionsFailed}
        </div>
      ) : query.isPending ? (
        <div className="muted">{prefsTexts.loading}</div>
      ) : (
        query.data.items.map((integration) => <IntegrationRow key={integration.key} integration={integration} />)
      )}
    </div>
  );
}

function IntegrationRow({ integration }: { integration: Integration }) {
  const Icon = integration.key === "mail" ? Mail : Link;
  const pill = integrationPill(integration);
  const description = integrationDescriptions[integration.key];
  return (
    <div className="prefs-case prefs-device">
      <Icon size={20} aria-hidden />
      <div className="grow">
        <div>
          <b>{integration.name}</b> {description && <HintIcon hint={description} size={13} />}
        </div>
        <div className="muted">
          {integration.account ?? missing}
          {integration.lastSyncAt && ` · Last sync ${formatDateTime(integration.lastSyncAt)}`}
        </div>
      </div>
      <Pill tone={pill.tone}>{pill.label}</Pill>
      <button type="button" className="btn secondary" style={{ minWidth: 96 }} disabled={!integration.available} onClick={() => void openWeb(integration.webPath)}>
        {integration.status === "NOT_CONNECTED" ? "Connect…" : "Manage…"}
      </button>
    </div>
  );
}
