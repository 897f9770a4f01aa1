import { isApiError } from "../../../shell/errors";
import { claimsTexts } from "../texts";

// What an item view shows while its record loads or when it cannot be read.

export function ItemState({ error, what }: { error?: unknown; what: string }) {
  const text = error === undefined ? claimsTexts.opening : isApiError(error) && error.status === 404 ? claimsTexts.notFound : claimsTexts.cantOpen(what);
  return (
    <div className="empty claims-state" role="status">
      <div className={error === undefined ? undefined : "t"}>{text}</div>
    </div>
  );
}
