// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { describe, expect, it } from "vitest";
import { render } from "../../../tests/web/render";
import { doc, para } from "../test-support";
import { ComposerToolbar } from "./ComposerToolbar";
import { testEditor } from "./editor-test-support";
import { trackingBlocked } from "./trackChanges";
import { editorTexts } from "./texts";

describe("the toolbar's tracking switch", () => {
  it.each([
    [{ id: "", name: "" }, true],
    [{ id: "  ", name: "Ann" }, true],
    [{ id: "u1", name: "Ann" }, false],
  ])("with the user %j, tracking that is on says it is off: %s", async (user, noted) => {
    const { editor } = testEditor(doc(para("Text")));
    const shown = await render(
      <ComposerToolbar
        editor={editor}
        format={null}
        editable
        trackChanges
        trackingNote={trackingBlocked(user) ? editorTexts.trackingOffNoUser : null}
        onTrackChanges={() => undefined}
        onFind={() => undefined}
      />,
      new QueryClient(),
    );
    expect(shown.container.querySelector(".composer-track-note")?.textContent ?? null).toBe(noted ? editorTexts.trackingOffNoUser : null);
    shown.unmount();
  });

  it("a read-only editor leaves only find enabled", async () => {
    const { editor } = testEditor(doc(para("Text")));
    const shown = await render(<ComposerToolbar editor={editor} format={null} editable={false} trackChanges={false} onFind={() => undefined} />, new QueryClient());
    const enabled = [...shown.container.querySelectorAll("button:not(:disabled)")].map((button) => button.getAttribute("aria-label"));
    expect(enabled).toEqual([editorTexts.toolbar.find]);
    shown.unmount();
  });
});
