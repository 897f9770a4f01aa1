// @vitest-environment jsdom
import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, test } from "vitest";
import { fakeBridge, withBridge, type Recorded } from "../../../tests/web/fakeBridge";
import { render } from "../../../tests/web/render";
import {
  AuthorityDetailSchema,
  AuthorityFolderDetailSchema,
  AuthorityFolderListSchema,
  AuthorityListSchema,
  AuthorityMapSchema,
  AuthoritySearchAnswerSchema,
  FolderCreateSchema,
  FolderItemCreateSchema,
  FolderUpdateSchema,
  PropositionLinkCreateSchema,
  PropositionLinkUpdateSchema,
  PropositionListSchema,
  PropositionUpdateSchema,
} from "../../api/authority";
import * as sample from "../../api/sample/authority";
import { Excerpt } from "./pieces";

// The research calls against the live service through a recorded bridge: the
// contract's paths, methods and bodies, and undo and redo reaching the
// records that exist now.

const m = "meridian";
const base = "/api/v1/matters/meridian/authority";

interface Request {
  method: string;
  path: string;
  body: unknown;
}

let serial = 0;
function serve({ args }: Recorded): unknown {
  const { method, path } = args as unknown as Request;
  const route = path.slice(base.length);
  if (method === "POST" && /^\/folders\/[^/]+\/items$/.test(route)) return { ...sample.sampleFolder(m, "fld-notice")!.items[0]!, id: `new-item-${++serial}` };
  if (method === "POST" && /^\/propositions\/[^/]+\/links$/.test(route)) return { ...sample.samplePropositions(m).items[0]!.links[0]!, id: `new-link-${++serial}` };
  if (method === "DELETE" || method === "PATCH") return null;
  if (route === "") return sample.sampleAuthorities(m);
  throw new Error(`no answer for ${method} ${path}`);
}

async function loadLive() {
  localStorage.setItem("hv.backend", "live");
  const bridge = fakeBridge(serve);
  const [actions, undo, calls] = await withBridge(bridge, () => Promise.all([import("./actions"), import("../../shell/stores/undo"), import("../../shell/research/calls")]));
  return { bridge, research: actions.researchActions(m, new QueryClient()), undo, calls };
}

const sent = (bridge: ReturnType<typeof fakeBridge>): Request[] => bridge.calls.filter((c) => c.name === "api_request").map((c) => c.args as unknown as Request);

beforeEach(() => localStorage.clear());

describe("research writes on the service", () => {
  test("remove a folder item, undo, redo: the redo deletes the recreated id", async () => {
    const live = await loadLive();
    const item = sample.sampleFolder(m, "fld-tolerance")!.items.find((i) => i.kind === "PASSAGE")!;
    await live.research.removeItems({ id: "fld-tolerance", name: "Tolerances as warranties" }, [item]);
    await live.undo.undo();
    await live.undo.redo();
    expect(sent(live.bridge)).toEqual([
      { method: "DELETE", path: `${base}/folders/fld-tolerance/items/${item.id}`, body: {} },
      {
        method: "POST",
        path: `${base}/folders/fld-tolerance/items`,
        body: { authorityId: item.authorityId, paragraph: item.paragraph, page: item.page, text: item.text, note: item.note },
      },
      { method: "DELETE", path: `${base}/folders/fld-tolerance/items/new-item-${serial}`, body: {} },
    ]);
    expect(() => FolderItemCreateSchema.parse(sent(live.bridge)[1]!.body)).not.toThrow();
  });

  test("unlink, undo, redo reaches the new link id; an edit without a change makes no call", async () => {
    const live = await loadLive();
    const proposition = sample.samplePropositions(m).items[0]!;
    const link = proposition.links[0]!;
    await live.research.unlink(proposition.id, link);
    await live.undo.undo();
    await live.undo.redo();
    const requests = sent(live.bridge);
    expect(requests.map((r) => `${r.method} ${r.path.slice(base.length)}`)).toEqual([
      `DELETE /propositions/${proposition.id}/links/${link.id}`,
      `POST /propositions/${proposition.id}/links`,
      `DELETE /propositions/${proposition.id}/links/new-link-${serial}`,
    ]);
    expect(() => PropositionLinkCreateSchema.parse(requests[1]!.body)).not.toThrow();
    expect(await live.research.editLink(proposition.id, link, link.relation, link.pinCite)).toBe(true);
    expect(await live.research.editProposition(proposition, proposition.text, proposition.issue)).toBe(true);
    expect(sent(live.bridge)).toHaveLength(3);
  });

  test("a changed link and a changed folder send only their bodies", async () => {
    const live = await loadLive();
    const proposition = sample.samplePropositions(m).items[0]!;
    await live.research.editLink(proposition.id, proposition.links[0]!, "BACKGROUND", "12");
    await live.research.editFolder(sample.sampleFolders(m).items[0]!, { visibility: "PRIVATE" });
    const [linkEdit, folderEdit] = sent(live.bridge);
    expect(linkEdit).toEqual({ method: "PATCH", path: `${base}/propositions/${proposition.id}/links/${proposition.links[0]!.id}`, body: { relation: "BACKGROUND", pinCite: "12" } });
    expect(folderEdit!.body).toEqual({ visibility: "PRIVATE" });
    expect(() => PropositionLinkUpdateSchema.parse(linkEdit!.body)).not.toThrow();
    expect(() => FolderUpdateSchema.parse(folderEdit!.body)).not.toThrow();
    expect(() => PropositionUpdateSchema.parse({ text: "A proposition long enough." })).not.toThrow();
    expect(() => FolderCreateSchema.parse({ name: "x", visibility: "CLIENT_SHARED" })).toThrow();
  });

  test("the search sends the query trimmed, cut to 300 characters and form-encoded", async () => {
    const live = await loadLive();
    live.bridge.answer = () => sample.sampleSearch(m, "tolerance");
    await live.calls.researchReads.search(m, `  a&b ${"x".repeat(400)}`);
    const path = sent(live.bridge)[0]!.path;
    const q = new URLSearchParams(path.split("?")[1]).get("q")!;
    expect([...q]).toHaveLength(300);
    expect(q.startsWith("a&b x")).toBe(true);
  });
});

describe("the sample answers hold to the contract", () => {
  test.each([
    ["list", () => sample.sampleAuthorities(m), AuthorityListSchema],
    ["search", () => sample.sampleSearch(m, "tolerance warranty"), AuthoritySearchAnswerSchema],
    ["detail", () => sample.sampleAuthority(m, "sd-corliss"), AuthorityDetailSchema],
    ["folders", () => sample.sampleFolders(m), AuthorityFolderListSchema],
    ["folder", () => sample.sampleFolder(m, "fld-acceptance"), AuthorityFolderDetailSchema],
    ["propositions", () => sample.samplePropositions(m), PropositionListSchema],
    ["map", () => sample.sampleAuthorityMap(m), AuthorityMapSchema],
  ] as const)("%s", (_, build, schema) => expect(() => schema.parse(build())).not.toThrow());

  test("the sample case has 12 decisions, 4 folders with 17 items and 7 propositions", () => {
    expect(sample.sampleAuthorities(m).total).toBe(12);
    expect(sample.sampleFolders(m).items.reduce((n, f) => n + f.itemCount, 0)).toBe(17);
    expect(sample.sampleFolders(m).total).toBe(4);
    expect(sample.samplePropositions(m).total).toBe(7);
  });

  test("a case already saved in a folder answers its existing item; a blank note is refused; a second link is refused", () => {
    const existing = sample.sampleAddFolderItem("fld-tolerance", { authorityId: "sd-aldergrove", note: null });
    expect(existing).toMatchObject({ id: "fi-1", existing: true });
    expect(() => sample.sampleAddFolderItem("fld-tolerance", { note: "  " })).toThrow(expect.objectContaining({ status: 422, message: "Write the note first." }));
    expect(() => sample.sampleLinkAuthority("prop-1", { authorityId: "sd-aldergrove", relation: "SUPPORTS" })).toThrow(
      expect.objectContaining({ status: 409, message: "That authority is already linked to this proposition." }),
    );
    expect(() => sample.sampleRemoveFolderItem("fld-gone", "fi-1")).toThrow(expect.objectContaining({ status: 404, message: "That folder is no longer here." }));
  });
});

test("an excerpt's marks are text: markup in the service's text is shown, never parsed", async () => {
  const shown = await render(<Excerpt text={'before «<img src=x onerror="window.__hit=1">» after'} />, new QueryClient());
  expect(shown.container.querySelector("img")).toBeNull();
  expect(shown.container.querySelector("mark")?.textContent).toBe('<img src=x onerror="window.__hit=1">');
  shown.unmount();
});
