import { expect } from "vitest";
import type { z } from "zod";
import type { Recorded } from "./fakeBridge";

// The contract's routes of one area, and the check a recorded bridge's stand-in service makes of each
// call under one address: the call must have a route, its query and body must pass the route's
// schemas, and so must the answer given. Breaches are kept, not thrown, so that a call the code under
// test handles quietly still fails the test that asserts `breaches` is empty.

export interface Route {
  method: string;
  path: RegExp;
  body?: z.ZodType;
  query?: z.ZodType;
  answer: z.ZodType;
}

/** A call that found its route, with the path after the area's address. */
export interface RoutedCall {
  method: string;
  suffix: string;
  body: unknown;
  route: Route;
}

export function contractRoutes(base: string, routes: readonly Route[]) {
  const breaches: string[] = [];
  const hold = (schema: z.ZodType, value: unknown, what: string) => {
    const result = schema.safeParse(value);
    if (!result.success) breaches.push(`${what}: ${JSON.stringify(value)} ${result.error.message}`);
  };
  /** The call's route with its query and body held to it, or null (a breach) when it has none. */
  const route = (call: Recorded): RoutedCall | null => {
    const { method, path, body } = call.args as { method: string; path: string; body: unknown };
    expect(path.startsWith(base)).toBe(true);
    const suffix = path.slice(base.length);
    const found = routes.find((r) => r.method === method && r.path.test(suffix));
    if (!found) {
      breaches.push(`no contract route for ${method} ${suffix}`);
      return null;
    }
    if (found.query && suffix.includes("?")) hold(found.query, Object.fromEntries(new URLSearchParams(suffix.split("?")[1])), `the query of ${suffix}`);
    if (found.body) hold(found.body, body, `the body of ${method} ${suffix}`);
    return { method, suffix, body, route: found };
  };
  /** Holds the answer given to a routed call to its route. */
  const answered = ({ method, suffix, route: { answer } }: RoutedCall, value: unknown) => hold(answer, value, `the answer to ${method} ${suffix}`);
  return { breaches, hold, route, answered };
}
