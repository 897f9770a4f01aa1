import { Fragment } from "react";
import { isApiError } from "../../shell/errors";
import { Pill } from "../../shell/kit/bars";
import { researchTexts } from "./texts";

// Small pieces the research views share.

/** The service's excerpt with the words in « » highlighted. Text nodes only: an excerpt is never parsed as markup. */
export function Excerpt({ text }: { text: string }) {
  const parts = text.split(/«([^»]*)»/);
  return (
    <span className="authority-excerpt">
      {parts.map((part, i) => (i % 2 === 1 ? <mark key={i}>{part}</mark> : <Fragment key={i}>{part}</Fragment>))}
    </span>
  );
}

export const SamplePill = () => (
  <span title={researchTexts.sampleHint}>
    <Pill tone="amber">{researchTexts.samplePill}</Pill>
  </span>
);

/** The source column: the sample pill, or where the service's records come from. */
export const SourceCell = ({ sample }: { sample?: boolean }) => (sample ? <SamplePill /> : <span className="muted">{researchTexts.liveSource}</span>);

/** What an item view shows while its record loads or when it cannot be read. */
export function ItemState({ error, cantOpen }: { error?: unknown; cantOpen: string }) {
  const text = error === undefined ? researchTexts.opening : isApiError(error) && error.status === 404 ? researchTexts.notFound : cantOpen;
  return (
    <div className="empty" role="status">
      <div className={error === undefined ? undefined : "t"}>{text}</div>
    </div>
  );
}

/** Copies text to the clipboard; a refusal (no permission, no focus) is not worth an error. */
export function copyText(text: string): void {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}
