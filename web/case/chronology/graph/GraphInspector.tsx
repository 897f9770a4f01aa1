import { Hash, FileText, Scale, User, type LucideIcon } from "lucide-react";
import type { GraphNodeKind } from "../../../api/chronology-graph";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow } from "../../../shell/kit/inspector";
import { cut } from "../shared/forms";
import type { GraphNodeView } from "../shared/records";
import { graphKindNames, graphTexts } from "../shared/texts";
import type { NodeLink, NodeLinks } from "./graphLayout";

// The inspector of the selected node: its links grouped by how they bear on it.

export const kindIcons: Readonly<Record<GraphNodeKind, LucideIcon>> = { PERSON: User, EVIDENCE: FileText, FACT: Hash, COUNT: Scale };

function LinkList({ title, links, pick }: { title: string; links: readonly NodeLink[]; pick: (id: string) => void }) {
  if (links.length === 0) return null;
  return (
    <InspectorSection title={title} count={links.length}>
      {links.map(({ edge, other }, i) => (
        <LinkRow key={`${other.id}-${i}`} icon={kindIcons[other.kind]} label={other.label} detail={edge.label ?? (other.sublabel ? cut(other.sublabel, 28) : undefined)} click={() => pick(other.id)} />
      ))}
    </InspectorSection>
  );
}

export function GraphInspector({ node, links, open, pick }: { node: GraphNodeView; links: NodeLinks; open: () => void; pick: (id: string) => void }) {
  return (
    <Inspector>
      <InspectorHead icon={kindIcons[node.kind]} title={node.label} sub={node.sublabel ?? graphKindNames[node.kind]} />
      <KeyValueList
        rows={[
          [graphTexts.kind, graphKindNames[node.kind]],
          [graphTexts.links, String(links.total)],
          [graphTexts.cutsAgainst, links.against.length > 0 ? String(links.against.length) : null],
        ]}
      />
      <div className="chronology-actions">
        <button type="button" className="btn" onClick={open}>
          {graphTexts.open}
        </button>
      </div>
      <LinkList title={graphTexts.supports} links={links.supports} pick={pick} />
      <LinkList title={graphTexts.context} links={links.context} pick={pick} />
      <LinkList title={graphTexts.cutsAgainst} links={links.against} pick={pick} />
    </Inspector>
  );
}
