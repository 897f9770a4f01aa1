import type { CourtFormat } from "../model/tree";

// How the catalogue's formats differ from the common layout: for each field
// its default and the lists of keys that take another value. The catalogue is
// built by applying these lists to the records (records.ts); a key named in
// no list keeps the default.

export type OverriddenField =
  | "page"
  | "font"
  | "margins"
  | "bodySpacing"
  | "footnoteSizePt"
  | "caption"
  | "caseNumberLabel"
  | "status"
  | "lineNumbers"
  | "pleadingPaper"
  | "filerBlock"
  | "courtHeading";

export interface FieldOverride<F extends OverriddenField> {
  value: CourtFormat[F];
  keys: readonly string[];
}

/** The value of each field for a key named in no list; footnotes default to the body size. */
export const fieldDefaults: { readonly [F in Exclude<OverriddenField, "footnoteSizePt">]: CourtFormat[F] } = {
  page: { widthIn: 8.5, heightIn: 11 },
  font: { family: "Times New Roman", sizePt: 12 },
  margins: { topIn: 1, rightIn: 1, bottomIn: 1, leftIn: 1 },
  bodySpacing: 2,
  caption: "boxed",
  caseNumberLabel: "Case No.",
  status: "verified",
  lineNumbers: false,
  pleadingPaper: null,
  filerBlock: false,
  courtHeading: null,
};

export const fieldOverrides: { readonly [F in OverriddenField]: readonly FieldOverride<F>[] } = {
  page: [
    { value: { widthIn: 8.5, heightIn: 14 }, keys: ["la-trial", "la-supreme", "pr-supreme"] },
  ],
  font: [
    {
      value: { family: "Times New Roman", sizePt: 14 },
      keys: [
        "ar-appellate", "ar-supreme", "az-appellate", "az-supreme", "cd-cal", "sd-cal", "co-appellate", "co-supreme",
        "dc-appellate", "de-trial", "de-supreme", "cadc", "ca8", "ca11", "cafc", "ca5", "ca1", "ca4", "ca9", "ca2",
        "ca6", "ca10", "ca3", "md-fla", "nd-fla", "ga-appellate", "nd-ga", "d-haw", "ia-appellate", "ia-supreme",
        "id-appellate", "id-supreme", "la-appellate", "ma-appellate", "ma-supreme", "me-supreme", "ed-mich",
        "mt-supreme", "d-mont", "nj-appellate", "nj-supreme", "d-nj", "nm-appellate", "nm-supreme", "nv-appellate",
        "nv-supreme", "ny-appellate", "ny-supreme", "or-appellate", "or-supreme", "pa-appellate", "pa-commonwealth",
        "pa-supreme", "md-pa", "ri-supreme", "tx-appellate", "tx-supreme", "tx-crim-appeals", "va-appellate",
        "va-supreme", "wa-appellate", "wa-supreme", "ed-wash"
      ],
    },
    {
      value: { family: "Times New Roman", sizePt: 13 },
      keys: [
        "ak-trial", "ak-appellate", "ak-supreme", "d-alaska", "az-trial", "d-ariz", "ca-appellate", "ca-supreme",
        "ks-appellate", "ks-supreme", "md-appellate", "md-supreme", "mn-appellate", "mn-supreme", "d-minn",
        "mo-trial", "mo-appellate", "mo-supreme", "md-nc", "nh-supreme", "wd-okla", "ut-appellate", "ut-supreme",
        "vt-supreme", "wi-appellate", "wi-supreme", "wy-supreme"
      ],
    },
    { value: { family: "Century Schoolbook", sizePt: 12 }, keys: ["ne-trial", "ne-appellate", "ne-supreme"] },
    { value: { family: "Century Schoolbook", sizePt: 14 }, keys: ["al-appellate", "al-supreme"] },
    { value: { family: "Arial", sizePt: 14 }, keys: ["fl-appellate", "fl-supreme"] },
    { value: { family: "Times New Roman", sizePt: 11 }, keys: ["id-trial", "ed-nc"] },
    { value: { family: "Century Schoolbook", sizePt: 13 }, keys: ["ga-supreme"] },
    { value: { family: "Courier New", sizePt: 12 }, keys: ["pr-appellate"] },
  ],
  margins: [
    {
      value: { topIn: 1.5, rightIn: 1, bottomIn: 1, leftIn: 1 },
      keys: [
        "co-trial", "co-appellate", "co-supreme", "d-colo", "ks-trial", "la-supreme", "d-nm", "nd-ohio", "d-utah"
      ],
    },
    {
      value: { topIn: 0.75, rightIn: 1, bottomIn: 0.75, leftIn: 1 },
      keys: [
        "ak-appellate", "ak-supreme", "mn-appellate", "mn-supreme", "oh-appellate", "tn-appellate", "tn-supreme"
      ],
    },
    {
      value: { topIn: 1.5, rightIn: 1.5, bottomIn: 1.5, leftIn: 1.5 },
      keys: [
        "ct-appellate", "ct-supreme", "ne-trial", "ne-appellate", "ne-supreme", "nh-supreme"
      ],
    },
    {
      value: { topIn: 1, rightIn: 1, bottomIn: 1, leftIn: 1.5 },
      keys: [
        "il-appellate", "il-supreme", "ky-appellate", "ky-supreme", "nd-supreme", "sd-supreme"
      ],
    },
    { value: { topIn: 1, rightIn: 0.5, bottomIn: 1, leftIn: 1.5 }, keys: ["d-ariz", "pr-appellate"] },
    { value: { topIn: 1, rightIn: 1.5, bottomIn: 1, leftIn: 1.5 }, keys: ["ca-appellate", "ca-supreme"] },
    { value: { topIn: 1, rightIn: 0.5, bottomIn: 0.75, leftIn: 1.5 }, keys: ["ms-appellate", "ms-supreme"] },
    { value: { topIn: 1.25, rightIn: 1, bottomIn: 1, leftIn: 1 }, keys: ["md-nc", "ok-criminal-appeals"] },
    { value: { topIn: 1, rightIn: 1, bottomIn: 1, leftIn: 1.25 }, keys: ["ok-appellate", "ok-supreme"] },
    { value: { topIn: 0.75, rightIn: 1, bottomIn: 0.75, leftIn: 1.25 }, keys: ["or-appellate", "or-supreme"] },
    { value: { topIn: 1.5, rightIn: 1.5, bottomIn: 1.5, leftIn: 2 }, keys: ["wa-appellate", "wa-supreme"] },
    { value: { topIn: 1, rightIn: 1.25, bottomIn: 1, leftIn: 1.25 }, keys: ["wi-appellate", "wi-supreme"] },
    { value: { topIn: 1.5, rightIn: 0.5, bottomIn: 0.5, leftIn: 1 }, keys: ["az-trial"] },
    { value: { topIn: 1, rightIn: 0.5, bottomIn: 1, leftIn: 1 }, keys: ["ca-trial"] },
    { value: { topIn: 1.2, rightIn: 1.2, bottomIn: 1, leftIn: 1.2 }, keys: ["id-trial"] },
    { value: { topIn: 2, rightIn: 1, bottomIn: 1, leftIn: 1 }, keys: ["la-trial"] },
    { value: { topIn: 1.5, rightIn: 0.5, bottomIn: 1, leftIn: 1 }, keys: ["d-nmi"] },
    { value: { topIn: 1.5, rightIn: 1, bottomIn: 1.5, leftIn: 1 }, keys: ["nm-trial"] },
    { value: { topIn: 1, rightIn: 0.5, bottomIn: 1, leftIn: 0.5 }, keys: ["pr-supreme"] },
  ],
  bodySpacing: [
    {
      value: 1.5,
      keys: [
        "ca-appellate", "ca-supreme", "ct-appellate", "ct-supreme", "sd-fla", "ga-supreme", "mi-appellate",
        "mi-supreme", "mo-trial", "mo-appellate", "mo-supreme", "mt-trial", "nh-supreme", "ed-okla", "sc-trial",
        "vt-supreme", "wi-appellate", "wi-supreme"
      ],
    },
    { value: 1, keys: ["ne-trial", "ne-appellate", "ne-supreme"] },
  ],
  footnoteSizePt: [
    {
      value: 11,
      keys: [
        "ca7", "ga-supreme", "nd-ill", "me-trial", "me-district", "me-supreme", "ms-appellate", "ms-supreme",
        "nd-miss", "sd-miss", "ok-appellate", "ok-supreme", "wi-appellate", "wi-supreme", "wv-trial", "wv-appellate",
        "wv-supreme", "nd-wva"
      ],
    },
    {
      value: 10,
      keys: [
        "d-conn", "cd-ill", "nd-ind", "sd-ind", "d-kan", "md-la", "d-md", "d-me", "mi-trial", "ny-trial", "ed-ny",
        "sd-ny", "d-ri", "d-vi", "wd-wash"
      ],
    },
    {
      value: 12,
      keys: [
        "ca5", "md-fla", "id-trial", "ks-appellate", "ks-supreme", "ny-appellate", "ny-supreme", "pa-appellate",
        "pa-commonwealth", "pa-supreme", "tx-appellate", "tx-supreme", "tx-crim-appeals"
      ],
    },
    { value: 13, keys: ["az-appellate", "az-supreme"] },
  ],
  caption: [
    {
      value: "stacked",
      keys: [
        "ak-appellate", "ak-supreme", "al-appellate", "al-supreme", "d-colo", "ct-trial", "ct-appellate",
        "ct-supreme", "dc-appellate", "cadc", "ca8", "ca11", "cafc", "ca5", "ca1", "ca4", "ca9", "ca2", "ca7", "ca6",
        "ca10", "ca3", "sd-fla", "hi-appellate", "hi-supreme", "in-appellate", "in-supreme", "ks-appellate",
        "ks-supreme", "la-appellate", "la-supreme", "ma-appellate", "ma-supreme", "me-supreme", "mn-appellate",
        "mn-supreme", "nc-appellate", "nc-supreme", "ed-nc", "nv-trial", "pa-appellate", "pa-commonwealth",
        "pa-supreme", "ri-supreme", "sc-appellate", "sc-supreme", "sd-supreme", "tn-appellate", "tn-supreme",
        "tx-trial", "tx-appellate", "tx-supreme", "tx-crim-appeals", "ut-appellate", "ut-supreme", "va-appellate",
        "va-supreme", "vt-supreme", "wa-appellate", "wa-supreme", "wv-appellate", "wv-supreme"
      ],
    },
  ],
  caseNumberLabel: [
    {
      value: "No.",
      keys: [
        "az-appellate", "az-supreme", "ct-trial", "dc-appellate", "de-supreme", "cadc", "ca8", "ca11", "cafc", "ca5",
        "ca1", "ca4", "ca9", "ca2", "ca7", "ca6", "ca10", "ca3", "fl-trial", "hi-appellate", "hi-supreme",
        "ma-appellate", "ma-supreme", "nc-appellate", "nc-supreme", "ed-nc", "ok-appellate", "ok-supreme", "tn-trial",
        "tn-appellate", "tn-supreme", "tx-appellate", "tx-supreme", "tx-crim-appeals", "ut-appellate", "ut-supreme",
        "wa-trial", "wa-appellate", "wa-supreme", "wd-wash"
      ],
    },
    {
      value: "Docket No.",
      keys: [
        "al-appellate", "al-supreme", "ct-appellate", "ct-supreme", "d-conn", "la-appellate", "la-supreme",
        "me-trial", "me-district", "mn-appellate", "mn-supreme", "nh-supreme", "d-nh", "nj-trial", "nj-appellate",
        "nj-supreme", "d-nj", "ny-appellate", "vt-trial", "vt-supreme", "wv-appellate", "wv-supreme"
      ],
    },
    { value: "Civil Action No.", keys: ["d-colo", "d-del", "d-md", "nd-miss", "sd-miss", "nd-ny"] },
    { value: "Case Number", keys: ["co-trial", "co-appellate", "co-supreme", "d-nev"] },
    { value: "Cause No.", keys: ["mt-trial", "mt-supreme", "d-mont", "tx-trial"] },
    { value: "File No.", keys: ["nc-trial", "sc-trial"] },
    { value: "Appellate Case No.", keys: ["sc-appellate", "sc-supreme"] },
    { value: "Record No.", keys: ["va-appellate", "va-supreme"] },
    { value: "C.A. No.", keys: ["de-trial"] },
    { value: "Civil Action File No.", keys: ["ga-trial"] },
    { value: "Civil No.", keys: ["hi-trial"] },
    { value: "Law Court Docket No.", keys: ["me-supreme"] },
    { value: "COA No.", keys: ["mi-appellate"] },
    { value: "MSC No.", keys: ["mi-supreme"] },
    { value: "Civil Action, File No.", keys: ["ms-trial"] },
    { value: "Index No.", keys: ["ny-trial"] },
    { value: "CA", keys: ["or-appellate"] },
    { value: "SC", keys: ["or-supreme"] },
    { value: "Appeal No.", keys: ["sd-supreme"] },
  ],
  status: [
    {
      value: "unverified",
      keys: [
        "ak-trial", "al-trial", "md-ala", "nd-ala", "ar-trial", "ar-appellate", "ar-supreme", "ed-ark", "wd-ark",
        "cd-cal", "ed-cal", "nd-cal", "sd-cal", "ct-trial", "d-conn", "dc-trial", "d-dc", "de-trial", "federal",
        "nd-fla", "ga-trial", "md-ga", "sd-ga", "d-guam", "ia-trial", "nd-iowa", "sd-iowa", "il-trial", "sd-ill",
        "d-kan", "ky-trial", "la-trial", "ed-la", "wd-la", "ma-trial", "d-mass", "md-trial", "md-district",
        "me-trial", "me-district", "mn-trial", "ed-mo", "wd-mo", "ms-trial", "mt-trial", "nc-trial", "nc-appellate",
        "nc-supreme", "wd-nc", "nd-trial", "d-neb", "nh-trial", "nh-circuit", "nj-trial", "nv-trial", "ny-supreme",
        "ed-ny", "sd-ny", "oh-trial", "nd-ohio", "sd-ohio", "ok-trial", "ok-criminal-appeals", "or-trial", "ed-pa",
        "pr-trial", "d-pr", "ri-trial", "d-ri", "d-sc", "sd-trial", "tn-trial", "tx-trial", "ed-tex", "sd-tex",
        "va-trial", "wd-va", "vt-trial", "vt-supreme", "wa-trial", "ed-wash", "wi-trial", "wd-wis", "wy-trial"
      ],
    },
  ],
  lineNumbers: [
    { value: true, keys: ["ed-cal", "d-nmi", "ed-wash", "wd-wash"] },
  ],
  pleadingPaper: [
    { value: { linesPerPage: 28 }, keys: ["az-trial", "ca-trial", "cd-cal", "nd-cal", "sd-cal", "d-nev"] },
  ],
  filerBlock: [{ value: true, keys: ["az-trial", "ca-trial", "ut-trial", "ut-business-chancery"] }],
  courtHeading: [
    { value: ["IN THE BUSINESS AND CHANCERY COURT", "FOR THE STATE OF UTAH"], keys: ["ut-business-chancery"] },
  ],
};

/** Court levels of the keys whose level their name does not tell. */
export const levelOverrides: Readonly<Record<string, CourtFormat["level"]>> = {
  federal: "general",
  "md-district": "trial",
  "me-district": "trial",
  "nh-circuit": "trial",
  "ok-criminal-appeals": "supreme",
  "pa-commonwealth": "appellate",
  "tx-crim-appeals": "supreme",
  "ut-business-chancery": "trial",
};

/** The state of each federal court of appeals' seat. */
export const appealsSeats: Readonly<Record<string, string>> = {
  cadc: "DC",
  ca8: "MO",
  ca11: "GA",
  cafc: "DC",
  ca5: "LA",
  ca1: "MA",
  ca4: "VA",
  ca9: "CA",
  ca2: "NY",
  ca7: "IL",
  ca6: "OH",
  ca10: "CO",
  ca3: "PA",
};

/** The date each format's rule was read, and the keys read on another day. */
export const checkedDefault = "2026-09-18";
export const checkedOverrides: Readonly<Record<string, string>> = { "ut-business-chancery": "2026-10-05" };
