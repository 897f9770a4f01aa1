import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";
import { discoveryQueries } from "../queries";
import type { EvidenceIds } from "./entries";

/** The matter's evidence ids by code, for the codes a disclosure names. */
export function useEvidenceIds(matterId: string): EvidenceIds {
  const vault = useQuery(discoveryQueries.vault(matterId)).data;
  return useMemo(() => new Map((vault ?? []).map((r) => [r.code.toUpperCase(), r.id])), [vault]);
}
