import { useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { affidavitActions, personActions } from "./personActions";
import { witnessActions } from "./witnessActions";

// The operations of the people views, bound to the window's query cache.

export function useWitnessActions(matterId: string) {
  const queries = useQueryClient();
  return useMemo(() => witnessActions(matterId, queries), [matterId, queries]);
}

export function usePersonActions(matterId: string) {
  const queries = useQueryClient();
  return useMemo(() => personActions(matterId, queries), [matterId, queries]);
}

export function useAffidavitActions(matterId: string) {
  const queries = useQueryClient();
  return useMemo(() => affidavitActions(matterId, queries), [matterId, queries]);
}
