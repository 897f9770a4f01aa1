import { useState } from "react";
import { isDesktop } from "../desktop";
import { defaultServerAddress, serverAddress, setServerAddress } from "../server";
import { Brand } from "./Brand";
import { launchTexts } from "./texts";

export interface SignInScreenProps {
  waiting: boolean;
  error: string | null;
  signIn: (server: string) => void;
  sample: () => void;
  cancel: () => void;
}

export function SignInScreen({ waiting, error, signIn, sample, cancel }: SignInScreenProps) {
  const [server, setServer] = useState(serverAddress);
  const [revealed, setRevealed] = useState(() => serverAddress() !== defaultServerAddress);

  return (
    <div className="launch">
      <div className="drag" data-drag-region />
      <Brand />
      <div className="form">
        <h1>{launchTexts.signInHeading}</h1>
        {waiting ? (
          <>
            <div>{launchTexts.waiting}</div>
            <div>
              <button type="button" className="btn lg secondary" onClick={cancel}>
                {launchTexts.cancel}
              </button>
            </div>
          </>
        ) : (
          <>
            <div className="actions">
              <button type="button" className="btn lg" disabled={!isDesktop} onClick={() => signIn(server)}>
                {launchTexts.signIn}
              </button>
              {!isDesktop && (
                <button type="button" className="btn lg secondary" onClick={sample}>
                  {launchTexts.sample}
                </button>
              )}
            </div>
            {error && <div className="err">{error}</div>}
          </>
        )}
        {revealed ? (
          <label className="server">
            <span>{launchTexts.server}</span>
            <input
              className="input"
              style={{ width: 320 }}
              spellCheck={false}
              value={server}
              onChange={(e) => setServer(e.target.value)}
              onBlur={() => setServerAddress(server)}
            />
          </label>
        ) : (
          !isDesktop && (
            <div>
              <button type="button" className="btn secondary" onClick={() => setRevealed(true)}>
                {launchTexts.serverButton}
              </button>
            </div>
          )
        )}
      </div>
    </div>
  );
}
