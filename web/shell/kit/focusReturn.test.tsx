// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { useRef, useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { act } from "react";
import { render, type Rendered } from "../../../tests/web/render";
import { useFocusReturn } from "./focusReturn";

function Popup({ close, removeOpener }: { close: () => void; removeOpener?: () => void }) {
  const box = useRef<HTMLDivElement>(null);
  useFocusReturn(box);
  return (
    <div ref={box}>
      <button type="button" autoFocus onClick={close}>
        Close
      </button>
      <button type="button" onClick={removeOpener}>
        Remove opener
      </button>
    </div>
  );
}

function Page({ focusElsewhere = false }: { focusElsewhere?: boolean }) {
  const [open, setOpen] = useState(false);
  const [rows, setRows] = useState(["a", "b"]);
  return (
    <div>
      <div role="grid" tabIndex={0} aria-label="Rows">
        {rows.map((r) => (
          <button key={r} type="button" data-row={r} onClick={() => setOpen(true)}>
            {r}
          </button>
        ))}
      </div>
      <input aria-label="Elsewhere" />
      {open && (
        <Popup
          close={() => {
            if (focusElsewhere) document.querySelector<HTMLInputElement>('[aria-label="Elsewhere"]')!.focus();
            setOpen(false);
          }}
          removeOpener={() => {
            setRows(["b"]);
            setOpen(false);
          }}
        />
      )}
    </div>
  );
}

let view: Rendered | undefined;
afterEach(() => view?.unmount());

/** The last button that reads `text`: a popup's own, drawn after the page's. */
const button = (text: string) => [...document.querySelectorAll<HTMLElement>("button")].findLast((b) => b.textContent === text)!;
const press = (el: HTMLElement) => act(() => el.click());
const openFrom = async (opener: HTMLElement) => {
  opener.focus();
  await press(opener);
  expect(document.activeElement?.textContent).toBe("Close");
};
const row = (id: string) => document.querySelector<HTMLElement>(`[data-row="${id}"]`)!;

describe("useFocusReturn", () => {
  it("gives the focus back to the opener, to its list when the opener is gone, and leaves a focus put elsewhere", async () => {
    view = await render(<Page />, new QueryClient());
    await openFrom(row("b"));
    await press(button("Close"));
    expect(document.activeElement).toBe(row("b"));

    await openFrom(row("a"));
    await press(button("Remove opener"));
    expect(document.activeElement?.getAttribute("role")).toBe("grid");
    view.unmount();

    view = await render(<Page focusElsewhere />, new QueryClient());
    await openFrom(row("a"));
    await press(button("Close"));
    expect(document.activeElement?.getAttribute("aria-label")).toBe("Elsewhere");
  });
});

function Chain() {
  const [menu, setMenu] = useState(false);
  const [sheet, setSheet] = useState(false);
  return (
    <div>
      <div role="grid" tabIndex={0} aria-label="Rows" />
      <button type="button" onClick={() => setMenu(true)}>
        Menu
      </button>
      {menu && (
        <Popup
          close={() => {
            setMenu(false);
            setSheet(true);
          }}
        />
      )}
      {sheet && <Popup close={() => setSheet(false)} />}
    </div>
  );
}

describe("a popup opened from a popup", () => {
  it("goes back to where the first one came from", async () => {
    view = await render(<Chain />, new QueryClient());
    await openFrom(button("Menu"));
    // the menu's entry closes the menu and opens the sheet in one go
    await press(button("Close"));
    expect(document.activeElement?.textContent).toBe("Close");
    await press(button("Close"));
    expect(document.activeElement?.textContent).toBe("Menu");
  });
});

function Tabs() {
  const [open, setOpen] = useState(false);
  const [shown, setShown] = useState("a");
  return (
    <div>
      {["a", "b"].map((tab) => (
        <div key={tab} hidden={shown !== tab}>
          <div role="grid" tabIndex={0} aria-label={`Rows ${tab}`} />
          <button type="button" onClick={() => setOpen(true)}>
            {`Open from ${tab}`}
          </button>
        </div>
      ))}
      {open && (
        <Popup
          close={() => {
            setShown("b");
            setOpen(false);
          }}
        />
      )}
    </div>
  );
}

describe("a popup whose choice hid the part it was opened from", () => {
  it("gives the focus to the list of the part shown in its place", async () => {
    view = await render(<Tabs />, new QueryClient());
    await openFrom(button("Open from a"));
    await press(button("Close"));
    expect(document.activeElement?.getAttribute("aria-label")).toBe("Rows b");
  });
});
