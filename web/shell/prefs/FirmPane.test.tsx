// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeAll, beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { render, stubResizeObserver, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import type { MatterDetail } from "../../api/matters";
import { sampleMatterDetail } from "../../api/sample/matters";

// The Firm pane on the live backend while the focus matter, and with it the
// user's permissions, is still on its way: the ethical walls heading offers
// neither the administrator's note nor the buttons until they are known.

const matterPath = "/api/v1/matters/meridian";

let view: Rendered | null = null;
beforeAll(stubResizeObserver);
beforeEach(() => localStorage.clear());
afterEach(() => {
  view?.unmount();
  view = null;
});

/** The Firm pane with the matter's answer held until `release`; the firm's own reads never answer. */
async function paneWithHeldMatter() {
  let release: (detail: MatterDetail) => void = () => {};
  const bridge = fakeBridge(({ name, args }: Recorded) => {
    if (name === "api_request" && args?.path === matterPath) return new Promise((resolve) => (release = resolve));
    return new Promise(() => {});
  });
  const { FirmPane } = await withBridge(bridge, () => import("./FirmPane"));
  localStorage.setItem("hv.backend", "live");
  view = await render(<FirmPane matterId="meridian" />, new QueryClient());
  const rendered = view;
  const wallsExtra = () => [...rendered.container.querySelectorAll("h3.prefs-section")].find((h) => h.textContent?.startsWith("Ethical walls"))?.querySelector(".prefs-section-extra");
  await until(() => bridge.calls.some((call) => call.args?.path === matterPath), "the matter asked for");
  return { wallsExtra, release: (detail: MatterDetail) => release(detail) };
}

describe("the ethical walls heading while the permissions load", () => {
  test.each([
    ["an administrator", [...capabilities], ["Lift…", "Screen someone…"], ""],
    ["someone who cannot manage the matter", capabilities.filter((c) => c !== "matter.manage"), [], "Set by an administrator"],
  ])("for %s: Loading… until the matter is in, then its own controls", async (_who, caps, buttons, note) => {
    const pane = await paneWithHeldMatter();
    expect(pane.wallsExtra()?.textContent).toBe("Loading…");
    expect(pane.wallsExtra()?.querySelectorAll("button").length).toBe(0);

    pane.release({ ...sampleMatterDetail("meridian"), capabilities: caps });
    await until(() => pane.wallsExtra()?.textContent !== "Loading…", "the walls heading past its loading state");
    expect([...pane.wallsExtra()!.querySelectorAll("button")].map((b) => b.textContent?.trim())).toEqual(buttons);
    expect(pane.wallsExtra()!.querySelector(".pill")?.textContent ?? "").toBe(note);
  });
});
