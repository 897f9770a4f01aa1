// @vitest-environment jsdom
import { beforeEach, describe, expect, test, vi } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../tests/web/fakeBridge";

const load = () => import("./commands");

beforeEach(() => localStorage.clear());

describe("command wrappers in the desktop shell", () => {
  test("local media is addressed through the media base, other local files through the local-file scheme", async () => {
    const c = await withBridge(fakeBridge(() => null), load);
    expect(c.mediaUrl("/case/Evidence/Dock camera.mov")).toBe(
      "http://asset.localhost/test-token/%2Fcase%2FEvidence%2FDock%20camera.mov",
    );
    expect(c.assetUrl("/case/a.pdf")).toBe("asset://localhost/%2Fcase%2Fa.pdf");
  });

  // The command names and argument members are held to the bridge's command map by the compiler;
  // these check what the wrappers make of their own arguments and the dialogs' answers.
  test("each shapes its arguments and chains its dialog", async () => {
    const bridge = fakeBridge((call: Recorded) => {
      if (call.name === "dialog.save") return "/home/u/out.docx";
      if (call.name === "api_fetch_file") return "/tmp/halvanto-1/a b.pdf";
      if (call.name === "dialog.open") return "/home/u/one.pdf";
      return null;
    });
    const c = await withBridge(bridge, load);
    localStorage.setItem("hv.server", "https://qor.firm.example");
    await c.apiRequest("GET", "/api/v1/me");
    await c.apiRequest("POST", "/api/v1/x", {});
    await c.authCommands.restore();
    await c.authCommands.signIn();
    await c.openCase({ id: "m1", name: "Meridian" });
    expect(await c.fetchFile("/api/v1/matters/m1/evidence/e1/file")).toBe("/tmp/halvanto-1/a b.pdf");
    expect(await c.downloadToFile("/api/v1/f", "report.docx")).toBe("/home/u/out.docx");
    expect(await c.saveTextFile("a,b", "log.csv", "csv")).toBe("/home/u/out.docx");
    await c.saveBytesFile(new Uint8Array([0, 255]), "brief.docx", "docx");
    expect(await c.pickFiles()).toEqual(["/home/u/one.pdf"]);
    await c.setDockBadge(3);
    await c.setDockBadge(0);
    expect(bridge.calls.map(({ kind, name, args }) => [kind, name, args])).toEqual([
      ["invoke", "api_request", { method: "GET", path: "/api/v1/me", body: null }],
      ["invoke", "api_request", { method: "POST", path: "/api/v1/x", body: {} }],
      ["invoke", "auth_restore", { server: "https://qor.firm.example" }],
      ["invoke", "auth_sign_in", { server: "https://qor.firm.example" }],
      ["invoke", "open_case", { matterId: "m1", title: "Meridian" }],
      ["invoke", "api_fetch_file", { path: "/api/v1/matters/m1/evidence/e1/file" }],
      ["service", "dialog.save", { defaultPath: "report.docx" }],
      ["invoke", "api_save_file", { path: "/api/v1/f", dest: "/home/u/out.docx" }],
      ["service", "dialog.save", { defaultPath: "log.csv", filters: [{ name: "CSV", extensions: ["csv"] }] }],
      ["invoke", "save_text_file", { dest: "/home/u/out.docx", text: "a,b" }],
      ["service", "dialog.save", { defaultPath: "brief.docx", filters: [{ name: "DOCX", extensions: ["docx"] }] }],
      ["invoke", "save_bytes_file", { dest: "/home/u/out.docx", bytes: [0, 255] }],
      ["service", "dialog.open", { multiple: true, directory: false }],
      ["service", "window.setBadgeCount", { count: 3 }],
      ["service", "window.setBadgeCount", { count: null }],
    ]);
  });

  test("a cancelled dialog saves nothing and answers null or an empty list", async () => {
    const bridge = fakeBridge(() => null);
    const c = await withBridge(bridge, load);
    expect(await c.downloadToFile("/api/v1/f", "a.pdf")).toBeNull();
    expect(await c.saveTextFile("x", "a.txt", "txt")).toBeNull();
    expect(await c.pickFiles()).toEqual([]);
    expect(bridge.calls.map((call) => call.name)).toEqual(["dialog.save", "dialog.save", "dialog.open"]);
  });

  test("rejections pass through unchanged; a failing badge is ignored", async () => {
    const apiError = { status: 409, code: "conflict", message: "Changed." };
    const bridge = fakeBridge((call) => {
      if (call.name === "api_request") throw apiError;
      if (call.name === "open_case") throw "window build failed";
      throw new Error("no badge here");
    });
    const c = await withBridge(bridge, load);
    await expect(c.apiRequest("PATCH", "/api/v1/x", {})).rejects.toBe(apiError);
    await expect(c.openCase({ id: "m", name: "M" })).rejects.toBe("window build failed");
    await expect(c.setDockBadge(2)).resolves.toBeUndefined();
  });
});

describe("window and shell wrappers", () => {
  test("each sends its service with the exact argument object; the preferences' missing pane and matter go as null", async () => {
    const bridge = fakeBridge((call) => (call.name === "app.version" ? "0.1.31" : call.name === "window.title" ? "E-12" : null));
    const c = await withBridge(bridge, load);
    await c.openPrefs(null, "m1");
    await c.openPrefs("files");
    expect(await c.appVersion()).toBe("0.1.31");
    await c.setWindowTitle("Meridian — Overview");
    expect(document.title).toBe("Meridian — Overview");
    expect(await c.windowTitle()).toBe("E-12");
    await c.closeWindow();
    await c.startDragging();
    await c.updaterCommands.check();
    await c.updaterCommands.downloadAndInstall();
    await c.relaunch();
    expect(bridge.calls.map(({ kind, name, args }) => [kind, name, args])).toEqual([
      ["invoke", "open_prefs", { pane: null, matterId: "m1" }],
      ["invoke", "open_prefs", { pane: "files", matterId: null }],
      ["service", "app.version", undefined],
      ["service", "window.setTitle", { title: "Meridian — Overview" }],
      ["service", "window.title", undefined],
      ["service", "window.close", undefined],
      ["service", "window.startDragging", undefined],
      ["service", "updater.check", undefined],
      ["service", "updater.downloadAndInstall", undefined],
      ["service", "process.relaunch", undefined],
    ]);
  });

  test("a shell that cannot set the title still names the document", async () => {
    const c = await withBridge(fakeBridge(() => Promise.reject("no such window")), load);
    await expect(c.setWindowTitle("Cases")).resolves.toBeUndefined();
    expect(document.title).toBe("Cases");
  });
});

describe("streamed answers and form uploads", () => {
  // A bridge whose api_stream sends the events of its own call, and one of another window's stream,
  // before it answers; `fail` makes the answer an error.
  const streaming = (fail?: unknown) => {
    const bridge = fakeBridge((call) => {
      if (call.name !== "api_stream") return { court: "Example County" };
      const id = call.args?.id as string;
      bridge.fire("stream", { id: "ask-other", event: "message", data: "not ours" });
      if (fail) {
        bridge.fire("stream", { id, event: "error", data: { error: "The assistant is down." } });
        throw fail;
      }
      bridge.fire("stream", { id, event: "status", data: { step: "reading" } });
      bridge.fire("stream", { id, event: "end", data: null });
      return null;
    });
    return bridge;
  };

  test("a stream hears only its own events, in order, and stops listening once it has ended", async () => {
    const bridge = streaming();
    const c = await withBridge(bridge, load);
    const heard: unknown[] = [];
    await c.apiStream("ask-", "/api/v1/matters/m1/assistant", undefined, (event) => heard.push(event));
    const [call] = bridge.calls;
    const id = call!.args!.id as string;
    expect(id).toMatch(/^ask-\d+-[0-9a-z]+-0$/);
    expect(call!.args).toEqual({ id, path: "/api/v1/matters/m1/assistant", body: null });
    expect(heard).toEqual([
      { id, event: "status", data: { step: "reading" } },
      { id, event: "end", data: null },
    ]);
    bridge.fire("stream", { id, event: "late", data: 1 });
    expect(heard).toHaveLength(2);
  });

  test("an error answer is heard as its one event and rejects unchanged", async () => {
    const apiError = { status: 500, code: "internal", message: "The assistant is down." };
    const bridge = streaming(apiError);
    const c = await withBridge(bridge, load);
    const heard: unknown[] = [];
    await expect(c.apiStream("read-", "/api/v1/firms/f1/read", { draft: true }, (event) => heard.push(event))).rejects.toBe(apiError);
    expect(heard).toEqual([{ id: bridge.calls[0]!.args!.id, event: "error", data: { error: "The assistant is down." } }]);
    bridge.fire("stream", { id: bridge.calls[0]!.args!.id, event: "late", data: 1 });
    expect(heard).toHaveLength(1);
  });

  test("a form upload sends the path, the file and the field; the ids of transfers differ", async () => {
    const bridge = streaming();
    const c = await withBridge(bridge, load);
    expect(await c.apiMultipart("/api/v1/firms/f1/caption", "/home/u/Complaint.pdf")).toEqual({ court: "Example County" });
    await c.apiMultipart("/api/v1/x", "/home/u/a.pdf", "attachment");
    expect(bridge.calls.map((call) => call.args)).toEqual([
      { path: "/api/v1/firms/f1/caption", file: "/home/u/Complaint.pdf", field: "file" },
      { path: "/api/v1/x", file: "/home/u/a.pdf", field: "attachment" },
    ]);
    expect(c.transferId("ask-")).not.toBe(c.transferId("ask-"));
  });
});

describe("command wrappers in a browser", () => {
  test("what a page can do itself, and nothing else", async () => {
    const c = await withBridge(null, load);
    expect(await c.pickFiles()).toEqual([]);
    expect(await c.downloadToFile("/api/v1/f", "a.pdf")).toBeNull();
    await expect(c.setDockBadge(4)).resolves.toBeUndefined();
    await expect(c.apiRequest("GET", "/api/v1/me")).rejects.toMatchObject({ code: "desktop_only" });
    await expect(c.authCommands.restore()).rejects.toMatchObject({ code: "desktop_only" });
    await expect(c.apiStream("ask-", "/api/v1/x", null, () => {})).rejects.toMatchObject({ code: "desktop_only" });
    const opened = vi.spyOn(window, "open").mockReturnValue(null);
    await c.openPrefs("files", "a b/c");
    expect(opened).toHaveBeenCalledWith("?view=prefs&pane=files&matter=a+b%2Fc", "_blank");
    document.title = "Fact 7";
    expect(await c.windowTitle()).toBe("Fact 7");
  });
});
