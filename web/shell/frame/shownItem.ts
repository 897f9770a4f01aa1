import { isApiError } from "../errors";

// An item view reads its record again when another window, an undo or the view itself changes it. Once
// a read answers that the record is gone (404), the cache still holds its last answer; the view must not
// go on showing it, with Edit and Delete that act on nothing, but say it is not found.

/** The record a view shows: the query's answer when `isThisOne` accepts it, and nothing once a read found the record gone. */
export function shownItem<T>(query: { data: T | undefined; error: unknown }, isThisOne: (data: T) => boolean): T | undefined {
  if (isApiError(query.error) && query.error.status === 404) return undefined;
  return query.data !== undefined && isThisOne(query.data) ? query.data : undefined;
}
