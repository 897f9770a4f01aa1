// The kit's own texts.

export const kitTexts = {
  /** The chip standing for the chips a cell has no room for; its tooltip lists them. */
  moreChips: (n: number) => `+${n}`,
  moreChipsTip: (labels: readonly string[]) => labels.join(", "),
};
