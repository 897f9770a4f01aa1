// The error values the interface meets: `ApiError` objects from the native
// commands and the sample backend, and plain texts from window commands.

export interface ApiError {
  status: number;
  code: string;
  message: string;
  duplicateOf?: unknown;
}

/** True for any non-null object with both a `code` and a `message` key. */
export function isApiError(value: unknown): value is ApiError {
  return typeof value === "object" && value !== null && "code" in value && "message" in value;
}

/**
 * Runs `step`; when the service answers a conflict (409), `refresh` shows the
 * record as it now stands and the step fails with the message `told` makes
 * of the service's.
 */
export async function reloadOnConflict<T>(step: () => Promise<T>, refresh: () => void, told: (message: string) => string): Promise<T> {
  try {
    return await step();
  } catch (error) {
    if (isApiError(error) && error.status === 409) {
      refresh();
      throw { ...error, message: told(error.message) };
    }
    throw error;
  }
}

/** What a sample builder that finds nothing answers. */
export const notFoundError: Readonly<ApiError> = Object.freeze({ status: 404, code: "not_found", message: "Not found." });

/** What a desktop-only command answers in a plain browser. */
export const desktopOnlyError: Readonly<ApiError> = Object.freeze({
  status: 0,
  code: "desktop_only",
  message: "This needs the Brivan QOR desktop app.",
});
