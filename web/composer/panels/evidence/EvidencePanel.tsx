import { keepPreviousData, useQuery, useQueryClient } from "@tanstack/react-query";
import { useEditorState } from "@tiptap/react";
import { useMemo, useState } from "react";
import type { EvidenceHit } from "../../../api/composer";
import { errorText } from "../../../shell/stores/toasts";
import { composerQueries } from "../../data/queries";
import { PanelSection } from "../PanelSection";
import { SearchField } from "../SearchField";
import { insertEvidence } from "../editorActions";
import type { PanelProps } from "../host";
import { panelOperations } from "../operations";
import { panelTexts } from "../texts";
import { useDebounced } from "../useDebounced";
import { ExhibitsSection } from "./ExhibitsSection";
import { HitCard } from "./HitCard";
import { paragraphAt, searchRuns } from "./paragraph";

const texts = panelTexts.evidence;
const searchDelayMs = 350;

/** What in the vault supports the paragraph at the cursor, and the document's exhibits. */
export function EvidencePanel({ host }: PanelProps) {
  const { ctx, documentId, editor, canEdit } = host;
  const client = useQueryClient();
  const operations = useMemo(() => panelOperations(ctx.matterId, documentId, client), [ctx.matterId, documentId, client]);
  const paragraph = useEditorState({
    editor,
    selector: ({ editor: current }) => (current ? paragraphAt(current.state.doc, current.state.selection.from) : null),
  });
  const [query, setQuery] = useState("");
  const text = paragraph?.text.trim() ?? "";
  // A text, not an object, so the delay restarts only when the words change.
  const settled = useDebounced(JSON.stringify([text, query.trim()]), searchDelayMs);
  const key = useMemo(() => {
    const [settledText, settledQuery] = JSON.parse(settled) as [string, string];
    return { text: settledText, query: settledQuery };
  }, [settled]);
  const runs = searchRuns(key.text, key.query);
  const finds = useQuery({
    ...composerQueries.evidenceFinds(ctx.matterId, documentId, key.text, key.query),
    enabled: runs,
    placeholderData: keepPreviousData,
  });
  const exhibits = useQuery(composerQueries.exhibits(ctx.matterId, documentId));
  const labels = new Map((exhibits.data?.items ?? []).map((exhibit) => [exhibit.evidenceId, exhibit.label]));
  const cited = paragraph?.cited ?? [];
  const citedIds = new Set(cited.map((each) => each.evidenceId));
  const editable = Boolean(editor) && canEdit && ctx.can("composer.edit");
  const quickLook = (id: string, code: string | null | undefined) => ctx.quickLook("evidence", id, code || texts.quickLookTitle);

  const actions = (hit: EvidenceHit) => {
    const label = labels.get(hit.id) ?? null;
    return {
      ...(editable && editor
        ? {
            cite: () => insertEvidence(editor, hit, "cite", null),
            footnote: () => insertEvidence(editor, hit, "footnote", label),
            ...(label ? {} : { makeExhibit: () => void operations.makeExhibit(hit.id, hit.code) }),
          }
        : {}),
      open: () => quickLook(hit.id, hit.code),
    };
  };
  const hits = (list: readonly EvidenceHit[]) => (
    <ul className="composer-cards">
      {list.map((hit) => (
        <HitCard key={hit.id} hit={hit} exhibit={labels.get(hit.id) ?? null} citedHere={citedIds.has(hit.id)} actions={actions(hit)} />
      ))}
    </ul>
  );
  const data = runs ? finds.data : undefined;

  return (
    <>
      <SearchField value={query} change={setQuery} label={texts.search} />
      {!query.trim() && cited.length > 0 && (
        <PanelSection title={texts.citedHere} count={cited.length}>
          <ul className="composer-cards">
            {cited.map((each) => (
              <li key={each.evidenceId} className="composer-card">
                <button type="button" className="composer-card-text" onClick={() => quickLook(each.evidenceId, each.snapshot?.code)}>
                  <span className="mono">{each.snapshot?.code}</span> {each.snapshot?.title}
                </button>
              </li>
            ))}
          </ul>
        </PanelSection>
      )}
      {!runs ? (
        <p className="muted">{texts.noParagraph}</p>
      ) : !data && finds.error ? (
        <p className="composer-warning">{errorText(finds.error, texts.searchFailed)}</p>
      ) : !data ? (
        <p className="muted">{panelTexts.searching}</p>
      ) : data.related.length === 0 && data.potential.length === 0 ? (
        <p className="muted">{texts.notInRecord}</p>
      ) : (
        <>
          {data.related.length > 0 && (
            <PanelSection title={texts.linked} count={data.related.length} tip={texts.linkedTip}>
              {hits(data.related)}
            </PanelSection>
          )}
          {data.potential.length > 0 && (
            <PanelSection title={key.query ? texts.results : texts.sharesWords} count={data.potential.length}>
              {hits(data.potential)}
            </PanelSection>
          )}
        </>
      )}
      <ExhibitsSection
        list={exhibits.data}
        editable={editable}
        operations={operations}
        open={(exhibit) => quickLook(exhibit.evidenceId, exhibit.snapshot?.code)}
      />
    </>
  );
}
