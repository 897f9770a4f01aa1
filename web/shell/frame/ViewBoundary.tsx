import { Component, type ReactNode } from "react";
import { frameTexts as t } from "./texts";

/** Keeps a failing view to its own tab or panel; the rest of the window goes on working. */
export class ViewBoundary extends Component<{ children: ReactNode }, { error: unknown }> {
  override state: { error: unknown } = { error: null };

  static getDerivedStateFromError(error: unknown) {
    return { error };
  }

  override render() {
    if (this.state.error === null) return this.props.children;
    const detail = this.state.error instanceof Error ? this.state.error.message : null;
    return (
      <div className="empty grow-body" role="alert">
        <div className="t">{t.viewFailed}</div>
        {detail && <div className="selectable">{detail}</div>}
      </div>
    );
  }
}
