import { queryOptions, skipToken } from "@tanstack/react-query";
import { matterFamily } from "../../shell/queryKeys";

// The Composer section's own query beyond the data layer's: in sample mode,
// the state the sample case counts as being in.

const keys = matterFamily("composer");

export const composerSectionQueries = {
  sampleState: (matterId: string, sample: boolean) =>
    queryOptions({
      queryKey: keys.item(matterId, "sample-state"),
      queryFn: sample ? () => import("../../api/sample/composer-section").then((s) => s.sampleComposerState(matterId)) : skipToken,
      staleTime: Infinity,
    }),
};
