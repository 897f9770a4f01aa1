import { afterEach, describe, expect, test, vi } from "vitest";
import { readStorage, writeStorage } from "./local-storage";

const throwing = {
  getItem: () => {
    throw new Error("denied");
  },
  setItem: () => {
    throw new Error("quota");
  },
  removeItem: () => {
    throw new Error("denied");
  },
};

afterEach(() => {
  vi.unstubAllGlobals();
});

describe("storage never throws", () => {
  test("a storage whose every call throws reads as absent and ignores writes", () => {
    vi.stubGlobal("localStorage", throwing);
    expect(readStorage("hv.theme")).toBeNull();
    expect(() => writeStorage("hv.theme", "dark")).not.toThrow();
    expect(() => writeStorage("hv.theme", null)).not.toThrow();
  });

  test("a storage object that cannot even be reached reads as absent", () => {
    Object.defineProperty(globalThis, "localStorage", {
      configurable: true,
      get() {
        throw new Error("SecurityError");
      },
    });
    expect(readStorage("hv.backend")).toBeNull();
    expect(() => writeStorage("hv.backend", "live")).not.toThrow();
    delete (globalThis as { localStorage?: unknown }).localStorage;
  });

  test("writing null removes the key", () => {
    const data = new Map<string, string>();
    vi.stubGlobal("localStorage", {
      getItem: (k: string) => data.get(k) ?? null,
      setItem: (k: string, v: string) => data.set(k, v),
      removeItem: (k: string) => data.delete(k),
    });
    writeStorage("hv.server", "https://a.example");
    expect(readStorage("hv.server")).toBe("https://a.example");
    writeStorage("hv.server", null);
    expect(data.has("hv.server")).toBe(false);
  });
});
