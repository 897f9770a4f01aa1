import { authCommands } from "../commands";
import { backendPreference, setBackendPreference } from "../backendChoice";
import { isDesktop } from "../desktop";
import { isApiError } from "../errors";
import { queryClient } from "../queryClient";
import type { LaunchStage } from "../routes";
import { setServerAddress } from "../server";
import { endSession } from "../session";
import { createStore, type Store } from "../stores/store";
import { launchTexts } from "./texts";
import { needsUpdate } from "./versions";

// The launch window's states and how it moves between them. Every step that
// waits (the version check, restore, sign-in) belongs to one run; a newer
// run (a Cancel, a sign-in, a restart because another window changed
// "hv.backend") makes the older one's answer count for nothing.

export type LaunchState = "checking" | "update" | "signin" | "waiting" | "cases";

export interface LaunchView {
  state: LaunchState;
  error: string | null;
}

export interface LaunchFlow {
  view: Store<LaunchView>;
  /** Decides the first screen; runs on mount and when another window changes "hv.backend". */
  start(): Promise<void>;
  /** Stores the server field and signs in through the browser. */
  signIn(server: string): Promise<void>;
  /** Stops waiting for the browser; the abandoned sign-in can no longer move the screen. */
  cancel(): void;
  /** Browser only: the sample case. */
  openSample(): void;
  signOut(): Promise<void>;
}

const messageOf = (error: unknown, fallback: string): string => (isApiError(error) ? error.message : fallback);

export function createLaunchFlow(stage: LaunchStage | null = null): LaunchFlow {
  const view = createStore<LaunchView>({ state: "checking", error: null });
  let run = 0;
  const set = (state: LaunchState, error: string | null = null) => view.set({ state, error });

  // A sign-in that the user gave up on and that succeeded later leaves a
  // session nobody asked for; it is signed out again unless the user has
  // started another sign-in or is signed in by now.
  const dropAbandoned = () => {
    if (view.get().state === "signin") void authCommands.signOut().catch(() => {});
  };

  return {
    view,

    async start() {
      const mine = ++run;
      view.set((v) => ({ ...v, error: null }));
      const source = isDesktop ? backendPreference() : "sample";
      if (!isDesktop && stage) return set(stage);
      if (!isDesktop && source === "sample") return set("cases");
      if (source !== "live") return set("signin");
      set("checking");
      const outdated = await needsUpdate();
      if (mine !== run) return;
      if (outdated) return set("update");
      try {
        const restored = await authCommands.restore();
        if (mine === run) set(restored ? "cases" : "signin");
      } catch (error) {
        if (mine === run) set("signin", messageOf(error, launchTexts.unreachable));
      }
    },

    async signIn(server) {
      const mine = ++run;
      setServerAddress(server);
      set("waiting");
      try {
        await authCommands.signIn();
      } catch (error) {
        if (mine === run) set("signin", messageOf(error, launchTexts.signInFailed));
        return;
      }
      if (mine !== run) return dropAbandoned();
      setBackendPreference("live");
      queryClient.clear();
      set("cases");
    },

    cancel() {
      ++run;
      set("signin");
    },

    openSample() {
      ++run;
      setBackendPreference("sample");
      queryClient.clear();
      set("cases");
    },

    async signOut() {
      const mine = ++run;
      await endSession();
      queryClient.clear();
      if (mine === run) set(isDesktop ? "signin" : "cases");
    },
  };
}
