import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import type { Account } from "../../api/account";
import { openWeb } from "../commands";
import { PrefsRow } from "../kit/bars";
import { TextInput } from "../kit/fields";
import { missing } from "../kit/format";
import { performOperation } from "../stores/undo";
import { settingsCalls } from "./calls";
import { PaneState, Section } from "./pieces";
import { settingsQueries } from "./queries";
import { accountChange, signatureLines, type SignatureFields } from "./signature";
import { prefsTexts } from "./texts";

// The user's name and address, and the signature details the Composer puts
// under their name on a filing, with a preview that follows the fields.

const fieldsOf = (account: Account): SignatureFields => ({ barNumber: account.barNumber ?? "", phone: account.phone ?? "" });
const firmHint = "Set by whoever manages the firm.";

export function AccountPane() {
  const query = useQuery(settingsQueries.account());
  return (
    <PaneState loading={query.isPending} failed={query.isError} failure={prefsTexts.accountFailed}>
      {() => <AccountForm account={query.data!} />}
    </PaneState>
  );
}

function AccountForm({ account }: { account: Account }) {
  const client = useQueryClient();
  const [fields, setFields] = useState(() => fieldsOf(account));
  useEffect(() => setFields(fieldsOf(account)), [account]);
  const change = accountChange(account, fields);
  const changed = Object.keys(change).length > 0;

  const save = () => {
    const previous = Object.fromEntries(Object.keys(change).map((key) => [key, account[key as keyof typeof change]]));
    void performOperation({
      label: "Saved signature details",
      run: () => settingsCalls.saveAccount(change),
      undo: () => settingsCalls.saveAccount(previous),
      refresh: () => void client.invalidateQueries({ queryKey: settingsQueries.account().queryKey }),
    });
  };

  const field = (key: keyof SignatureFields, placeholder?: string) => (labelId: string) => (
    <div style={{ width: 220 }}>
      <TextInput value={fields[key]} placeholder={placeholder} labelledBy={labelId} change={(value) => setFields((f) => ({ ...f, [key]: value }))} />
    </div>
  );

  return (
    <>
      <Section title="You" />
      <PrefsRow label="Name" control={<span>{account.name}</span>} />
      <PrefsRow label="Email" control={<span>{account.email}</span>} />
      <Section title="Signature block" />
      <PrefsRow label="Bar number" control={field("barNumber", "e.g. 54210")} />
      <PrefsRow label="Telephone" control={field("phone")} />
      {account.firm && (
        <>
          <PrefsRow label="Firm" control={<span>{account.firm.name}</span>} />
          <PrefsRow label="Firm address" hint={firmHint} control={<span className="pre-line">{account.firm.address || missing}</span>} />
          <PrefsRow label="Firm telephone" hint={firmHint} control={<span>{account.firm.phone || missing}</span>} />
        </>
      )}
      <PrefsRow
        label="Preview"
        hint="What Composer puts under your signature on a filing."
        control={
          <div className="prefs-signature mono" role="group" aria-label="Signature preview">
            {signatureLines(account, fields).map((line, i) => (
              <div key={i}>{line}</div>
            ))}
          </div>
        }
      />
      <div className="prefs-actions">
        <button type="button" className="btn secondary" onClick={() => void openWeb("/admin")}>
          Open on the Web
        </button>
        <button type="button" className="btn" disabled={!changed} onClick={save}>
          Save
        </button>
      </div>
    </>
  );
}
