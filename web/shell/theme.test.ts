// @vitest-environment jsdom
import { beforeEach, describe, expect, test } from "vitest";
import { initTheme, setTheme, storedAppearance } from "./theme";

const attr = () => document.documentElement.getAttribute("data-theme");

beforeEach(() => {
  localStorage.clear();
  document.documentElement.removeAttribute("data-theme");
});

describe("appearance", () => {
  test("setTheme stores light and dark and removes the key for system", () => {
    setTheme("dark");
    expect([localStorage.getItem("hv.theme"), attr()]).toEqual(["dark", "dark"]);
    setTheme("system");
    expect([localStorage.getItem("hv.theme"), attr()]).toEqual([null, null]);
  });

  test.each([
    ["light", "light"],
    ["dark", "dark"],
    ["DARK", null],
    ["system", null],
  ])("a stored %s is applied as %s", (stored, expected) => {
    localStorage.setItem("hv.theme", stored);
    const stop = initTheme();
    expect(attr()).toBe(expected);
    stop();
  });

  test("another window's change is followed, and its removal means system", () => {
    const stop = initTheme();
    const fire = (newValue: string | null) =>
      window.dispatchEvent(new StorageEvent("storage", { key: "hv.theme", newValue }));
    fire("dark");
    expect(attr()).toBe("dark");
    fire(null);
    expect(attr()).toBeNull();
    window.dispatchEvent(new StorageEvent("storage", { key: "hv.backend", newValue: "light" }));
    expect(attr()).toBeNull();
    stop();
    fire("light");
    expect(attr()).toBeNull();
    expect(storedAppearance()).toBe("system");
  });
});
