import { backendKind } from "./backendChoice";
import { apiRequest } from "./commands";
import { notFoundError } from "./errors";

// The request helpers of every section: one path for the live service, one
// sample builder for the sample backend.

/** Every sample answer arrives after this many milliseconds. */
export const sampleDelay = 120;

/** A matter-scoped service path; `suffix` starts with "/" and may carry a query. */
export function matterPath(matterId: string, suffix = ""): string {
  return `/api/v1/matters/${encodeURIComponent(matterId)}${suffix}`;
}

const afterDelay = <T>(settle: () => T): Promise<Awaited<T>> =>
  new Promise((resolve, reject) => {
    setTimeout(() => {
      try {
        resolve(settle() as Awaited<T>);
      } catch (error) {
        reject(error);
      }
    }, sampleDelay);
  });

/**
 * A sample builder: answers at once, or after loading the sample records it
 * needs (`() => import("…/api/sample/x").then((s) => s.build(...))`), so the
 * sample case is downloaded only when the sample backend is used.
 */
export type SampleBuilder<T> = () => T | Promise<T>;

/** A sample read: null is refused as not found; the answer is a deep copy, so sample data never leaks by reference. */
export async function sampleRead<T>(builder: SampleBuilder<T | null>): Promise<T> {
  let copy: T | null;
  try {
    const answer = await builder();
    copy = answer === null ? null : structuredClone(answer);
  } catch (error) {
    return afterDelay(() => {
      throw error;
    });
  }
  return afterDelay(() => {
    if (copy === null) throw notFoundError;
    return copy;
  });
}

/**
 * A sample write: the builder edits the in-memory records as soon as they are
 * loaded. Its answer is a deep copy too, so a page that changes what a write
 * answered cannot change the sample records behind it.
 */
export async function sampleWrite<T>(builder: SampleBuilder<T>): Promise<T> {
  let answer: T;
  try {
    answer = structuredClone(await builder());
  } catch (error) {
    return afterDelay(() => {
      throw error;
    });
  }
  return afterDelay(() => answer);
}

export function apiGet<T>(path: string, sample: SampleBuilder<T | null>): Promise<T> {
  return backendKind() === "live" ? apiRequest<T>("GET", path) : sampleRead(sample);
}

export function apiWrite<T>(method: string, path: string, body: unknown, sample: SampleBuilder<T>): Promise<T> {
  return backendKind() === "live" ? apiRequest<T>(method, path, body) : sampleWrite(sample);
}
