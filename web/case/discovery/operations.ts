import type { QueryClient } from "@tanstack/react-query";
import { backendKind } from "../../shell/backendChoice";
import { reloadOnConflict } from "../../shell/errors";
import { performOperation, runWithToast, type Operation } from "../../shell/stores/undo";
import { discoveryQueries } from "./queries";
import { discoveryTexts } from "./texts";

// The operation runner of the discovery sections: undoable operations and
// plain actions, each run and undo guarded so that a live conflict (409)
// reloads the discovery data and says so.

/** Runs `step`; a live 409 refreshes and fails with the service's message and the reload note. */
export const guardConflict = <T>(step: () => Promise<T>, refresh: () => void): Promise<T> =>
  backendKind() === "live" ? reloadOnConflict(step, refresh, (message) => message + discoveryTexts.conflictSuffix) : step();

export interface DiscoveryOperations {
  refresh: () => void;
  /** Runs an undoable operation; false when it failed (its error is a toast, nothing is pushed). */
  perform: (operation: Omit<Operation, "refresh">) => Promise<boolean>;
  /** Runs an action that cannot be undone, with a toast; `after` defaults to a refresh. */
  performOnce: (label: string, action: () => Promise<unknown>, after?: () => void) => Promise<boolean>;
}

export function discoveryOperations(matterId: string, queries: QueryClient): DiscoveryOperations {
  const refresh = () => void queries.invalidateQueries({ queryKey: discoveryQueries.all(matterId) });
  return {
    refresh,
    perform: (operation) =>
      performOperation({
        label: operation.label,
        run: () => guardConflict(operation.run, refresh),
        undo: () => guardConflict(operation.undo, refresh),
        refresh,
      }),
    performOnce: (label, action, after = refresh) => runWithToast(label, () => guardConflict(action, refresh), after),
  };
}
