import { useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { createDocument, deleteDocument, duplicateDocument, type NewDocument, updateDocument } from "../../composer/data/documents";
import type { DocumentMeta } from "../../composer/data/mapping";
import { composerQueries } from "../../composer/data/queries";
import { documentStatusInfo, type DocumentStatus } from "../../composer/model/status";
import { performOperation, runWithToast } from "../../shell/stores/undo";
import { composerTexts } from "./texts";

// The list's writes: each refreshes every Composer query of the matter.
// Creating, duplicating and re-statusing can be undone; deleting cannot.

const texts = composerTexts.operations;

export interface ComposerMutations {
  /** Answers the new document, or null when it was not made. */
  create: (request: NewDocument) => Promise<DocumentMeta | null>;
  duplicate: (meta: DocumentMeta) => Promise<boolean>;
  status: (meta: DocumentMeta, status: DocumentStatus) => Promise<boolean>;
  remove: (meta: DocumentMeta) => Promise<boolean>;
}

export function composerMutations(matterId: string, refresh: () => void): ComposerMutations {
  return {
    async create(request) {
      let created: DocumentMeta | null = null;
      const done = await performOperation({
        label: texts.created,
        run: async () => {
          created = await createDocument(matterId, request);
        },
        undo: () => (created ? deleteDocument(matterId, created.id) : Promise.resolve()),
        refresh,
      });
      return done ? created : null;
    },
    duplicate(meta) {
      let copy: DocumentMeta | null = null;
      return performOperation({
        label: texts.duplicated(meta.title),
        run: async () => {
          copy = await duplicateDocument(matterId, meta.id);
        },
        undo: () => (copy ? deleteDocument(matterId, copy.id) : Promise.resolve()),
        refresh,
      });
    },
    status(meta, status) {
      const before = meta.status;
      return performOperation({
        label: texts.marked(documentStatusInfo[status].label),
        run: () => updateDocument(matterId, meta.id, { status }),
        undo: () => updateDocument(matterId, meta.id, { status: before }),
        refresh,
      });
    },
    remove: (meta) => runWithToast(texts.deleted(meta.title), () => deleteDocument(matterId, meta.id), refresh),
  };
}

export function useComposerMutations(matterId: string): ComposerMutations {
  const queryClient = useQueryClient();
  return useMemo(
    () => composerMutations(matterId, () => void queryClient.invalidateQueries({ queryKey: composerQueries.all(matterId) })),
    [matterId, queryClient],
  );
}
