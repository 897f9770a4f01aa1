import { useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { disclosureOperations } from "./disclosures/operations";
import { gapOperations } from "./gapOperations";
import { discoveryOperations } from "./operations";
import { pleadingOperations } from "./pleadings/operations";
import { productionOperations } from "./productions/operations";
import { requestOperations } from "./requestOperations";

/** The discovery operations of one matter, for the views. */
export function useDiscoveryOperations(matterId: string) {
  const queries = useQueryClient();
  return useMemo(() => {
    const ops = discoveryOperations(matterId, queries);
    return { ops, gaps: gapOperations(matterId, ops), requests: requestOperations(matterId, ops), pleadings: pleadingOperations(matterId, ops), productions: productionOperations(matterId, ops), disclosures: disclosureOperations(matterId, ops) };
  }, [matterId, queries]);
}
