import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import type {
  AuthorityFolder,
  AuthorityRelation,
  FolderItem,
  FolderItemCreate,
  FolderUpdate,
  Proposition,
  PropositionLink,
} from "../../api/authority";
import { cut } from "../../shell/kit/cut";
import { researchWrites } from "../../shell/research/calls";
import { researchQueries } from "../../shell/research/queries";
import { toast } from "../../shell/stores/toasts";
import { allOrRefresh, performOperation, runWithToast } from "../../shell/stores/undo";
import { relations, visibilityLabels } from "./format";
import { createIdForwarding } from "./idForwarding";

// The research section's writes as undoable operations. Undoing a deletion
// makes the record again under a new id; every id goes through the page's
// forwarding map first, so a redo or a later undo reaches the record that
// exists now.

const forwarding = createIdForwarding();
const fwd = (id: string) => forwarding.forward(id);

const quoted = (name: string) => `“${cut(name, 40)}”`;

/** The body that posts a removed item again. */
export function repostBody(item: FolderItem): FolderItemCreate {
  switch (item.kind) {
    case "QUERY":
      return { kind: "QUERY", text: item.text, ...(item.query && typeof item.query === "object" ? { query: item.query as Record<string, unknown> } : {}) };
    case "NOTE":
      return { note: item.note };
    case "AUTHORITY":
      return { authorityId: item.authorityId, note: item.note };
    case "PASSAGE":
      return { authorityId: item.authorityId, paragraph: item.paragraph, page: item.page, text: item.text, note: item.note };
  }
}

export interface Passage {
  opinionId: string;
  paragraph: number;
  text: string;
  page: string | null;
}

export type FolderChoice = { folder: Pick<AuthorityFolder, "id" | "name"> } | { newFolder: { name: string; visibility: "TEAM" | "ATTORNEYS" | "PRIVATE" } };

/** The writes of one matter's research; `client` is refreshed after each. */
export function researchActions(matterId: string, client: QueryClient) {
  {
    const m = matterId;
    const refresh = () => void client.invalidateQueries({ queryKey: researchQueries.all(m) });

    const createFolder = (name: string, visibility: "TEAM" | "ATTORNEYS" | "PRIVATE") => {
      let first: string | null = null;
      return performOperation({
        label: `Created folder ${quoted(name)}`,
        run: async () => {
          const made = await researchWrites.createFolder(m, { name, visibility });
          if (first === null) first = made.id;
          else forwarding.remember(fwd(first), made.id);
        },
        undo: () => researchWrites.deleteFolder(m, fwd(first!)),
        refresh,
      });
    };

    const editFolder = (folder: AuthorityFolder, change: FolderUpdate) => {
      const keys = Object.keys(change) as (keyof FolderUpdate)[];
      if (keys.length === 0) return Promise.resolve(true);
      const before: FolderUpdate = Object.fromEntries(keys.map((k) => [k, folder[k]]));
      const label =
        change.name !== undefined
          ? `Renamed folder to ${quoted(change.name)}`
          : `Made ${quoted(folder.name)} visible to ${visibilityLabels[change.visibility!].toLowerCase()}`;
      return performOperation({
        label,
        run: () => researchWrites.updateFolder(m, fwd(folder.id), change),
        undo: () => researchWrites.updateFolder(m, fwd(folder.id), before),
        refresh,
      });
    };

    const deleteFolder = (folder: AuthorityFolder) =>
      runWithToast(`Deleted folder ${quoted(folder.name)}`, () => researchWrites.deleteFolder(m, fwd(folder.id)), refresh);

    const saveToFolder = (choice: FolderChoice, authority: { id: string; title: string }, note: string | null, passage: Passage | null) => {
      const folderName = "folder" in choice ? choice.folder.name : choice.newFolder.name;
      let folderId: string | null = "folder" in choice ? choice.folder.id : null;
      let itemId: string | null = null;
      let existing = false;
      const body: FolderItemCreate = passage
        ? { authorityId: authority.id, note, opinionId: passage.opinionId, paragraph: passage.paragraph, text: passage.text, page: passage.page }
        : { authorityId: authority.id, note };
      return performOperation({
        label: `Saved ${passage ? "a passage" : cut(authority.title, 32)} to ${quoted(folderName)}`,
        run: async () => {
          if ("newFolder" in choice) {
            const made = await researchWrites.createFolder(m, choice.newFolder);
            if (folderId === null) folderId = made.id;
            else forwarding.remember(fwd(folderId), made.id);
          }
          const item = await researchWrites.addItem(m, fwd(folderId!), body);
          existing = item.existing === true;
          if (existing) toast(`Already in ${quoted(folderName)}`);
          if (itemId === null) itemId = item.id;
          else forwarding.remember(fwd(itemId), item.id);
        },
        undo: async () => {
          if ("newFolder" in choice) await researchWrites.deleteFolder(m, fwd(folderId!));
          else if (!existing) await researchWrites.removeItem(m, fwd(folderId!), fwd(itemId!));
        },
        refresh,
      });
    };

    const addNote = (folder: Pick<AuthorityFolder, "id" | "name">, note: string) => {
      let itemId: string | null = null;
      return performOperation({
        label: `Added a note to ${quoted(folder.name)}`,
        run: async () => {
          const item = await researchWrites.addItem(m, fwd(folder.id), { note });
          if (itemId === null) itemId = item.id;
          else forwarding.remember(fwd(itemId), item.id);
        },
        undo: () => researchWrites.removeItem(m, fwd(folder.id), fwd(itemId!)),
        refresh,
      });
    };

    const removeItems = (folder: Pick<AuthorityFolder, "id" | "name">, items: readonly FolderItem[]) =>
      performOperation({
        label: items.length === 1 ? `Removed an item from ${quoted(folder.name)}` : `Removed ${items.length} items from ${quoted(folder.name)}`,
        run: async () => {
          try {
            await Promise.all(items.map((item) => researchWrites.removeItem(m, fwd(folder.id), fwd(item.id))));
          } catch (error) {
            // some may have gone before one failed: the folder shows what it holds now
            refresh();
            throw error;
          }
        },
        // each item is posted again on its own: one refused, the others are back all the same
        undo: () =>
          allOrRefresh(
            items.map(async (item) => {
              const made = await researchWrites.addItem(m, fwd(folder.id), repostBody(item));
              forwarding.remember(fwd(item.id), made.id);
            }),
            refresh,
          ),
        refresh,
      });

    const createProposition = (text: string, issue: string | null) => {
      let first: string | null = null;
      return performOperation({
        label: "Added a proposition",
        run: async () => {
          const made = await researchWrites.createProposition(m, { text, issue });
          if (first === null) first = made.id;
          else forwarding.remember(fwd(first), made.id);
        },
        undo: () => researchWrites.deleteProposition(m, fwd(first!)),
        refresh,
      });
    };

    /** An edit without a change succeeds without a call. */
    const editProposition = (proposition: Proposition, text: string, issue: string | null) => {
      if (text === proposition.text && issue === proposition.issue) return Promise.resolve(true);
      return performOperation({
        label: "Edited a proposition",
        run: () => researchWrites.updateProposition(m, fwd(proposition.id), { text, issue }),
        undo: () => researchWrites.updateProposition(m, fwd(proposition.id), { text: proposition.text, issue: proposition.issue }),
        refresh,
      });
    };

    const deleteProposition = (proposition: Proposition) =>
      runWithToast("Removed a proposition", () => researchWrites.deleteProposition(m, fwd(proposition.id)), refresh);

    const relationWord = (relation: AuthorityRelation) => relations[relation].label.toLowerCase();

    const link = (propositionId: string, authority: { id: string; title: string }, relation: AuthorityRelation, pinCite: string | null) => {
      let linkId: string | null = null;
      return performOperation({
        label: `Linked ${cut(authority.title, 32)} as ${relationWord(relation)}`,
        run: async () => {
          const made = await researchWrites.link(m, fwd(propositionId), { authorityId: authority.id, relation, pinCite });
          if (linkId === null) linkId = made.id;
          else forwarding.remember(fwd(linkId), made.id);
        },
        undo: () => researchWrites.unlink(m, fwd(propositionId), fwd(linkId!)),
        refresh,
      });
    };

    /** An edit without a change succeeds without a call. */
    const editLink = (propositionId: string, current: PropositionLink, relation: AuthorityRelation, pinCite: string | null) => {
      if (relation === current.relation && pinCite === current.pinCite) return Promise.resolve(true);
      return performOperation({
        label: `Changed ${cut(current.title, 32)} to ${relationWord(relation)}`,
        run: () => researchWrites.updateLink(m, fwd(propositionId), fwd(current.id), { relation, pinCite }),
        undo: () => researchWrites.updateLink(m, fwd(propositionId), fwd(current.id), { relation: current.relation, pinCite: current.pinCite }),
        refresh,
      });
    };

    const unlink = (propositionId: string, current: PropositionLink) =>
      performOperation({
        label: `Unlinked ${cut(current.title, 32)}`,
        run: () => researchWrites.unlink(m, fwd(propositionId), fwd(current.id)),
        undo: async () => {
          const made = await researchWrites.link(m, fwd(propositionId), { authorityId: current.authorityId, relation: current.relation, pinCite: current.pinCite });
          forwarding.remember(fwd(current.id), made.id);
        },
        refresh,
      });

    return { createFolder, editFolder, deleteFolder, saveToFolder, addNote, removeItems, createProposition, editProposition, deleteProposition, link, editLink, unlink };
  }
}

export function useResearchActions(matterId: string) {
  const client = useQueryClient();
  return useMemo(() => researchActions(matterId, client), [client, matterId]);
}

export type ResearchActions = ReturnType<typeof researchActions>;
