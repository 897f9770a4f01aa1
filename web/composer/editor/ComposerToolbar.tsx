import type { Editor } from "@tiptap/core";
import { useEditorState } from "@tiptap/react";
import {
  AlignCenter,
  AlignJustify,
  AlignLeft,
  AlignRight,
  Bold,
  BookMarked,
  Columns3,
  FileText,
  Footprints,
  Indent,
  Italic,
  List,
  ListOrdered,
  type LucideIcon,
  MessageSquarePlus,
  Outdent,
  Pilcrow,
  Quote,
  Redo2,
  Rows3,
  Scissors,
  Search,
  SeparatorHorizontal,
  Table2,
  Trash2,
  Underline,
  Undo2,
} from "lucide-react";
import type { ReactNode } from "react";
import { type ParagraphStyle, paragraphStyles, styleAt } from "./styleOf";
import { isInTable } from "./table";
import { editorTexts } from "./texts";
import type { Alignment } from "./textAlign";

const texts = editorTexts.toolbar;

export interface ComposerToolbarProps {
  editor: Editor;
  /** The court format's font, shown read only. */
  format: { label: string; family: string; sizePt: number } | null;
  /** Whether the document may be edited (the lock is held). */
  editable: boolean;
  trackChanges: boolean;
  /** Why tracking does nothing while it is on, shown beside the switch. */
  trackingNote?: string | null;
  onTrackChanges?: (on: boolean) => void;
  onFind: () => void;
  onComment?: () => void;
  onInsertCitation?: () => void;
  onInsertExhibit?: () => void;
}

interface ToolButtonProps {
  icon: LucideIcon;
  label: string;
  onPress: () => void;
  disabled?: boolean;
  on?: boolean;
  children?: ReactNode;
}

/** A button that keeps the editor's selection: the press never takes the focus. */
function ToolButton({ icon: Icon, label, onPress, disabled, on, children }: ToolButtonProps) {
  return (
    <button
      type="button"
      className={on ? "icon-btn on" : "icon-btn"}
      title={label}
      aria-label={label}
      aria-pressed={on}
      disabled={disabled}
      onMouseDown={(event) => event.preventDefault()}
      onClick={onPress}
    >
      <Icon className="i" aria-hidden />
      {children}
    </button>
  );
}

function applyStyle(editor: Editor, style: ParagraphStyle) {
  const chain = editor.chain().focus();
  if (style !== "quote" && editor.isActive("blockquote")) chain.lift("blockquote");
  if (style === "body" || style === "numbered") chain.setParagraph().updateAttributes("paragraph", { numbered: style === "numbered" });
  else if (style === "quote") chain.setParagraph().setBlockquote();
  else chain.setHeading({ level: Number(style.slice(1)) as 1 | 2 | 3 });
  chain.run();
}

const alignmentButtons: readonly { value: Alignment; icon: LucideIcon; label: string }[] = [
  { value: "left", icon: AlignLeft, label: texts.alignLeft },
  { value: "center", icon: AlignCenter, label: texts.center },
  { value: "right", icon: AlignRight, label: texts.alignRight },
  { value: "justify", icon: AlignJustify, label: texts.justify },
];

export function ComposerToolbar(props: ComposerToolbarProps) {
  const { editor, format, editable } = props;
  const state = useEditorState({
    editor,
    selector: ({ editor: current }) => ({
      style: styleAt(current.state),
      bold: current.isActive("bold"),
      italic: current.isActive("italic"),
      underline: current.isActive("underline"),
      bullet: current.isActive("bulletList"),
      ordered: current.isActive("orderedList"),
      quote: current.isActive("blockquote"),
      align: (current.state.selection.$from.parent.attrs.textAlign as Alignment | null) ?? "left",
      inTable: isInTable(current.state),
      canUndo: current.can().undo(),
      canRedo: current.can().redo(),
    }),
  });
  const off = !editable;
  const run = (command: (chain: ReturnType<Editor["chain"]>) => ReturnType<Editor["chain"]>) => () => command(editor.chain().focus()).run();
  return (
    <div className="composer-toolbar" role="toolbar" aria-label={texts.label}>
      <ToolButton icon={Undo2} label={texts.undo} disabled={off || !state.canUndo} onPress={run((c) => c.undo())} />
      <ToolButton icon={Redo2} label={texts.redo} disabled={off || !state.canRedo} onPress={run((c) => c.redo())} />
      <span className="sep" />
      <select
        className="input composer-style"
        aria-label={texts.style}
        value={state.style}
        disabled={off}
        onChange={(event) => applyStyle(editor, event.target.value as ParagraphStyle)}
      >
        {paragraphStyles.map((style) => (
          <option key={style} value={style}>
            {texts.styles[style]}
          </option>
        ))}
      </select>
      {format && (
        <span className="composer-font" title={texts.fontTip(format.label)}>
          {format.family} · {format.sizePt}
        </span>
      )}
      <span className="sep" />
      <ToolButton icon={Bold} label={texts.bold} on={state.bold} disabled={off} onPress={run((c) => c.toggleBold())} />
      <ToolButton icon={Italic} label={texts.italic} on={state.italic} disabled={off} onPress={run((c) => c.toggleItalic())} />
      <ToolButton icon={Underline} label={texts.underline} on={state.underline} disabled={off} onPress={run((c) => c.toggleUnderline())} />
      <span className="sep" />
      {alignmentButtons.map(({ value, icon, label }) => (
        <ToolButton key={value} icon={icon} label={label} on={state.align === value} disabled={off} onPress={run((c) => c.setTextAlign(value))} />
      ))}
      <span className="sep" />
      <ToolButton icon={Pilcrow} label={texts.numbered} on={state.style === "numbered"} disabled={off} onPress={run((c) => c.toggleNumbered())} />
      <ToolButton icon={List} label={texts.bulletList} on={state.bullet} disabled={off} onPress={run((c) => c.toggleBulletList())} />
      <ToolButton icon={ListOrdered} label={texts.orderedList} on={state.ordered} disabled={off} onPress={run((c) => c.toggleOrderedList())} />
      <ToolButton icon={Outdent} label={texts.outdent} disabled={off} onPress={run((c) => c.indentParagraph(-1))} />
      <ToolButton icon={Indent} label={texts.indent} disabled={off} onPress={run((c) => c.indentParagraph(1))} />
      <ToolButton icon={Quote} label={texts.blockquote} on={state.quote} disabled={off} onPress={() => applyStyle(editor, state.quote ? "body" : "quote")} />
      <span className="sep" />
      {editable && props.onInsertCitation && <ToolButton icon={BookMarked} label={texts.citation} onPress={props.onInsertCitation} />}
      {editable && props.onInsertExhibit && <ToolButton icon={FileText} label={texts.exhibit} onPress={props.onInsertExhibit} />}
      <ToolButton icon={Footprints} label={texts.footnote} disabled={off} onPress={run((c) => c.insertFootnote())} />
      <ToolButton icon={Table2} label={texts.table} disabled={off} onPress={run((c) => c.insertTable(3, 3))} />
      <ToolButton icon={SeparatorHorizontal} label={texts.pageBreak} disabled={off} onPress={run((c) => c.insertPageBreak())} />
      {props.onComment && <ToolButton icon={MessageSquarePlus} label={texts.comment} disabled={off} onPress={props.onComment} />}
      <span className="sep" />
      {editable && props.onTrackChanges && (
        <button
          type="button"
          className="btn secondary composer-track"
          aria-pressed={props.trackChanges}
          onMouseDown={(event) => event.preventDefault()}
          onClick={() => props.onTrackChanges?.(!props.trackChanges)}
        >
          {props.trackChanges ? texts.stopTracking : texts.track}
        </button>
      )}
      {props.trackChanges && props.trackingNote && (
        <span className="composer-track-note" role="status">
          {props.trackingNote}
        </span>
      )}
      <ToolButton icon={Search} label={texts.find} onPress={props.onFind} />
      {state.inTable && editable && (
        <>
          <span className="sep" />
          <ToolButton icon={Rows3} label={texts.addRow} onPress={run((c) => c.addRowAfter())} />
          <ToolButton icon={Columns3} label={texts.addColumn} onPress={run((c) => c.addColumnAfter())} />
          <ToolButton icon={Scissors} label={texts.deleteRow} onPress={run((c) => c.deleteRow())} />
          <ToolButton icon={Trash2} label={texts.deleteTable} onPress={run((c) => c.deleteTable())} />
        </>
      )}
    </div>
  );
}
