// @vitest-environment jsdom
import { act } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge } from "../../../tests/web/fakeBridge";
import { render, stubResizeObserver, until, type Rendered } from "../../../tests/web/render";
import type { Account } from "../../api/account";

// The preferences window and the session: it shows the signed-in user's own
// records, so a sign-out made in another window must take them off the
// screen, as it does in the case windows.

const liveAccount: Account = {
  id: "u1",
  name: "Ana Ruiz",
  email: "ana@firm.example",
  barNumber: "77001",
  phone: null,
  mfaEnabled: false,
  recoveryCodesLeft: 8,
  firm: { id: "f1", name: "Ruiz Partners", address: null, phone: null },
};

let view: Rendered | null = null;
beforeAll(stubResizeObserver);
beforeEach(() => localStorage.clear());
afterEach(() => {
  view?.unmount();
  view = null;
});

/** The window on its Account pane, signed in to the live service. */
async function liveAccountPane(): Promise<{ text: () => string }> {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge((call) => (call.name === "api_request" && call.args?.path === "/api/v1/account" ? liveAccount : null));
  const { PrefsWindow } = await withBridge(bridge, () => import("./PrefsWindow"));
  const { queryClient } = await import("../queryClient");
  queryClient.clear();
  view = await render(<PrefsWindow pane="account" matterId={null} />, queryClient);
  const text = () => document.body.textContent ?? "";
  await until(() => text().includes("ana@firm.example"), "the live account");
  return { text };
}

describe("the preferences window after a sign-out", () => {
  test("made in another window, it drops the live account and says so", async () => {
    const { text } = await liveAccountPane();
    const { queryClient } = await import("../queryClient");
    localStorage.removeItem("hv.backend");
    await act(async () => void window.dispatchEvent(new StorageEvent("storage", { key: "hv.backend", oldValue: "live", newValue: null })));
    expect(text()).not.toContain("ana@firm.example");
    expect(text()).toContain("Signed out");
    expect(queryClient.getQueryCache().findAll({ queryKey: ["settings", "account"] })).toEqual([]);
  });

});
