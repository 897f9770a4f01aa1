import { useState } from "react";
import type { Exhibit, ExhibitList } from "../../../api/composer";
import { valueWords } from "../../citations/evidence";
import { PanelSection } from "../PanelSection";
import { type PanelOperations, movedOrder } from "../operations";
import { panelTexts } from "../texts";

const texts = panelTexts.evidence;

function Description({ exhibit, operations }: { exhibit: Exhibit; operations: PanelOperations }) {
  const [text, setText] = useState(exhibit.description ?? "");
  const save = () => {
    if (text.trim() !== (exhibit.description ?? "")) void operations.describe(exhibit, text);
  };
  return (
    <input
      className="input"
      aria-label={texts.description}
      placeholder={texts.description}
      value={text}
      onChange={(event) => setText(event.target.value)}
      onBlur={save}
      onKeyDown={(event) => {
        // Return leaves the field, and leaving saves: one save, not two.
        if (event.key === "Enter") event.currentTarget.blur();
      }}
    />
  );
}

/** The document's exhibits in filing order, with their labels, order and descriptions. */
export function ExhibitsSection({ list, editable, operations, open }: { list: ExhibitList | undefined; editable: boolean; operations: PanelOperations; open: (exhibit: Exhibit) => void }) {
  const items = list?.items ?? [];
  const order = items.map((exhibit) => exhibit.evidenceId);
  const style = list?.style ?? "number";
  const styleChoice = editable ? (
    <div className="composer-switch" role="radiogroup" aria-label={texts.labelStyle}>
      {(["number", "letter"] as const).map((each) => (
        <button
          key={each}
          type="button"
          role="radio"
          aria-checked={style === each}
          className={style === each ? "on" : undefined}
          onClick={() => each !== style && void operations.style(each, style)}
        >
          {each === "number" ? texts.styleNumber : texts.styleLetter}
        </button>
      ))}
    </div>
  ) : null;
  return (
    <PanelSection title={texts.exhibits} count={items.length} tip={texts.exhibitsTip} extra={styleChoice}>
      {items.length === 0 ? (
        <p className="muted">{panelTexts.none}</p>
      ) : (
        <ul className="composer-cards">
          {items.map((exhibit, index) => {
            const code = exhibit.snapshot?.code ?? exhibit.evidenceId;
            const move = (direction: "up" | "down") => void operations.move(code, direction, order, movedOrder(order, exhibit.evidenceId, direction));
            const privilege = exhibit.snapshot?.privilege;
            return (
              <li key={exhibit.evidenceId} className="composer-card exhibit">
                <button type="button" className="composer-card-text" onClick={() => open(exhibit)}>
                  <b>{texts.exhibit(exhibit.label)}</b> <span className="mono muted">{code}</span>
                </button>
                <div className="composer-card-title">{exhibit.snapshot?.title}</div>
                {privilege && privilege !== "NON_PRIVILEGED" && <span className="pill red">{valueWords(privilege)}</span>}
                {editable ? (
                  <>
                    <Description key={exhibit.description ?? ""} exhibit={exhibit} operations={operations} />
                    <div className="composer-card-actions">
                      <button type="button" className="btn secondary" disabled={index === 0} onClick={() => move("up")}>
                        {texts.moveUp}
                      </button>
                      <button type="button" className="btn secondary" disabled={index === items.length - 1} onClick={() => move("down")}>
                        {texts.moveDown}
                      </button>
                      <button type="button" className="btn secondary" onClick={() => void operations.removeExhibit(exhibit, order)}>
                        {texts.remove}
                      </button>
                    </div>
                  </>
                ) : (
                  exhibit.description && <div className="muted">{exhibit.description}</div>
                )}
              </li>
            );
          })}
        </ul>
      )}
    </PanelSection>
  );
}
