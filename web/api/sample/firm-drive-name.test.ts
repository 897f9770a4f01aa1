import { describe, expect, test } from "vitest";
import { firmDriveName } from "./firm-drive-name";

describe("a file name on the firm drive", () => {
  test.each([
    ["commas, periods, accents, ampersands and parentheses stay", "Amendment No. 1, Müller & Söhne (draft)", "Amendment No. 1, Müller & Söhne (draft)"],
    ["a separator is one blank, with the blanks beside it", "Invoices 3/2024 and 4 \\ 2024", "Invoices 3 2024 and 4 2024"],
    ["a run of what Windows reserves is one blank", 'Re: "hold" <lot 22>? *urgent*|', "Re hold lot 22 urgent"],
    ["control characters go, the ends are trimmed", " Log\tApril\u0000\u007f2024\n", "Log April 2024"],
    ["blanks of the name itself stay", "Castellan's  receiving log", "Castellan's  receiving log"],
    ["a path's steps keep their dots but lose the separators", "../../Private/notes", ".. .. Private notes"],
    ["dots alone name no file", " .. ", ""],
    ["nor does a dot left after the separators", "/./", ""],
    ["nothing left", "///", ""],
  ])("%s", (_case, name, expected) => {
    expect(firmDriveName(name)).toBe(expected);
  });
});
