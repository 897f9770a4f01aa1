import { Lock } from "lucide-react";
import { isApiError } from "../errors";
import { frameTexts as t } from "./texts";

/** What a failure to load the matter means to the user. */
export function unavailableText(error: unknown): { title: string; detail: string | null } {
  const status = isApiError(error) ? error.status : undefined;
  if (status === 401) return { title: t.signedOut, detail: null };
  if (status === 404) return { title: t.notOnCase, detail: null };
  return { title: t.cantOpen, detail: isApiError(error) ? error.message : typeof error === "string" ? error : null };
}

/** The body of a case or item window whose matter cannot be shown, with the way back to the case list. */
export function MatterUnavailable({ title, detail, leave }: { title: string; detail?: string | null; leave: () => void }) {
  return (
    <div className="empty grow-body" role="alert">
      <Lock className="i" aria-hidden />
      <div className="t">{title}</div>
      {detail && <div>{detail}</div>}
      <button type="button" className="btn" onClick={leave}>
        {t.cases}
      </button>
    </div>
  );
}
