import { FileText, GitCompare, Link2Off, User } from "lucide-react";
import type { ViewContext } from "../../../shell/frame/viewContext";
import { LinkRow, rowButton } from "../../../shell/kit/inspector";
import type { FactEvidenceLinkView, FactWitnessRef } from "../data/model";
import { basisLabels, relationLabels } from "../data/vocabulary";
import { factTexts } from "../texts";

// A fact's links as inspector rows, each with its unlink button when editing is allowed.

export function UnlinkButton({ label, run }: { label: string; run: () => void }) {
  return (
    <button type="button" className="icon-btn" aria-label={label} title={label} onClick={run}>
      <Link2Off className="i" />
    </button>
  );
}

/** The code in monospace and the title, the relation as detail; a click opens the evidence item. */
export function EvidenceLinkRow({ ctx, link, unlink }: { ctx: Pick<ViewContext, "openItem">; link: FactEvidenceLinkView; unlink?: () => void }) {
  const open = () => ctx.openItem("evidence", link.evidenceId || link.code.toLowerCase(), link.code);
  return (
    <div className="claims-link">
      <div className="link-row" {...rowButton(open)}>
        <FileText className="i" aria-hidden />
        <span className="label" title={`${link.code} ${link.title}`}>
          <span className="mono">{link.code}</span> {link.title}
        </span>
        <span className="detail">{relationLabels[link.relation]}</span>
      </div>
      {unlink && link.id && <UnlinkButton label={`Unlink ${link.code}`} run={unlink} />}
    </div>
  );
}

export const witnessDetail = (w: FactWitnessRef): string => (w.relation === "CONTRADICTS" ? factTexts.contradicts : basisLabels[w.basis]);

export function WitnessLinkRow({ ctx, witness, unlink }: { ctx: Pick<ViewContext, "openItem">; witness: FactWitnessRef; unlink?: () => void }) {
  return (
    <div className="claims-link">
      <LinkRow icon={User} label={witness.name} detail={witnessDetail(witness)} click={() => ctx.openItem("witness", witness.id, witness.name)} />
      {unlink && witness.linkId && <UnlinkButton label={`Unlink ${witness.name}`} run={unlink} />}
    </div>
  );
}

export function ContradictionLinkRow({ ctx, contradiction }: { ctx: Pick<ViewContext, "openItem">; contradiction: { id: string; code: string } }) {
  return <LinkRow icon={GitCompare} label={contradiction.code} click={() => ctx.openItem("contradiction", contradiction.id, contradiction.code)} />;
}
