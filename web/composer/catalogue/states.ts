/** The states, the District of Columbia and the territories that have courts in the catalogue, in this order. */
export const stateNames: Readonly<Record<string, string>> = {
  AL: "Alabama",
  AK: "Alaska",
  AZ: "Arizona",
  AR: "Arkansas",
  CA: "California",
  CO: "Colorado",
  CT: "Connecticut",
  DE: "Delaware",
  DC: "District of Columbia",
  FL: "Florida",
  GA: "Georgia",
  HI: "Hawaii",
  ID: "Idaho",
  IL: "Illinois",
  IN: "Indiana",
  IA: "Iowa",
  KS: "Kansas",
  KY: "Kentucky",
  LA: "Louisiana",
  ME: "Maine",
  MD: "Maryland",
  MA: "Massachusetts",
  MI: "Michigan",
  MN: "Minnesota",
  MS: "Mississippi",
  MO: "Missouri",
  MT: "Montana",
  NE: "Nebraska",
  NV: "Nevada",
  NH: "New Hampshire",
  NJ: "New Jersey",
  NM: "New Mexico",
  NY: "New York",
  NC: "North Carolina",
  ND: "North Dakota",
  OH: "Ohio",
  OK: "Oklahoma",
  OR: "Oregon",
  PA: "Pennsylvania",
  RI: "Rhode Island",
  SC: "South Carolina",
  SD: "South Dakota",
  TN: "Tennessee",
  TX: "Texas",
  UT: "Utah",
  VT: "Vermont",
  VA: "Virginia",
  WA: "Washington",
  WV: "West Virginia",
  WI: "Wisconsin",
  WY: "Wyoming",
  PR: "Puerto Rico",
  GU: "Guam",
  VI: "U.S. Virgin Islands",
  MP: "Northern Mariana Islands",
};

/**
 * A court text made ready for matching: lower case, with the ʻokina of
 * "Hawaiʻi" dropped so that the Hawaiian spelling names the state too.
 */
export function courtText(text: string): string {
  return text.toLowerCase().replaceAll("\u02bb", "");
}

/**
 * Whether the name occurs in the text other than as a county's: many states
 * have a Washington or a Delaware County, and "Washington County, Oregon" or
 * "the County of Washington" names Oregon.
 */
function namesState(lowered: string, needle: string): boolean {
  for (let at = lowered.indexOf(needle); at >= 0; at = lowered.indexOf(needle, at + 1)) {
    const county = /\bcounty of $/.test(lowered.slice(0, at)) || /^ county\b/.test(lowered.slice(at + needle.length));
    if (!county) return true;
  }
  return false;
}

/**
 * The state a court text names, a county of the same name aside. When several
 * names occur, the longest wins (a West Virginia court is "WV", not "VA"; an
 * Arkansas court "AR", not "KS"); on equal length the earlier in the list.
 * Null when none occurs.
 */
export function stateFromCourt(text: string): string | null {
  const lowered = courtText(text);
  let best: { code: string; length: number } | null = null;
  for (const [code, name] of Object.entries(stateNames)) {
    const needle = name.toLowerCase();
    if (namesState(lowered, needle) && (best === null || needle.length > best.length)) {
      best = { code, length: needle.length };
    }
  }
  return best?.code ?? null;
}
