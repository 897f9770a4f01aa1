import type { Attribute } from "@tiptap/core";

// Attributes travel in HTML (copy and paste between editors) as data
// attributes named "data-{kebab-case name}": texts as they are, every other
// value as JSON. A value equal to its default is left out, so parse and
// render stay symmetric.

type JsonValue = string | number | boolean | null | readonly unknown[] | { readonly [key: string]: unknown };

export const dataName = (name: string): string =>
  `data-${name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)}`;

/** A text attribute, null by default, kept in the given HTML attribute. */
export function textAttribute(name: string, html = dataName(name)): Attribute {
  return {
    default: null,
    parseHTML: (element) => element.getAttribute(html),
    renderHTML: (attributes) => {
      const value = attributes[name] as unknown;
      return typeof value === "string" ? { [html]: value } : {};
    },
  };
}

/** Any other attribute, written as JSON. */
export function jsonAttribute(name: string, fallback: JsonValue): Attribute {
  const html = dataName(name);
  return {
    default: fallback,
    parseHTML: (element) => {
      const raw = element.getAttribute(html);
      if (raw === null) return fallback;
      try {
        return JSON.parse(raw) as JsonValue;
      } catch {
        return fallback;
      }
    },
    renderHTML: (attributes) => {
      const value = attributes[name] as JsonValue | undefined;
      if (value === undefined || JSON.stringify(value) === JSON.stringify(fallback)) return {};
      return { [html]: JSON.stringify(value) };
    },
  };
}

/** Attribute specs for a table of defaults: a null default names a text, any other a JSON value. */
export function dataAttributes(defaults: Record<string, JsonValue>): Record<string, Attribute> {
  return Object.fromEntries(
    Object.entries(defaults).map(([name, fallback]) => [
      name,
      fallback === null ? textAttribute(name) : jsonAttribute(name, fallback),
    ]),
  );
}
