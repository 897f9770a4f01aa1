// @vitest-environment jsdom
import { act, createElement } from "react";
import { createRoot } from "react-dom/client";
import { afterEach, describe, expect, test, vi } from "vitest";
import { fakeBridge, withBridge } from "../../tests/web/fakeBridge";

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => vi.restoreAllMocks());

async function mountWith(bridge: ReturnType<typeof fakeBridge> | null) {
  const menu = await withBridge(bridge, () => import("./menu"));
  const seen: string[] = [];
  function Probe() {
    menu.useMenuAction((id) => seen.push(id));
    return null;
  }
  const host = document.createElement("div");
  const root = createRoot(host);
  await act(async () => root.render(createElement(Probe)));
  return { menu, seen, unmount: () => act(async () => root.unmount()) };
}

describe("menu delivery", () => {
  test.each([
    [{ key: "k", code: "KeyK", ctrlKey: true }, "mod+k"],
    [{ key: "Z", code: "KeyZ", metaKey: true, shiftKey: true }, "mod+shift+z"],
    [{ key: "º", code: "Digit0", ctrlKey: true, altKey: true }, "mod+alt+0"],
    [{ key: ")", code: "Digit0", ctrlKey: true, shiftKey: true }, "mod+shift+0"],
    [{ key: "E", code: "KeyE", ctrlKey: true, shiftKey: true }, "mod+shift+e"],
    [{ key: "j", code: "KeyJ" }, "j"],
  ])("the chord of %o is %s", async (event, chord) => {
    const { chordOf } = await import("./menu");
    expect(chordOf({ metaKey: false, ctrlKey: false, altKey: false, shiftKey: false, ...event })).toBe(chord);
  });

  test("in the shell only a focused window acts on a menu event, until it unmounts", async () => {
    const bridge = fakeBridge();
    const focus = vi.spyOn(document, "hasFocus");
    const { seen, unmount } = await mountWith(bridge);
    focus.mockReturnValue(false);
    bridge.fire("menu", "edit.undo");
    focus.mockReturnValue(true);
    bridge.fire("menu", "edit.redo");
    await unmount();
    bridge.fire("menu", "edit.find");
    expect(seen).toEqual(["edit.redo"]);
  });

  test("in a browser a mapped chord calls the handler and cancels the key's default", async () => {
    const { seen, unmount } = await mountWith(null);
    const press = (init: KeyboardEventInit) => {
      const event = new KeyboardEvent("keydown", { cancelable: true, ...init });
      window.dispatchEvent(event);
      return event.defaultPrevented;
    };
    expect(press({ key: "0", code: "Digit0", ctrlKey: true, altKey: true })).toBe(true);
    expect(press({ key: "k", code: "KeyK" })).toBe(false);
    expect(press({ key: "z", code: "KeyZ", metaKey: true })).toBe(true);
    await unmount();
    expect(seen).toEqual(["view.inspector", "edit.undo"]);
  });
});
