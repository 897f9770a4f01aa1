import type { LucideIcon } from "lucide-react";

/** The body of a section or item tab whose area has not landed yet. */
export function SectionPlaceholder({ title, icon: Icon, phase }: { title: string; icon: LucideIcon; phase: number }) {
  return (
    <div className="empty placeholder" role="note">
      <Icon className="i" aria-hidden />
      <div className="t">{title}</div>
      <div>This section is not available yet.</div>
      <div className="phase">Phase {phase}</div>
    </div>
  );
}
