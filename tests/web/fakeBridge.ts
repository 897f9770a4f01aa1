import { vi } from "vitest";
import type { HalvantoBridge } from "../../web/shell/bridge";

// A recorded stand-in for the desktop shell's bridge object: every command
// and service call is kept with its exact argument object, and the answers
// come from the test's own table.

export interface Recorded {
  kind: "invoke" | "service";
  name: string;
  args: Record<string, unknown> | undefined;
}

export type Answer = (call: Recorded) => unknown;

export interface FakeBridge extends HalvantoBridge {
  calls: Recorded[];
  answer: Answer;
  fire(event: string, payload: unknown): void;
}

export function fakeBridge(answer: Answer = () => null): FakeBridge {
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const settle = (call: Recorded) => {
    fake.calls.push(call);
    try {
      const value = fake.answer(call);
      return value instanceof Promise ? value : Promise.resolve(value);
    } catch (error) {
      return Promise.reject(error);
    }
  };
  const fake: FakeBridge = {
    calls: [],
    answer,
    label: "main",
    mediaBase: "http://asset.localhost/test-token/",
    invoke: ((command: string, args?: Record<string, unknown>) =>
      settle({ kind: "invoke", name: command, args })) as HalvantoBridge["invoke"],
    service: ((area: string, operation: string, args?: Record<string, unknown>) =>
      settle({ kind: "service", name: `${area}.${operation}`, args })) as HalvantoBridge["service"],
    listen: ((event: string, handler: (payload: unknown) => void) => {
      const set = listeners.get(event) ?? new Set();
      set.add(handler);
      listeners.set(event, set);
      return () => set.delete(handler);
    }) as HalvantoBridge["listen"],
    emit: async () => {},
    fire(event, payload) {
      for (const handler of listeners.get(event) ?? []) handler(payload);
    },
  };
  return fake;
}

/** Loads a fresh copy of the shell modules with the fake bridge present (or absent for null). */
export async function withBridge<M>(bridge: FakeBridge | null, load: () => Promise<M>): Promise<M> {
  vi.resetModules();
  if (bridge) window.halvanto = bridge;
  else delete window.halvanto;
  return load();
}
