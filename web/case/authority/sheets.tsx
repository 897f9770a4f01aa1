import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { authorityRelations, choosableVisibilities, type AuthorityFolder, type AuthorityRelation, type FolderVisibility, type Proposition, type PropositionLink } from "../../api/authority";
import type { ViewContext } from "../../shell/frame/viewContext";
import { cut } from "../../shell/kit/cut";
import { FormField, FormGrid, SelectInput, TextArea, TextInput } from "../../shell/kit/fields";
import { useRecordAsOpened } from "../../shell/kit/recordAsOpened";
import { ConfirmSheet, Sheet } from "../../shell/kit/Sheet";
import { researchQueries } from "../../shell/research/queries";
import { useResearchActions, type Passage } from "./actions";
import { plural, relations, visibilityLabels } from "./format";
import { researchTexts } from "./texts";

// The research section's sheets: saving to a folder, folders, notes,
// propositions and links, and the questions for the assistant.

type Choosable = (typeof choosableVisibilities)[number];
const newFolderValue = "\u0000new";
const clip = (text: string, max: number) => [...text].slice(0, max).join("");

const visibilityOptions = (current?: FolderVisibility) => [
  ...choosableVisibilities.map((v) => ({ value: v, label: visibilityLabels[v] })),
  ...(current === "CLIENT_SHARED" ? [{ value: "CLIENT_SHARED", label: visibilityLabels.CLIENT_SHARED }] : []),
];

export function SaveSheet({ ctx, authority, passage, close }: { ctx: ViewContext; authority: { id: string; title: string }; passage: Passage | null; close: () => void }) {
  const actions = useResearchActions(ctx.matterId);
  const folders = useQuery(researchQueries.folders(ctx.matterId));
  const list = folders.data?.items ?? [];
  const [choice, setChoice] = useState<string | null>(null);
  const [name, setName] = useState("");
  const [visibility, setVisibility] = useState<Choosable>("TEAM");
  const [note, setNote] = useState("");
  const [busy, setBusy] = useState(false);
  // a folder chosen here and deleted elsewhere meanwhile is no longer offered: the sheet asks for a new folder instead
  const chosen = choice === null ? (list[0]?.id ?? newFolderValue) : choice === newFolderValue || list.some((f) => f.id === choice) ? choice : newFolderValue;
  const isNew = chosen === newFolderValue;
  const ready = folders.isSuccess && (!isNew || name.trim() !== "");

  const save = async () => {
    const folder = list.find((f) => f.id === chosen);
    setBusy(true);
    const done = await actions.saveToFolder(
      folder ? { folder } : { newFolder: { name: clip(name.trim(), 120), visibility } },
      authority,
      note.trim() || null,
      passage,
    );
    setBusy(false);
    if (done) close();
  };

  return (
    <Sheet title={passage ? "Save Passage to Folder" : "Save to Folder"} width={560} submitLabel="Save" cancel={close} submit={() => void save()} busy={busy || !folders.isSuccess} canSubmit={ready}>
      <FormGrid>
        {passage && (
          <FormField label={`Passage${passage.page ? ` · ${passage.page}` : ""}`} wide>
            <blockquote className="authority-quote">{passage.text}</blockquote>
          </FormField>
        )}
        <FormField label="Folder" wide>
          <SelectInput value={chosen} change={setChoice} options={[...list.map((f) => ({ value: f.id, label: f.name })), { value: newFolderValue, label: "New folder…" }]} />
        </FormField>
        {isNew && (
          <>
            <FormField label="Folder name">
              <TextInput value={name} placeholder={researchTexts.folderNamePlaceholder} change={(v) => setName(clip(v, 120))} />
            </FormField>
            <FormField label="Visible to">
              <SelectInput value={visibility} options={visibilityOptions()} change={(v) => setVisibility(v as Choosable)} />
            </FormField>
          </>
        )}
        <FormField label="Note" wide>
          <TextArea rows={2} value={note} change={setNote} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function FolderSheet({ ctx, folder: current, close }: { ctx: ViewContext; folder: AuthorityFolder | null; close: () => void }) {
  const actions = useResearchActions(ctx.matterId);
  // the folder is read again while the sheet is open: what the user left alone is not sent back over another's change
  const folder = useRecordAsOpened(current);
  const [name, setName] = useState(folder?.name ?? "");
  const [visibility, setVisibility] = useState<FolderVisibility>(folder?.visibility ?? "TEAM");
  const [busy, setBusy] = useState(false);
  // A folder shared with the client keeps that choice; it is changed on the web.
  const showVisibility = folder?.visibility !== "CLIENT_SHARED";

  const save = async () => {
    const trimmed = clip(name.trim(), 120);
    setBusy(true);
    let done: boolean;
    if (folder) {
      const change: { name?: string; visibility?: Choosable } = {};
      if (trimmed !== folder.name) change.name = trimmed;
      if (showVisibility && visibility !== folder.visibility) change.visibility = visibility as Choosable;
      done = await actions.editFolder(folder, change);
    } else {
      done = await actions.createFolder(trimmed, visibility as Choosable);
    }
    setBusy(false);
    if (done) close();
  };

  return (
    <Sheet title={folder ? "Rename Folder" : "New Folder"} submitLabel={folder ? "Save" : "Create"} cancel={close} submit={() => void save()} busy={busy} canSubmit={name.trim() !== ""}>
      <FormGrid>
        <FormField label="Name" wide>
          <TextInput value={name} placeholder={researchTexts.folderNamePlaceholder} change={(v) => setName(clip(v, 120))} />
        </FormField>
        {showVisibility && (
          <FormField label="Visible to" hint={researchTexts.visibilityHint}>
            <SelectInput value={visibility} options={visibilityOptions(folder?.visibility)} change={(v) => setVisibility(v as FolderVisibility)} />
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}

export function DeleteFolderConfirm({ ctx, folder, close, deleted }: { ctx: ViewContext; folder: AuthorityFolder; close: () => void; deleted: () => void }) {
  const actions = useResearchActions(ctx.matterId);
  return (
    <ConfirmSheet
      title={`Delete “${cut(folder.name, 48)}”?`}
      confirmLabel="Delete Folder"
      cancel={close}
      confirm={() => {
        close();
        void actions.deleteFolder(folder).then((ok) => ok && deleted());
      }}
    >
      <p>{`${plural(folder.itemCount, "saved item", "saved items")} · can’t be undone`}</p>
    </ConfirmSheet>
  );
}

export function NoteSheet({ ctx, folder, close }: { ctx: ViewContext; folder: Pick<AuthorityFolder, "id" | "name">; close: () => void }) {
  const actions = useResearchActions(ctx.matterId);
  const [note, setNote] = useState("");
  const [busy, setBusy] = useState(false);
  const save = async () => {
    setBusy(true);
    const done = await actions.addNote(folder, clip(note.trim(), 5000));
    setBusy(false);
    if (done) close();
  };
  return (
    <Sheet title="Add Note" submitLabel="Add" cancel={close} submit={() => void save()} busy={busy} canSubmit={note.trim() !== ""}>
      <FormGrid>
        <FormField label="Note" hint={researchTexts.noteHint} wide>
          <TextArea rows={4} value={note} change={setNote} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function PropositionSheet({ ctx, proposition, close }: { ctx: ViewContext; proposition: Proposition | null; close: () => void }) {
  const actions = useResearchActions(ctx.matterId);
  const [text, setText] = useState(proposition?.text ?? "");
  const [issue, setIssue] = useState(proposition?.issue ?? "");
  const [busy, setBusy] = useState(false);
  const cleanText = clip(text.trim(), 1000);
  const save = async () => {
    const cleanIssue = clip(issue.trim(), 120) || null;
    setBusy(true);
    const done = proposition ? await actions.editProposition(proposition, cleanText, cleanIssue) : await actions.createProposition(cleanText, cleanIssue);
    setBusy(false);
    if (done) close();
  };
  return (
    <Sheet title={proposition ? "Edit Proposition" : "Add Proposition"} submitLabel={proposition ? "Save" : "Add"} width={600} cancel={close} submit={() => void save()} busy={busy} canSubmit={[...cleanText].length >= 10}>
      <FormGrid>
        <FormField label="Proposition" hint={researchTexts.propositionHint} wide>
          <TextArea rows={3} value={text} change={setText} />
        </FormField>
        <FormField label="Issue" wide>
          <TextInput value={issue} placeholder={researchTexts.issuePlaceholder} change={setIssue} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

export function RemovePropositionConfirm({ ctx, proposition, close }: { ctx: ViewContext; proposition: Proposition; close: () => void }) {
  const actions = useResearchActions(ctx.matterId);
  return (
    <ConfirmSheet
      title="Remove Proposition?"
      confirmLabel="Remove"
      cancel={close}
      confirm={() => {
        close();
        void actions.deleteProposition(proposition);
      }}
    >
      <p>{proposition.text}</p>
      <p className="muted">{`${plural(proposition.links.length, "linked authority", "linked authorities")} · can’t be undone`}</p>
    </ConfirmSheet>
  );
}

interface LinkSheetProps {
  ctx: ViewContext;
  /** Opened from a proposition: the link goes to it. */
  fixedProposition?: Proposition;
  /** Opened from an authority: the link is of it. */
  fixedAuthority?: { id: string; title: string; sample?: boolean };
  /** Editing an existing link of the fixed proposition. */
  editing?: PropositionLink;
  close: () => void;
}

const sampleSuffix = (sample?: boolean) => (sample ? " · Sample citation" : "");

export function LinkSheet({ ctx, fixedProposition, fixedAuthority, editing, close }: LinkSheetProps) {
  const actions = useResearchActions(ctx.matterId);
  const propositions = useQuery(researchQueries.propositions(ctx.matterId)).data?.items ?? [];
  const [propositionId, setPropositionId] = useState<string | null>(null);
  const [find, setFind] = useState("");
  const [authorityId, setAuthorityId] = useState<string | null>(null);
  const [relation, setRelation] = useState<AuthorityRelation>(editing?.relation ?? "SUPPORTS");
  const [pinCite, setPinCite] = useState(editing?.pinCite ?? "");
  const [busy, setBusy] = useState(false);
  const choosing = !editing && !fixedAuthority;
  const search = useQuery({ ...researchQueries.search(ctx.matterId, find), enabled: choosing && find.trim() !== "" });
  const list = useQuery({ ...researchQueries.list(ctx.matterId), enabled: choosing });
  const candidates = (find.trim() ? (search.data?.items ?? []) : (list.data?.items ?? [])).slice(0, 50);

  const proposition = fixedProposition ?? propositions.find((p) => p.id === (propositionId ?? propositions[0]?.id));
  const authority = fixedAuthority ?? candidates.find((a) => a.id === (authorityId ?? candidates[0]?.id));
  const ready = editing ? true : proposition !== undefined && authority !== undefined;

  const save = async () => {
    const pin = clip(pinCite.trim(), 40) || null;
    setBusy(true);
    const done = editing
      ? await actions.editLink(fixedProposition!.id, editing, relation, pin)
      : await actions.link(proposition!.id, { id: authority!.id, title: authority!.title }, relation, pin);
    setBusy(false);
    if (done) close();
  };

  return (
    <Sheet title={editing ? "Edit Link" : "Link Authority"} submitLabel={editing ? "Save" : "Link"} width={600} cancel={close} submit={() => void save()} busy={busy} canSubmit={ready}>
      <FormGrid>
        <FormField label="Proposition" wide>
          {fixedProposition ? (
            <span>{fixedProposition.text}</span>
          ) : propositions.length === 0 ? (
            <span className="muted">{researchTexts.noPropositions}</span>
          ) : (
            <SelectInput value={proposition?.id ?? ""} change={setPropositionId} options={propositions.map((p) => ({ value: p.id, label: cut(p.text, 90) }))} />
          )}
        </FormField>
        <FormField label="Authority" wide>
          {editing ? (
            <i>{editing.title + sampleSuffix(editing.sample)}</i>
          ) : fixedAuthority ? (
            <i>{fixedAuthority.title}</i>
          ) : (
            <div className="authority-find">
              <TextInput value={find} placeholder={researchTexts.findAuthority} change={setFind} />
              {candidates.length === 0 ? (
                <span className="muted">{researchTexts.noMatches}</span>
              ) : (
                <SelectInput value={authority?.id ?? ""} change={setAuthorityId} options={candidates.map((a) => ({ value: a.id, label: a.title + sampleSuffix(a.sample) }))} />
              )}
            </div>
          )}
        </FormField>
        <FormField label="Relation">
          <SelectInput value={relation} change={(v) => setRelation(v as AuthorityRelation)} options={authorityRelations.map((r) => ({ value: r, label: relations[r].label }))} />
        </FormField>
        <FormField label="Pin cite">
          <TextInput value={pinCite} mono placeholder="117" change={setPinCite} />
        </FormField>
      </FormGrid>
    </Sheet>
  );
}

function QuestionSheet({ title, label, hint, initial, min, width, choices, ask, close }: {
  title: string;
  label: string;
  hint: string;
  initial: string;
  min: number;
  width?: number;
  choices?: { value: string; label: string }[];
  ask: (question: string, choice: string) => void;
  close: () => void;
}) {
  const [question, setQuestion] = useState(initial);
  const [choice, setChoice] = useState(choices?.[0]?.value ?? "");
  return (
    <Sheet title={title} submitLabel="Ask" width={width} cancel={close} submit={() => (ask(question.trim(), choice), close())} canSubmit={[...question.trim()].length >= min}>
      <FormGrid>
        <FormField label={label} hint={hint} wide>
          <TextArea rows={3} value={question} placeholder={initial ? undefined : researchTexts.questionPlaceholder} change={setQuestion} />
        </FormField>
        {choices && (
          <FormField label="Looking for">
            <SelectInput value={choice} change={setChoice} options={choices} />
          </FormField>
        )}
      </FormGrid>
    </Sheet>
  );
}

export function AskCaseSheet({ ctx, title, close }: { ctx: ViewContext; title: string; close: () => void }) {
  return (
    <QuestionSheet
      title={researchTexts.askAboutCase}
      label="Question"
      hint={researchTexts.askAboutCaseHint}
      initial={researchTexts.askAboutCaseQuestion}
      min={5}
      ask={(question) => ctx.askAi(`${question} (${title})`, { label: title })}
      close={close}
    />
  );
}

export function ResearchQuestionSheet({ ctx, close }: { ctx: ViewContext; close: () => void }) {
  return (
    <QuestionSheet
      title="Ask a Research Question"
      label="Question"
      hint={researchTexts.questionHint}
      initial=""
      min={8}
      width={600}
      choices={[
        { value: "support", label: "Support" },
        { value: "contrary", label: "Contrary authority" },
      ]}
      ask={(question, choice) => ctx.askAi(choice === "contrary" ? `Find authority against this: ${question}` : question, { label: "Authority research" })}
      close={close}
    />
  );
}
