import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";

// Architecture rules live here as lint rules, each with the message that says
// what to use instead.
const tests = ["web/**/*.test.{ts,tsx}"];

const bridgeOnlyInShell = {
  group: ["**/shell/desktop"],
  importNames: ["bridge"],
  message: "Only web/shell talks to the bridge; use the wrappers and request helpers of web/shell.",
};
const serviceThroughHelpers = {
  group: ["**/shell/commands"],
  importNames: ["apiRequest", "uploadFile"],
  message: "Sections reach the service through apiGet/apiWrite (web/shell/request), the backend or the upload queue.",
};
const schemasInTestsOnly = {
  group: ["**/api/*", "**/api/sample/*"],
  importNamePattern: "Schema$",
  allowTypeImports: true,
  message: "Production code trusts the service's answers: import the derived types; the schemas are for tests.",
};
const driveThroughLayer = {
  group: ["**/commands", "./commands"],
  importNames: ["driveCommand"],
  message: "The case folder is reached only through the firm-drive layer (web/shell/drive): caseFolder, driveRead, addToCaseFolder, openDriveFile, ...",
};
const sampleRecordsOnFirstUse = {
  group: ["**/api/sample/*"],
  allowTypeImports: true,
  message: 'The sample records load on first use: import them in the sample builder (() => import("…/api/sample/x")), so no window downloads them up front.',
};
const noZodOutsideContract = { group: ["zod"], message: "The contract's schemas live in web/api; import their types." };
const docxOnFirstUse = {
  group: ["docx", "**/docx/*", "**/*.docx"],
  allowTypeImports: true,
  message: 'The DOCX writer loads on first use: import("…/composer/docx/composerToDocx") where an export starts, so no window downloads it up front.',
};
const registryTypesOnly = {
  group: ["**/shell/frame/registry"],
  allowTypeImports: true,
  message: "A case area registers by exporting `views` from its views.ts; importing the registry's values from an area makes an import cycle.",
};

// What every case area keeps to. A block for one area's folder replaces the
// rule's options, so it lists these first and adds its own.
const casePatterns = [bridgeOnlyInShell, serviceThroughHelpers, driveThroughLayer, schemasInTestsOnly, noZodOutsideContract, registryTypesOnly, sampleRecordsOnFirstUse];

const claimsSampleOnlyInCalls = {
  group: ["**/api/sample/*"],
  message: "The claims views reach data through data/reads and data/actions; only data/calls.ts pairs each service call with its sample builder.",
};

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
        {
          object: "window",
          property: "localStorage",
          message: "Use readStorage/writeStorage of web/api/local-storage: storage access must never throw.",
        },
      ],
      "no-restricted-globals": [
        "error",
        { name: "localStorage", message: "Use readStorage/writeStorage of web/api/local-storage: storage access must never throw." },
      ],
    },
  },
  {
    files: ["web/composer/**/*.{ts,tsx}"],
    ignores: tests,
    rules: {
      "@typescript-eslint/no-restricted-imports": ["error", { patterns: [bridgeOnlyInShell, serviceThroughHelpers, driveThroughLayer] }],
    },
  },
  {
    files: ["web/composer/**/*.{ts,tsx}"],
    ignores: [...tests, "web/composer/docx/**", "web/composer/editor/*.docx.ts"],
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        { patterns: [bridgeOnlyInShell, serviceThroughHelpers, driveThroughLayer, docxOnFirstUse] },
      ],
    },
  },
  {
    files: ["web/shell/**/*.{ts,tsx}"],
    ignores: [...tests, "web/shell/drive/**"],
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        { patterns: [schemasInTestsOnly, noZodOutsideContract, driveThroughLayer, sampleRecordsOnFirstUse] },
      ],
    },
  },
  {
    files: ["web/shell/drive/**/*.{ts,tsx}"],
    ignores: tests,
    rules: {
      "@typescript-eslint/no-restricted-imports": ["error", { patterns: [schemasInTestsOnly, noZodOutsideContract, sampleRecordsOnFirstUse] }],
    },
  },
  {
    files: ["web/case/**/*.{ts,tsx}", "web/gallery/**/*.{ts,tsx}"],
    ignores: tests,
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        { patterns: casePatterns },
      ],
    },
  },
  {
    files: ["web/case/claims/**/*.{ts,tsx}"],
    ignores: [...tests, "web/case/claims/data/calls.ts"],
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        { patterns: [...casePatterns, claimsSampleOnlyInCalls] },
      ],
    },
  },
  {
    files: ["web/api/**/*.{ts,tsx}"],
    ignores: tests,
    rules: {
      "@typescript-eslint/no-restricted-imports": [
        "error",
        {
          patterns: [
            { group: ["react", "react-dom", "react/*", "@tanstack/*"], message: "web/api holds data and schemas only; views live in web/shell and web/case." },
            {
              regex: "(^|/)shell(/|$)",
              message: "web/api imports nothing of web/shell: the shell builds on web/api.",
            },
          ],
        },
      ],
    },
  },
  {
    files: ["web/shell/desktop.ts"],
    rules: { "no-restricted-properties": "off" },
  },
  {
    files: ["web/api/local-storage.ts", ...tests],
    rules: { "no-restricted-globals": "off", "no-restricted-properties": "off" },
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
