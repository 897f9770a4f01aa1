import type { Editor } from "@tiptap/core";
import { authorityGroups, tableOfAuthoritiesEntries } from "../../citations/table";
import { typedCitations } from "../../citations/typed";
import type { ComposerTree } from "../../model/tree";
import { PanelSection } from "../PanelSection";
import { scrollToBlock } from "../editorActions";
import { panelTexts } from "../texts";

const texts = panelTexts.authority;

/** The authorities the document cites, by group: those inserted from the library and those typed by hand. */
export function TableOfAuthorities({ doc, editor }: { doc: ComposerTree; editor: Editor | null }) {
  const entries = tableOfAuthoritiesEntries(doc);
  const typed = typedCitations(doc);
  const groups = authorityGroups
    .map((group) => ({
      ...group,
      entries: entries.filter((entry) => entry.group === group.key),
      typed: typed.filter((citation) => citation.group === group.key),
    }))
    .filter((group) => group.entries.length + group.typed.length > 0);
  return (
    <PanelSection title={texts.table} count={entries.length + typed.length} tip={texts.tableTip}>
      {groups.length === 0 ? (
        <p className="muted">{texts.noneCited}</p>
      ) : (
        groups.map((group) => (
          <div key={group.key} className="composer-toa-group">
            <h4>{group.label}</h4>
            <ul className="composer-cards">
              {group.entries.map((entry) => (
                <li key={entry.key} className="composer-toa-entry">
                  <span>
                    <i>{entry.label.slice(0, entry.nameEnd)}</i>
                    {entry.label.slice(entry.nameEnd)}
                  </span>
                  <span className="pill green">{texts.library}</span>
                </li>
              ))}
              {group.typed.map((citation) => (
                <li key={citation.key} className="composer-toa-entry">
                  <button type="button" className="composer-card-text" onClick={() => editor && scrollToBlock(editor, citation.blockIds[0])}>
                    {citation.text}
                  </button>
                  <span className="pill amber">{texts.unverified}</span>
                </li>
              ))}
            </ul>
          </div>
        ))
      )}
    </PanelSection>
  );
}
