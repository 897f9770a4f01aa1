import js from "@eslint/js";
import tseslint from "typescript-eslint";
import reactHooks from "eslint-plugin-react-hooks";
import { importCircles } from "./tools/lint/import-circles.js";

// Architecture rules live here as lint rules, each with the message that says
// what to use instead.
const tests = ["web/**/*.test.{ts,tsx}"];
const testSupport = ["web/**/test-support.ts", "web/**/*-test-support.ts"];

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

// The floors of the web side (docs/ARCHITECTURE.md, "Import rules"), lowest
// first: web/api (the contract, the rules beside it, the sample backend) <
// web/shell < web/case, and web/composer beside web/case on web/shell, its
// core on web/api alone. A file imports its own floor and the ones below;
// an import that points up a floor fails with what to do instead. Type
// imports count too. These use the base no-restricted-imports rule, so they
// hold beside each area's @typescript-eslint/no-restricted-imports options.
const above = (folder, message) => ({ regex: `(^|/)${folder}(/|$)`, message });
const coreFolders = ["model", "catalogue", "citations", "templates", "checks", "compare"];
const composerCore = `web/composer/{${coreFolders.join(",")}}`;
const viewPackages = ["react", "react-dom", "react/*", "@tanstack/*", "@tiptap/*", "lucide-react", "docx"];
const galleryOnTop = above("gallery", "The gallery shows the parts of the other floors; nothing imports it.");
const apiFloor = [
  above("shell", "web/api is the lowest floor and imports nothing of web/shell: move what both need down into web/api, or let the caller pass it in."),
  above("case", "web/api imports nothing of the sections: a rule a section and web/api both need lives in web/api, and the section imports it from there."),
  galleryOnTop,
  { group: viewPackages, message: "web/api holds the contract, plain rules and the sample backend: nothing with React, queries or the editor; views live in web/shell, web/case and web/composer." },
];
const contractFloor = [
  ...apiFloor,
  { regex: "(^|/)composer/", message: "The contract and its rules import nothing of the Composer; only the sample backend reads the Composer's core." },
];
const sampleFloor = [
  ...apiFloor,
  {
    regex: `(^|/)composer/(?!(${coreFolders.join("|")})/)`,
    message: `The sample backend, the stand-in for the service, reads only the Composer's pure core (${coreFolders.join(", ")}): nothing with React, queries or the bridge.`,
  },
];
const shellFloor = [
  above("case", "web/shell sits below the sections: move what both need into web/shell (or web/api) and import it from the section; the frame finds each area's views.ts by itself."),
  { regex: "(^|/)composer/", message: "web/shell sits below the Composer: move what both need into web/shell (or web/api) and import it from the Composer." },
  galleryOnTop,
];
const composerFloor = [
  above("case", "The Composer never imports a section: what it shares with one lives in web/shell (a query module such as web/shell/research) or web/api (a rule)."),
  galleryOnTop,
];
const composerCoreFloor = [
  ...composerFloor,
  above("shell", "The Composer's core is plain data and pure functions on web/api alone; pass what it needs in from the views."),
  { regex: "^\\.\\./(editor|data|view|panels|docx)(/|$)", message: "The Composer's core imports only web/api and itself: the editor, data layer, view, panels and DOCX writer build on it, not it on them." },
  { regex: "(^|/)api/sample(/|$)", message: "The sample backend reads the Composer's core, so the core never reads the sample back." },
  { group: viewPackages, message: "The Composer's core is plain data and pure functions: nothing with React, queries or the editor." },
];
const caseFloor = [galleryOnTop];
const floors = (files, patterns, more = []) => ({
  files,
  ignores: [...tests, ...testSupport, ...more],
  rules: { "no-restricted-imports": ["error", { patterns }] },
});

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
    files: ["web/shell/desktop.ts"],
    rules: { "no-restricted-properties": "off" },
  },
  {
    files: ["web/api/local-storage.ts", ...tests],
    rules: { "no-restricted-globals": "off", "no-restricted-properties": "off" },
  },
  floors(["web/api/**/*.{ts,tsx}"], contractFloor, ["web/api/sample/**"]),
  floors(["web/api/sample/**/*.{ts,tsx}"], sampleFloor),
  floors(["web/shell/**/*.{ts,tsx}"], shellFloor),
  floors(["web/composer/**/*.{ts,tsx}"], composerFloor, [`${composerCore}/**`]),
  floors([`${composerCore}/**/*.{ts,tsx}`], composerCoreFloor),
  floors(["web/case/**/*.{ts,tsx}"], caseFloor),
  {
    files: ["web/**/*.{ts,tsx}", "tests/**/*.{ts,tsx}"],
    plugins: { local: { rules: { "import-circles": importCircles } } },
    rules: { "local/import-circles": "error" },
  },
);
