import { atomNode } from "./atom";
import { jsonAttribute, textAttribute } from "./attrs";

/** The signing attorney's block, drawn from the case data, the signer and its overrides. */
export const SignatureBlock = atomNode({
  name: "signatureBlock",
  tag: "div",
  marker: "data-signature",
  inline: false,
  attributes: () => ({
    signerId: textAttribute("signerId"),
    overrides: jsonAttribute("overrides", {}),
    variant: jsonAttribute("variant", "full"),
    dated: jsonAttribute("dated", false),
  }),
});
