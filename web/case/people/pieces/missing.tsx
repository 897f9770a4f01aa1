import type { ReactNode } from "react";
import { commonTexts } from "../texts";

/** A value, or the missing-value text in faint italics. */
export function OrMissing({ value, text = commonTexts.unknown }: { value: ReactNode; text?: string }) {
  return value === null || value === undefined || value === "" ? <span className="people-missing">{text}</span> : <>{value}</>;
}
