import { Upload } from "lucide-react";

export function DropOverlay() {
  return (
    <div className="drop-overlay" aria-hidden>
      <div className="drop-box">
        <Upload className="i" />
        Add to evidence
      </div>
    </div>
  );
}
