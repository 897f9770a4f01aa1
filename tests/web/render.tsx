import { QueryClientProvider, type QueryClient } from "@tanstack/react-query";
import { act, type ReactNode } from "react";
import { createRoot, type Root } from "react-dom/client";
import type { ViewContext } from "../../web/shell/frame/viewContext";
import { deadlines, waitFor } from "../deadlines";

// Renders a view into jsdom for a unit test, with the window's query cache,
// and a small ViewContext that records what the view asks the frame to do.

declare global {
  // React's test flag: effects and updates are flushed inside act()
  var IS_REACT_ACT_ENVIRONMENT: boolean;
}
globalThis.IS_REACT_ACT_ENVIRONMENT = true;

export interface Rendered {
  container: HTMLElement;
  root: Root;
  /** Lets pending promises, timers of 0 ms and the re-renders they cause run. */
  settle(): Promise<void>;
  unmount(): void;
}

export async function render(node: ReactNode, client: QueryClient): Promise<Rendered> {
  const container = document.createElement("div");
  document.body.appendChild(container);
  const root = createRoot(container);
  await act(async () => root.render(<QueryClientProvider client={client}>{node}</QueryClientProvider>));
  return {
    container,
    root,
    settle: () =>
      act(async () => {
        await new Promise((resolve) => setTimeout(resolve, 0));
      }),
    unmount: () => {
      act(() => root.unmount());
      container.remove();
    },
  };
}

/**
 * Lets the view render (answers arriving, timers running) until `check` holds, and fails naming
 * `what` once the unit deadline for what a view shows has passed.
 */
export async function until(check: () => boolean, what: string): Promise<void> {
  await waitFor(() => check() || undefined, what, { within: deadlines.shown, around: act });
}

/** jsdom lays nothing out and has no ResizeObserver; views that only need one to exist get one that never reports. */
export function stubResizeObserver(): void {
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  } as unknown as typeof ResizeObserver;
}

export interface FakeContext extends ViewContext {
  asked: string[];
  opened: string[];
}

export function fakeContext(matterId: string, capabilities: readonly string[], over: Partial<ViewContext> = {}): FakeContext {
  const asked: string[] = [];
  const opened: string[] = [];
  return {
    matterId,
    openArea: () => {},
    openItem: (kind, id, title) => opened.push(`tab ${kind} ${id} ${title}`),
    openWindow: (kind, id, title) => opened.push(`window ${kind} ${id} ${title}`),
    quickLook: (kind, id, title) => opened.push(`look ${kind} ${id} ${title}`),
    inspector: true,
    toggleInspector: () => {},
    setStatus: () => {},
    can: (capability) => capabilities.includes(capability),
    readOnly: false,
    askAi: (question) => asked.push(question),
    asked,
    opened,
    ...over,
  };
}

/** Clicks an element inside act. */
export async function click(element: Element | null | undefined): Promise<void> {
  if (!element) throw new Error("nothing to click");
  await act(async () => {
    (element as HTMLElement).click();
  });
}

/** Sets a field's text as typing does, for React to see, inside act. */
export async function typeInto(field: HTMLInputElement | HTMLTextAreaElement, text: string): Promise<void> {
  const prototype = field instanceof HTMLTextAreaElement ? HTMLTextAreaElement.prototype : HTMLInputElement.prototype;
  await act(async () => {
    Object.getOwnPropertyDescriptor(prototype, "value")!.set!.call(field, text);
    field.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

/** The input of the form field with that label inside a container. */
export const fieldInput = (container: ParentNode, label: string): HTMLInputElement | undefined =>
  [...container.querySelectorAll<HTMLElement>(".form-field")].find((f) => f.querySelector(".form-label")?.textContent === label)?.querySelector("input") ?? undefined;

/** The buttons of a container by their text. */
export const button = (container: HTMLElement, text: string): HTMLButtonElement | undefined =>
  [...container.querySelectorAll("button")].find((b) => b.textContent?.trim() === text);
