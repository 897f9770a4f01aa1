import { atomNode } from "./atom";
import { dataAttributes, jsonAttribute } from "./attrs";

/** An inline citation of a court decision. */
export const AuthorityCite = atomNode({
  name: "authorityCite",
  tag: "span",
  marker: "data-authority-cite",
  inline: true,
  attributes: () => ({
    ...dataAttributes({
      id: null,
      authorityId: null,
      opinionId: null,
      pin: null,
      quote: null,
      parenthetical: null,
      signal: null,
      name: null,
      origin: null,
    }),
    paragraph: jsonAttribute("paragraph", null),
    form: jsonAttribute("form", "auto"),
    snapshot: jsonAttribute("snapshot", null),
  }),
});
