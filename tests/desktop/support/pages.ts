import { writeFileSync } from "node:fs";
import { deadlines, waitFor as waitUntil } from "../../deadlines";
import type { Driver } from "../driver";
import { waitFor, type Session } from "../webdriver";

// What the desktop tests of the case sections share: a PDF fixture written by hand, the page
// actions a person takes (press, type) done through the page, the start of a live session against
// a stand-in, and the end of a driver whose web process may still be writing into its throw-away
// home.

/** A one-page PDF with one line of text. */
export function writePdf(path: string, line: string): void {
  const stream = `BT /F1 24 Tf 72 700 Td (${line}) Tj ET`;
  const objects = [
    "<< /Type /Catalog /Pages 2 0 R >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>",
    `<< /Length ${stream.length} >>\nstream\n${stream}\nendstream`,
    "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  ];
  let body = "%PDF-1.4\n";
  const offsets: number[] = [];
  objects.forEach((object, i) => {
    offsets.push(body.length);
    body += `${i + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = body.length;
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n${offsets.map((o) => `${String(o).padStart(10, "0")} 00000 n \n`).join("")}`;
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  writeFileSync(path, body);
}

export function pageActions(session: () => Session) {
  /** The page's value, with its "nothing" (null on the wire) as undefined, for waitFor. */
  const value = <T>(body: string, ...args: unknown[]) => session().execute<T | null>(body, ...args).then((v) => v ?? undefined);
  const until = <T>(body: string, what: string, ...args: unknown[]) => waitFor(() => value<T>(body, ...args), what);
  /** Presses and clicks the element whose text is given, among those the selector finds (tabs act on the press). */
  const click = (selector: string, text: string) =>
    until<boolean>(
      `const found = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1]);
       if (!found || found.disabled) return null;
       found.dispatchEvent(new MouseEvent("mousedown", { bubbles: true, button: 0 }));
       found.click();
       return true;`,
      `${text} to click`,
      selector,
      text,
    );
  /** The handle of the window whose page has this label. */
  const windowOf = (label: string) =>
    waitFor(async () => {
      for (const handle of await session().windowHandles()) {
        await session().switchTo(handle);
        if ((await value<string>("return window.halvanto ? window.halvanto.label : null")) === label) return handle;
      }
      return undefined;
    }, `the window ${label}`);
  return {
    value,
    until,
    click,
    /** Types into the field the way typing reaches a React page. */
    type: (selector: string, text: string) =>
      session().execute(
        `const input = document.querySelector(arguments[0]);
         Object.getOwnPropertyDescriptor(Object.getPrototypeOf(input), "value").set.call(input, arguments[1]);
         input.dispatchEvent(new Event("input", { bubbles: true }));
         return null;`,
        selector,
        text,
      ),
    /** Chooses an option of a select the way a person's choice reaches a React page. */
    choose: (selector: string, option: string) =>
      until<boolean>(
        `const select = document.querySelector(arguments[0]);
         if (!select) return null;
         Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set.call(select, arguments[1]);
         select.dispatchEvent(new Event("change", { bubbles: true }));
         return true;`,
        `the select ${selector}`,
        selector,
        option,
      ),
    /** Shows the navigator's group (pressing its rail button again would hide the navigator) and opens the section. */
    openSection: async (group: string, label: string) => {
      await until<boolean>(
        `const rail = document.querySelector('.rail-btn[aria-label="' + arguments[0] + '"]');
         if (!rail) return null;
         if (rail.getAttribute("aria-pressed") !== "true") rail.click();
         return true;`,
        `the navigator's ${group} group`,
        group,
      );
      await click(".nav-item", label);
    },
    windowOf,
    /** Opens the matter's case window through the bridge and switches to it; its handle. */
    openCase: async (matterId: string, title: string): Promise<string> => {
      await session().executeAsync(
        `const [matterId, title, done] = arguments;
         window.halvanto.invoke("open_case", { matterId, title }).then(done, done);`,
        matterId,
        title,
      );
      const handle = await windowOf(`case-${matterId}`);
      await session().switchTo(handle);
      return handle;
    },
  };
}

/** Stops the driver; its program's web process may write its caches into the home for a moment more. */
export async function stopDriver(driver: Driver | undefined): Promise<void> {
  await waitUntil(
    () => {
      driver?.stop();
      return true;
    },
    "the driver's home to be removed",
    { within: deadlines.working, every: 250 },
  );
}
