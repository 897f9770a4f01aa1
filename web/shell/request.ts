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

/** A sample read: null is refused as not found; the answer is a deep copy, so sample data never leaks by reference. */
export function sampleRead<T>(builder: () => T | null): Promise<T> {
  let answer: T | null;
  try {
    answer = builder();
  } catch (error) {
    return afterDelay(() => {
      throw error;
    });
  }
  const copy = answer === null ? null : structuredClone(answer);
  return afterDelay(() => {
    if (copy === null) throw notFoundError;
    return copy;
  });
}

/** A sample write: the builder edits the in-memory records at once; its answer arrives uncopied. */
export function sampleWrite<T>(builder: () => T): Promise<T> {
  let answer: T;
  try {
    answer = builder();
  } catch (error) {
    return afterDelay(() => {
      throw error;
    });
  }
  return afterDelay(() => answer);
}

export function apiGet<T>(path: string, sample: () => T | null): Promise<T> {
  return backendKind() === "live" ? apiRequest<T>("GET", path) : sampleRead(sample);
}

export function apiWrite<T>(method: string, path: string, body: unknown, sample: () => T): Promise<T> {
  return backendKind() === "live" ? apiRequest<T>(method, path, body) : sampleWrite(sample);
}
