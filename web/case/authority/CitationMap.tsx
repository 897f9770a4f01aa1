import { useMemo } from "react";
import type { AuthorityMap } from "../../api/authority";
import type { ViewContext } from "../../shell/frame/viewContext";
import { layoutMap, mapConstants as c } from "./mapLayout";
import { researchTexts } from "./texts";

// The Citation map tab: the matter's authorities on a time axis, one lane per
// court, with arrows from citing to cited decisions.

export function CitationMap({ ctx, map, loading, filter, selected, onSelect }: {
  ctx: ViewContext;
  map: AuthorityMap | undefined;
  loading: boolean;
  filter: string;
  selected: string | null;
  onSelect: (id: string | null) => void;
}) {
  const layout = useMemo(() => layoutMap(map?.nodes ?? [], map?.edges ?? []), [map]);
  if (loading) return <div className="empty">{researchTexts.loading}</div>;
  if (layout.nodes.length === 0) return <div className="empty">{researchTexts.noCitations}</div>;
  const needle = filter.trim().toLowerCase();

  return (
    <div className="authority-map">
      <svg viewBox={`0 0 ${c.width} ${layout.height}`} role="img" aria-label="Citation map" onClick={() => onSelect(null)}>
        <defs>
          {(["plain", "on"] as const).map((kind) => (
            <marker key={kind} id={`arrow-${kind}`} viewBox="0 0 10 10" refX="9" refY="5" markerWidth="7" markerHeight="7" orient="auto-start-reverse">
              <path d="M 0 0 L 10 5 L 0 10 z" className={kind === "on" ? "map-arrow on" : "map-arrow"} />
            </marker>
          ))}
        </defs>
        {layout.lanes.map((court, lane) => (
          <g key={court}>
            {lane % 2 === 0 && <rect x={0} y={c.top + lane * c.laneHeight} width={c.width} height={c.laneHeight} className="map-lane" />}
            <text x={14} y={c.top + lane * c.laneHeight + c.laneHeight / 2 + 5} className="map-court">
              {court}
            </text>
          </g>
        ))}
        {layout.edges.map(({ edge, path }) => {
          const on = selected !== null && (edge.from === selected || edge.to === selected);
          return (
            <path
              key={`${edge.from}-${edge.to}`}
              d={path}
              className={on ? "map-edge on" : "map-edge"}
              opacity={selected !== null && !on ? 0.45 : 1}
              markerEnd={`url(#arrow-${on ? "on" : "plain"})`}
            />
          );
        })}
        {layout.nodes.map((p) => {
          const on = p.node.id === selected;
          const dim = needle !== "" && !p.node.title.toLowerCase().includes(needle);
          const cls = ["map-node", on ? "on" : "", p.big ? "big" : "", p.node.weight === "persuasive" ? "persuasive" : ""].filter(Boolean).join(" ");
          return (
            <g
              key={p.node.id}
              className={cls}
              opacity={dim ? 0.3 : 1}
              role="button"
              aria-label={p.node.title}
              onClick={(e) => {
                e.stopPropagation();
                onSelect(p.node.id);
              }}
              onDoubleClick={() => ctx.openItem("authority", p.node.id, p.node.title)}
            >
              {p.label !== p.node.title && <title>{p.node.title}</title>}
              <circle cx={p.x} cy={p.y} r={p.big ? c.bigRadius : c.radius} strokeWidth={on ? 3 : 1.6} />
              <text x={p.x} y={p.labelBelow ? p.y + c.labelBelow : p.y - c.labelAbove} textAnchor="middle" className="map-title">
                {p.label}
              </text>
              {p.year && (
                <text x={p.x} y={p.labelBelow ? p.y + c.yearBelow : p.y - c.yearAbove} textAnchor="middle" className="map-year">
                  {p.node.year}
                </text>
              )}
            </g>
          );
        })}
      </svg>
    </div>
  );
}
