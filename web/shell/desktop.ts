import type { HalvantoBridge } from "./bridge";

/** The bridge object, when the page runs inside the desktop shell. */
export const bridge: HalvantoBridge | undefined = typeof window === "undefined" ? undefined : window.halvanto;

/** True inside the desktop shell: the bridge object is present. Evaluated once at load. */
export const isDesktop = bridge !== undefined;
