// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { afterEach, beforeAll, beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { render, stubResizeObserver, until, type Rendered } from "../../../tests/web/render";
import { capabilities } from "../../api/enums";
import type { MatterDetail } from "../../api/matters";
import { sampleMatterDetail } from "../../api/sample/matters";

// The Firm pane on the live backend while the focus matter, and with it the
// user's permissions, is still on its way: no heading offers the
// administrator's note or the buttons until they are known.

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
  const extra = (heading: string) =>
    [...rendered.container.querySelectorAll("h3.prefs-section")].find((h) => h.textContent?.startsWith(heading))?.querySelector(".prefs-section-extra");
  await until(() => bridge.calls.some((call) => call.args?.path === matterPath), "the matter asked for");
  return { extra, release: (detail: MatterDetail) => release(detail) };
}

// Each heading that someone with the permission changes from: its buttons then.
const headings = [
  { heading: "Firm details", capability: "firm.manage", buttons: ["Edit…"] },
  { heading: "People and roles", capability: "user.manage", buttons: ["Invite person…"] },
  { heading: "Ethical walls", capability: "matter.manage", buttons: ["Lift…", "Screen someone…"] },
] as const;

describe("the firm's headings while the permissions load", () => {
  test.each(headings)("$heading: Loading… until the matter is in, then the buttons or the administrator's note", async ({ heading, capability, buttons }) => {
    for (const may of [true, false]) {
      const pane = await paneWithHeldMatter();
      expect(pane.extra(heading)?.textContent).toBe("Loading…");
      expect(pane.extra(heading)?.querySelectorAll("button").length).toBe(0);

      pane.release({ ...sampleMatterDetail("meridian"), capabilities: may ? [...capabilities] : capabilities.filter((c) => c !== capability) });
      await until(() => pane.extra(heading)?.textContent !== "Loading…", `the ${heading} heading past its loading state`);
      expect([...pane.extra(heading)!.querySelectorAll("button")].map((b) => b.textContent?.trim())).toEqual(may ? buttons : []);
      expect(pane.extra(heading)!.querySelector(".pill")?.textContent ?? "").toBe(may ? "" : "Set by an administrator");
      view?.unmount();
      view = null;
    }
  });
});
