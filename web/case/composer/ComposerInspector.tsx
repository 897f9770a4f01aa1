import { useQuery } from "@tanstack/react-query";
import { FileText, Trash2 } from "lucide-react";
import type { DocumentMeta } from "../../composer/data/mapping";
import { composerQueries } from "../../composer/data/queries";
import { documentStatusInfo, userStatuses } from "../../composer/model/status";
import type { DocumentStatus } from "../../composer/model/status";
import { Pill } from "../../shell/kit/bars";
import { SelectInput } from "../../shell/kit/fields";
import { formatDate, formatDateTime } from "../../shell/kit/format";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, type KeyValueRow } from "../../shell/kit/inspector";
import { lockHolder, lockedByOther, templateLabel } from "./columns";
import { userStatusOptions } from "./StatusDialog";
import { composerTexts } from "./texts";

const texts = composerTexts.inspector;
const wordFormat = new Intl.NumberFormat();
const shownVersions = 12;

interface Props {
  meta: DocumentMeta;
  matterId: string;
  canEdit: boolean;
  formatLabel: string;
  onOpen: () => void;
  onDuplicate: () => void;
  onDelete: () => void;
  onStatus: (status: DocumentStatus) => void;
}

export function ComposerInspector({ meta, matterId, canEdit, formatLabel, onOpen, onDuplicate, onDelete, onStatus }: Props) {
  const versions = useQuery(composerQueries.versions(matterId, meta.id));
  const newest = [...(versions.data ?? [])].sort((a, b) => b.createdAt.localeCompare(a.createdAt)).slice(0, shownVersions);
  const info = documentStatusInfo[meta.status];
  const status =
    canEdit && userStatuses.includes(meta.status) ? (
      <SelectInput value={meta.status} change={(next) => next !== meta.status && onStatus(next)} options={userStatusOptions} label={texts.status} />
    ) : (
      <Pill tone={info.tone}>{info.label}</Pill>
    );
  const location =
    meta.location === "FIRM_DRIVE" ? (
      <span>
        {texts.firmDrive}
        <code title={meta.path ?? undefined}>{meta.path}</code>
      </span>
    ) : (
      texts.service
    );
  const rows: KeyValueRow[] = [
    [texts.status, status],
    [texts.format, formatLabel],
    [texts.location, location],
    [texts.words, wordFormat.format(meta.words)],
    [texts.updated, `${formatDateTime(meta.updatedAt)}${meta.updatedBy ? ` · ${meta.updatedBy}` : ""}`],
    [texts.lockedBy, lockHolder(meta)],
  ];
  const onDrive = meta.location === "FIRM_DRIVE";
  return (
    <Inspector>
      <InspectorHead icon={FileText} title={meta.title} sub={templateLabel(meta.docType)} />
      <KeyValueList rows={rows} />
      <div className="composer-inspector-actions">
        <button type="button" className="btn" onClick={onOpen}>
          {texts.open}
        </button>
        {canEdit && !onDrive && (
          <button type="button" className="btn secondary" onClick={onDuplicate}>
            {texts.duplicate}
          </button>
        )}
        {canEdit && (
          <button type="button" className="icon-btn" aria-label={texts.delete} title={texts.delete} disabled={lockedByOther(meta)} onClick={onDelete}>
            <Trash2 className="i" />
          </button>
        )}
      </div>
      <InspectorSection title={texts.versions} count={versions.data?.length ?? 0}>
        {versions.isSuccess && newest.length === 0 && <p className="muted composer-inspector-none">{texts.none}</p>}
        <ul className="composer-inspector-versions">
          {newest.map((version) => (
            <li key={version.id}>
              <span className="grow">{version.label || texts.autosave}</span>
              <span className="muted figures">{formatDate(version.createdAt)}</span>
            </li>
          ))}
        </ul>
      </InspectorSection>
    </Inspector>
  );
}
