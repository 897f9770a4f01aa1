import type { Tone } from "../../../shell/kit/labels";

// A round avatar with a person's initials, tinted by a tone.

export function Avatar({ initials, tone, size = "list" }: { initials: string; tone: Tone; size?: "list" | "medium" | "large" }) {
  return (
    <span className={`people-avatar ${size} ${tone}`} aria-hidden>
      {initials}
    </span>
  );
}
