import { NodeViewWrapper, type ReactNodeViewProps, useEditorState } from "@tiptap/react";
import { useState } from "react";
import { authorityGroups, tableOfAuthoritiesEntries } from "../../citations/table";
import { captionValues, type LineValue, signatureValues } from "../../model/case-data";
import type { ComposerTree } from "../../model/tree";
import { useComposerContext } from "./context";
import { CaptionDialog, SignatureDialog } from "./dialogs";
import { courtLines, partyRole, tableOfContentsEntries } from "./lines";
import { viewTexts } from "./texts";

// The block atoms: caption, signature block and the two tables.

const Missing = ({ text }: { text: string }) => <span className="composer-missing">{text}</span>;
const lineOr = (line: LineValue, placeholder: string) => (line.missing ? <Missing text={placeholder} /> : line.value);
const linesOf = (line: LineValue) => line.value.split("\n").filter((each) => each.trim() !== "");

/** The small button on a block atom that opens its dialog, while the document may be edited. */
function EditButton({ label, open }: { label: string; open: () => void }) {
  return (
    <button type="button" className="btn secondary composer-atom-edit" onMouseDown={(event) => event.preventDefault()} onClick={open}>
      {label}
    </button>
  );
}

export function CaptionView({ node, updateAttributes }: ReactNodeViewProps) {
  const context = useComposerContext();
  const [editing, setEditing] = useState(false);
  if (!context) return <NodeViewWrapper className="composer-caption" />;
  const values = captionValues(context.caseData, (node.attrs.overrides ?? {}) as Record<string, string>, context.title);
  const court = courtLines(values.court, context.format.courtHeading);
  const plaintiffs = linesOf(values.plaintiffs);
  const defendants = linesOf(values.defendants);
  const parties = (
    <div className="composer-parties">
      {(plaintiffs.length ? plaintiffs : [null]).map((line, index) => (
        <div key={`p${index}`}>{line ?? <Missing text={viewTexts.plaintiff} />},</div>
      ))}
      <div className="composer-role">{partyRole(plaintiffs, "Plaintiff")}</div>
      <div>v.</div>
      {(defendants.length ? defendants : [null]).map((line, index) => (
        <div key={`d${index}`}>{line ?? <Missing text={viewTexts.defendant} />},</div>
      ))}
      <div className="composer-role">{partyRole(defendants, "Defendant")}</div>
    </div>
  );
  const caseLine = (
    <div>
      {context.format.caseNumberLabel} {lineOr(values.caseNumber, viewTexts.caseNumber)}
    </div>
  );
  const judge = !values.judge.missing && <div>Judge {values.judge.value}</div>;
  const magistrate = !values.magistrate.missing && <div>Magistrate Judge {values.magistrate.value}</div>;
  return (
    <NodeViewWrapper className="composer-caption composer-atom-block" data-caption="" contentEditable={false}>
      {context.editable && <EditButton label={viewTexts.captionButton} open={() => setEditing(true)} />}
      {editing && (
        <CaptionDialog
          caseData={context.caseData}
          title={context.title}
          filerBlock={context.format.filerBlock}
          overrides={(node.attrs.overrides ?? {}) as Record<string, string>}
          close={() => setEditing(false)}
          apply={(overrides) => {
            updateAttributes({ overrides });
            setEditing(false);
          }}
        />
      )}
      {context.format.filerBlock && (
        <div className="composer-filer">
          {values.filer.missing ? <Missing text={viewTexts.filer} /> : linesOf(values.filer).map((line) => <div key={line}>{line}</div>)}
        </div>
      )}
      <div className="composer-court">
        {court.length ? court.map((line) => <div key={line}>{line}</div>) : <Missing text={viewTexts.court} />}
        {!values.division.missing && <div>{values.division.value.toUpperCase()}</div>}
      </div>
      {context.format.caption === "boxed" ? (
        <div className="composer-boxed">
          {parties}
          <div className="composer-box-rule">{Array.from({ length: 9 }, (_, index) => <div key={index}>)</div>)}</div>
          <div>
            {caseLine}
            {judge && <div className="composer-gap">{judge}</div>}
            {magistrate}
            {values.juryDemand.value === "yes" && <div className="composer-gap">{viewTexts.juryDemanded}</div>}
          </div>
        </div>
      ) : (
        <div className="composer-stacked">
          {caseLine}
          {judge}
          {magistrate}
          <div className="composer-gap">{parties}</div>
          <hr />
        </div>
      )}
      <div className="composer-title">{values.title.missing ? <Missing text={viewTexts.title} /> : values.title.value.toUpperCase()}</div>
    </NodeViewWrapper>
  );
}

export function SignatureView({ node, updateAttributes }: ReactNodeViewProps) {
  const context = useComposerContext();
  const [editing, setEditing] = useState(false);
  if (!context) return <NodeViewWrapper className="composer-signature" />;
  const values = signatureValues(context.caseData, (node.attrs.signerId as string | null) ?? null, (node.attrs.overrides ?? {}) as Record<string, string>);
  const name = lineOr(values.name, viewTexts.attorney);
  const short = node.attrs.variant === "short";
  return (
    <NodeViewWrapper className="composer-signature composer-atom-block" data-signature="" contentEditable={false}>
      {context.editable && <EditButton label={viewTexts.signatureButton} open={() => setEditing(true)} />}
      {editing && (
        <SignatureDialog
          caseData={context.caseData}
          short={short}
          initial={{
            signerId: (node.attrs.signerId as string | null) ?? null,
            overrides: (node.attrs.overrides ?? {}) as Record<string, string>,
            dated: node.attrs.dated === true,
          }}
          close={() => setEditing(false)}
          apply={(choice) => {
            updateAttributes(choice);
            setEditing(false);
          }}
        />
      )}
      {!short && node.attrs.dated === true && <div className="composer-gap-after">{viewTexts.dated}</div>}
      {!short && <div className="composer-gap-after">{viewTexts.respectfully}</div>}
      <div>s/ {name}</div>
      {!short && (
        <>
          <div>{name}</div>
          <div>{values.barNumber.missing ? <Missing text={viewTexts.barNumber} /> : `Bar No. ${values.barNumber.value}`}</div>
          <div>{lineOr(values.firm, viewTexts.firm)}</div>
          {values.address.missing ? <Missing text={viewTexts.address} /> : linesOf(values.address).map((line) => <div key={line}>{line}</div>)}
          {!values.phone.missing && <div>Telephone: {values.phone.value}</div>}
          {!values.email.missing && <div>Email: {values.email.value}</div>}
          <div className="composer-gap">
            Attorneys for {values.representing.missing ? <Missing text={viewTexts.party} /> : values.representing.value}
          </div>
        </>
      )}
    </NodeViewWrapper>
  );
}

export function TableOfContentsView({ editor }: ReactNodeViewProps) {
  const entries = useEditorState({ editor, selector: ({ editor: current }) => tableOfContentsEntries(current.state.doc) });
  return (
    <NodeViewWrapper className="composer-toc composer-atom-block" data-toc="" contentEditable={false}>
      <div className="composer-table-title">{viewTexts.contents}</div>
      {entries.length === 0 && <div className="muted">{viewTexts.nothingYet}</div>}
      {entries.map((entry) => (
        <div key={entry.blockId} className="composer-leader-row" style={{ paddingLeft: `${(entry.level - 1) * 1.5}em` }}>
          <span>{entry.text}</span>
          <span className="composer-leader" />
          <span>—</span>
        </div>
      ))}
    </NodeViewWrapper>
  );
}

export function TableOfAuthoritiesView({ editor }: ReactNodeViewProps) {
  const entries = useEditorState({
    editor,
    selector: ({ editor: current }) => tableOfAuthoritiesEntries(current.getJSON() as ComposerTree),
  });
  const groups = authorityGroups.filter((group) => entries.some((entry) => entry.group === group.key));
  return (
    <NodeViewWrapper className="composer-toa composer-atom-block" data-toa="" contentEditable={false}>
      <div className="composer-table-title">{viewTexts.authorities}</div>
      {groups.length === 0 && <div className="muted">{viewTexts.nothingYet}</div>}
      {groups.map((group) => (
        <div key={group.key}>
          <div className="composer-toa-group">{group.label}</div>
          {entries
            .filter((entry) => entry.group === group.key)
            .map((entry) => (
              <div key={entry.key} className="composer-leader-row">
                <span>
                  <i>{entry.label.slice(0, entry.nameEnd)}</i>
                  {entry.label.slice(entry.nameEnd)}
                </span>
                <span className="composer-leader" />
                <span>{viewTexts.cites(entry.citeIds.length)}</span>
              </div>
            ))}
        </div>
      ))}
    </NodeViewWrapper>
  );
}
