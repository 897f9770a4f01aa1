// What a missing value reads, as every view shows it: on this floor so that
// the rules beside the contract (money, for one) write it as the views do.

export const missing = "—";
