import { Lock } from "lucide-react";
import type { DocumentMeta } from "../../composer/data/mapping";
import { documentStatusInfo } from "../../composer/model/status";
import { templateByKey } from "../../composer/templates/catalogue";
import type { Column } from "../../shell/kit/DataGrid";
import { Pill } from "../../shell/kit/bars";
import { formatDate } from "../../shell/kit/format";
import { composerTexts } from "./texts";

const texts = composerTexts.columns;
const wordFormat = new Intl.NumberFormat();

/** A document type's name: its template's label, else the key itself. */
export const templateLabel = (docType: string): string => templateByKey(docType)?.label ?? docType;

/** Who holds the lock as the list shows it: "You" for one's own. */
export const lockHolder = (meta: DocumentMeta): string | null => (meta.lock ? (meta.lock.mine ? composerTexts.you : meta.lock.name) : null);

/** Another user holds the document's lock. */
export const lockedByOther = (meta: DocumentMeta): boolean => meta.lock !== null && !meta.lock.mine;

export function composerColumns(formatLabel: (key: string) => string): Column<DocumentMeta>[] {
  return [
    { key: "title", label: texts.title, width: "minmax(180px,1fr)", render: (m) => m.title, sort: (m) => m.title.toLowerCase() },
    { key: "type", label: texts.type, width: "130px", className: "muted", render: (m) => templateLabel(m.docType), sort: (m) => templateLabel(m.docType) },
    {
      key: "status",
      label: texts.status,
      width: "132px",
      render: (m) => <Pill tone={documentStatusInfo[m.status].tone}>{documentStatusInfo[m.status].label}</Pill>,
      sort: (m) => m.status,
    },
    { key: "format", label: texts.format, width: "150px", className: "muted", render: (m) => formatLabel(m.formatKey), sort: (m) => formatLabel(m.formatKey) },
    { key: "updated", label: texts.updated, width: "100px", className: "figures", render: (m) => formatDate(m.updatedAt), sort: (m) => m.updatedAt },
    {
      key: "lock",
      label: texts.lock,
      width: "120px",
      render: (m) => {
        const holder = lockHolder(m);
        return holder ? (
          <span className="composer-lock-cell">
            <Lock className="i" aria-hidden />
            {holder}
          </span>
        ) : null;
      },
      sort: (m) => m.lock?.name ?? "",
    },
    { key: "words", label: texts.words, width: "64px", align: "right", className: "figures", render: (m) => wordFormat.format(m.words), sort: (m) => m.words },
  ];
}
