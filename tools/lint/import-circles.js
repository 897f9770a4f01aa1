import { readFileSync, statSync } from "node:fs";
import { dirname, relative, resolve } from "node:path";
import ts from "typescript";

// A lint rule that refuses an import circle between files: an import whose
// file leads, through static imports (type imports and re-exports too),
// back to the file that imports it. A dynamic import() is no edge: it runs
// later, not while the modules load. Each file's imports are read from disk
// once, and again when the file has changed.

const endings = ["", ".ts", ".tsx", ".d.ts", "/index.ts", "/index.tsx"];
const read = new Map();

const isFile = (path) => {
  try {
    return statSync(path).isFile();
  } catch {
    return false;
  }
};

function resolveImport(from, specifier) {
  if (!specifier.startsWith(".")) return null;
  const base = resolve(dirname(from), specifier);
  return endings.map((ending) => base + ending).find(isFile) ?? null;
}

/** The files a module imports statically, as written on disk (looked at again after a second). */
function importsOf(file) {
  const now = Date.now();
  const known = read.get(file);
  if (known && now - known.seen < 1000) return known.imports;
  let changed;
  try {
    changed = statSync(file).mtimeMs;
  } catch {
    return [];
  }
  if (known?.changed === changed) {
    known.seen = now;
    return known.imports;
  }
  const source = ts.createSourceFile(file, readFileSync(file, "utf8"), ts.ScriptTarget.Latest, false, file.endsWith("x") ? ts.ScriptKind.TSX : ts.ScriptKind.TS);
  const imports = source.statements
    .filter((s) => (ts.isImportDeclaration(s) || ts.isExportDeclaration(s)) && s.moduleSpecifier && ts.isStringLiteral(s.moduleSpecifier))
    .map((s) => resolveImport(file, s.moduleSpecifier.text))
    .filter((to) => to !== null);
  read.set(file, { changed, seen: now, imports });
  return imports;
}

/** The way from `start` back to `home` through static imports, or null when there is none. */
function wayBack(start, home) {
  const cameFrom = new Map([[start, null]]);
  const queue = [start];
  while (queue.length > 0) {
    const file = queue.shift();
    for (const next of importsOf(file)) {
      if (next === home) {
        const way = [file];
        for (let at = cameFrom.get(file); at !== null; at = cameFrom.get(at)) way.unshift(at);
        return way;
      }
      if (!cameFrom.has(next)) {
        cameFrom.set(next, file);
        queue.push(next);
      }
    }
  }
  return null;
}

export const importCircles = {
  meta: {
    type: "problem",
    docs: { description: "Refuse an import circle between files." },
    schema: [],
    messages: {
      circle:
        "This import closes a circle: {{way}}. Move what both need into a file below them (a type to the file that owns it), or pass a callback in.",
    },
  },
  create(context) {
    const home = context.filename;
    const check = (node) => {
      if (!node.source || typeof node.source.value !== "string") return;
      const target = resolveImport(home, node.source.value);
      if (target === null) return;
      const way = target === home ? [] : wayBack(target, home);
      if (way === null) return;
      const names = [home, ...(target === home ? [] : way), home].map((file) => relative(context.cwd, file));
      context.report({ node, messageId: "circle", data: { way: names.join(" → ") } });
    };
    return { ImportDeclaration: check, ExportNamedDeclaration: check, ExportAllDeclaration: check };
  },
};
