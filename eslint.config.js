import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";

// Architecture rules live here as lint rules, each with the message that says
// what to use instead.
export default tseslint.config(
  { ignores: ["build/**", "node_modules/**"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ["web/**/*.{ts,tsx}"],
    plugins: { "react-hooks": reactHooks },
    rules: {
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "warn",
      "no-restricted-properties": [
        "error",
        {
          object: "window",
          property: "halvanto",
          message: "Only web/shell/desktop.ts touches the bridge object; use the wrappers of web/shell.",
        },
      ],
    },
  },
  {
    files: ["web/shell/desktop.ts"],
    rules: { "no-restricted-properties": "off" },
  },
  {
    files: ["web/composer/{model,catalogue,citations,templates,checks}/**/*.ts"],
    rules: {
      "no-restricted-imports": [
        "error",
        {
          patterns: [
            {
              group: ["**/shell", "**/shell/**"],
              message: "The Composer's core is plain data and pure functions; pass what it needs in from the views.",
            },
          ],
        },
      ],
    },
  },
);
