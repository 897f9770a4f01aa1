import { describe, expect, test } from "vitest";
import { splitRequests } from "./splitRequests";

describe("splitRequests", () => {
  test.each([
    ["two numbered lines", "1. All invoices.\n2. All receipts.", ["All invoices.", "All receipts."]],
    ["two paragraphs without numbers", "All invoices\nfor 2024.\n\nAll receipts.", ["All invoices for 2024.", "All receipts."]],
    ["one paragraph", "All invoices\nfor 2024.", ["All invoices for 2024."]],
    ["Request No. 4) loses its numbering", "Request No. 4) All logs.\nRequest No. 5) All notes.", ["All logs.", "All notes."]],
    ["Interrogatory and colon, any case", "INTERROGATORY 1: Name them.\ninterrogatory 2: Say why.", ["Name them.", "Say why."]],
    ["text before the first number stays a request", "Preamble.\n1. First.\n2. Second.", ["Preamble.", "First.", "Second."]],
    ["carriage returns and blank ends", "\r\n  1. One.\r\n2. Two.\r\n  ", ["One.", "Two."]],
    ["a number without a blank after it is not numbering", "1.5 kg of lot 22.\n\nThe rest.", ["1.5 kg of lot 22.", "The rest."]],
    ["empty", "  \r\n ", []],
  ])("%s", (_name, pasted, expected) => {
    expect(splitRequests(pasted)).toEqual(expected);
  });
});
