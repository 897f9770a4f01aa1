import { useQuery } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { DocumentEditorHost } from "../composer/editor/DocumentEditorHost";
import { composerQueries } from "../composer/data/queries";
import { queryParams } from "../shell/environment";
import { Notices } from "../shell/stores/Notices";
import { initTheme, setTheme } from "../shell/theme";

// The matter of the full sample case.
const sampleCaseMatterId = "meridian";

// The Composer's editor host on the sample case, until the document view
// arrives: pick a document, edit it, switch away and back.

export function ComposerDemo() {
  useEffect(() => initTheme(), []);
  const documents = useQuery(composerQueries.documents(sampleCaseMatterId));
  const [docId, setDocId] = useState(queryParams.composer && queryParams.composer !== "1" ? queryParams.composer : null);
  const chosen = docId ?? documents.data?.items[0]?.id ?? null;
  return (
    <div className="gallery composer-demo">
      <header className="titlebar">
        <span className="title-left">Composer</span>
        <nav className="composer-demo-docs" aria-label="Documents">
          {documents.data?.items.map((meta) => (
            <button key={meta.id} type="button" className={meta.id === chosen ? "icon-btn on theme-btn" : "icon-btn theme-btn"} onClick={() => setDocId(meta.id)}>
              {meta.title}
            </button>
          ))}
        </nav>
        <span className="grow" />
        {(["light", "dark"] as const).map((appearance) => (
          <button key={appearance} type="button" className="icon-btn theme-btn" onClick={() => setTheme(appearance)}>
            {appearance === "light" ? "Light" : "Dark"}
          </button>
        ))}
      </header>
      <main className="composer-demo-main">{chosen && <DocumentEditorHost key={chosen} matterId={sampleCaseMatterId} docId={chosen} />}</main>
      <Notices />
    </div>
  );
}
