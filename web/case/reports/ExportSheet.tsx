import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { backendKind } from "../../shell/backendChoice";
import { pickFolder, saveNewFile } from "../../shell/commands";
import type { CaseSheetProps } from "../../shell/frame/frameParts";
import { Pill } from "../../shell/kit/bars";
import { formatBytes } from "../../shell/kit/format";
import { KeyValueList } from "../../shell/kit/inspector";
import { Sheet } from "../../shell/kit/Sheet";
import { matterQueries } from "../../shell/queries";
import { errorText, toast } from "../../shell/stores/toasts";
import { exportPartPath } from "./calls";
import { exportParts } from "./exporting";
import { exportBaseName } from "./fileNames";
import { reportsQueries } from "./queries";
import { exportTexts as t } from "./texts";

// "Export Case": the matter's uploaded originals in ZIP parts, saved one
// after another into a folder the user chooses.

export function ExportSheet({ ctx, close }: CaseSheetProps) {
  const allowed = ctx.can("evidence.download");
  const live = backendKind() === "live";
  const matter = useQuery(matterQueries.detail(ctx.matterId));
  const manifest = useQuery({ ...reportsQueries.exportManifest(ctx.matterId), enabled: allowed });
  const [folder, setFolder] = useState<string | null>(null);
  const [progress, setProgress] = useState<string | null>(null);
  const parts = manifest.data?.parts ?? [];

  const run = async () => {
    if (!folder || !manifest.data) return;
    const total = parts.length;
    try {
      const outcome = await exportParts(
        manifest.data,
        folder,
        exportBaseName(matter.data?.name, ctx.matterId),
        (n) => exportPartPath(ctx.matterId, n),
        saveNewFile,
        (n) => setProgress(t.progress(n, total)),
      );
      toast(t.exported(total));
      if (outcome.renamed > 0) toast(t.renamed(outcome.renamed));
      close();
    } catch (error) {
      toast(errorText(error, t.stopped), { tone: "error" });
    } finally {
      setProgress(null);
    }
  };

  let body;
  if (!allowed) body = <div className="empty">{t.noRole}</div>;
  else if (manifest.isError) body = <div className="empty">{errorText(manifest.error, t.cannotSize)}</div>;
  else if (!manifest.data) body = <div className="empty">{t.sizing}</div>;
  else {
    const m = manifest.data;
    body = (
      <>
        <KeyValueList
          rows={[
            [t.originals, `${m.documents} · ${formatBytes(m.bytes)}`],
            [t.parts, t.partsText(parts.length)],
            [t.index, t.indexText],
            [t.leftOut, m.firmDrive.count > 0 ? t.onDrive(m.firmDrive.count) : t.none],
            [t.reports, t.notIncluded],
          ]}
        />
        <table className="reports-parts">
          <tbody>
            {parts.map((p) => (
              <tr key={p.part}>
                <td>{t.partOf(p.part, parts.length)}</td>
                <td className="mono">{p.documents > 1 ? `${p.first} – ${p.last} · ${p.documents}` : `${p.first} · ${p.documents}`}</td>
                <td className="num">{formatBytes(p.bytes)}</td>
              </tr>
            ))}
          </tbody>
        </table>
        {live ? (
          <div className="reports-folder">
            <span className="grow mono">{folder ?? t.noFolder}</span>
            <button type="button" className="btn secondary" disabled={progress !== null} onClick={() => void pickFolder().then((f) => f && setFolder(f))}>
              {t.chooseFolder}
            </button>
          </div>
        ) : (
          <Pill>{t.liveOnly}</Pill>
        )}
      </>
    );
  }

  return (
    <Sheet
      title={t.title}
      submitLabel={progress ?? t.submit}
      cancel={close}
      submit={() => void run()}
      canSubmit={live && allowed && folder !== null && parts.length > 0 && progress === null}
      width={560}
    >
      {body}
    </Sheet>
  );
}
