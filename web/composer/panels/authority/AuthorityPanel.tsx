import { useState } from "react";
import type { Authority } from "../../../api/authority";
import { useAuthorities, useAuthoritySearch, usePropositions } from "../../../shell/research/queries";
import { PanelSection } from "../PanelSection";
import { SearchField } from "../SearchField";
import type { PanelProps } from "../host";
import { panelTexts } from "../texts";
import { useDebounced } from "../useDebounced";
import { CaseView } from "./CaseView";
import { TableOfAuthorities } from "./TableOfAuthorities";
import { standingTones } from "./standing";

const texts = panelTexts.authority;
const searchDelayMs = 250;

function CaseRow({ authority, proposition, open }: { authority: Authority; proposition: string | null; open: () => void }) {
  return (
    <li className="composer-card case">
      <button type="button" className="composer-card-text" onClick={open}>
        <i>{authority.title}</i>
      </button>
      <div className="muted">{[authority.citation, authority.court].filter(Boolean).join(" · ")}</div>
      <div className="composer-card-meta">
        <span className={`pill ${standingTones[authority.standing.weight]}`}>{authority.standing.label}</span>
        {authority.sample && <span className="pill amber">{texts.sample}</span>}
      </div>
      {proposition && <div className="composer-snippet">{proposition}</div>}
    </li>
  );
}

/** Case law to cite from the matter's research, and the document's table of authorities. */
export function AuthorityPanel({ host }: PanelProps) {
  const { ctx, editor, canEdit, doc } = host;
  const [query, setQuery] = useState("");
  const [caseId, setCaseId] = useState<string | null>(null);
  const asked = useDebounced(query.trim(), searchDelayMs);
  const saved = useAuthorities(ctx.matterId);
  const found = useAuthoritySearch(ctx.matterId, asked);
  const propositions = usePropositions(ctx.matterId);
  const propositionOf = (authorityId: string) =>
    propositions.data?.items.find((each) => each.links.some((link) => link.authorityId === authorityId))?.text ?? null;
  const canInsert = canEdit && ctx.can("composer.edit");

  if (caseId) {
    return (
      <CaseView
        matterId={ctx.matterId}
        authorityId={caseId}
        editor={editor}
        canInsert={canInsert}
        back={() => setCaseId(null)}
        openInAuthority={(title) => ctx.openItem("authority", caseId, title)}
      />
    );
  }
  const rows = (list: readonly Authority[]) => (
    <ul className="composer-cards">
      {list.map((authority) => (
        <CaseRow key={authority.id} authority={authority} proposition={propositionOf(authority.id)} open={() => setCaseId(authority.id)} />
      ))}
    </ul>
  );
  return (
    <>
      <SearchField value={query} change={setQuery} label={texts.search} />
      {asked ? (
        <PanelSection title={texts.results} count={found.data?.items.length}>
          {!found.data ? <p className="muted">{panelTexts.searching}</p> : found.data.items.length === 0 ? <p className="muted">{texts.noCases}</p> : rows(found.data.items)}
        </PanelSection>
      ) : (
        <PanelSection title={texts.research} count={saved.data?.items.length} tip={texts.researchTip}>
          {!saved.data ? <p className="muted">{panelTexts.loading}</p> : saved.data.items.length === 0 ? <p className="muted">{panelTexts.none}</p> : rows(saved.data.items)}
        </PanelSection>
      )}
      <TableOfAuthorities doc={doc} editor={editor} />
    </>
  );
}
