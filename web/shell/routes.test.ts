import { expect, test } from "vitest";
import { routeOf } from "./routes";

const query = (search: string) => Object.fromEntries(new URLSearchParams(search));

test.each([
  ["", { screen: "launch", stage: null }],
  ["?view=case&matter=meridian", { screen: "case", matterId: "meridian" }],
  ["?view=case&matter=a+b%2F%C3%A7", { screen: "case", matterId: "a b/ç" }],
  ["?view=case", { screen: "launch", stage: null }],
  ["?view=case&matter=", { screen: "launch", stage: null }],
  ["?view=item&matter=m1&kind=evidence&id=E-12", { screen: "item", matterId: "m1", kind: "evidence", id: "E-12" }],
  ["?view=item&matter=m1&kind=evidence", { screen: "launch", stage: null }],
  ["?view=item&matter=m1&id=E-12", { screen: "launch", stage: null }],
  ["?view=prefs", { screen: "prefs", pane: null, matterId: null }],
  ["?view=prefs&pane=files&matter=m1", { screen: "prefs", pane: "files", matterId: "m1" }],
  ["?view=newcase", { screen: "newcase" }],
  ["?view=archive", { screen: "launch", stage: null }],
  ["?stage=signin", { screen: "launch", stage: "signin" }],
  ["?stage=update", { screen: "launch", stage: "update" }],
  ["?stage=cases", { screen: "launch", stage: null }],
])("%s shows %o", (search, route) => {
  expect(routeOf(query(search))).toEqual(route);
});
