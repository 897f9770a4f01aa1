import { z } from "zod";
import { linkRelations } from "./enums";

// The case graph the service computes: people, evidence, facts and counts,
// and the links between them.

export const graphNodeKinds = ["PERSON", "EVIDENCE", "FACT", "COUNT"] as const;
export type GraphNodeKind = (typeof graphNodeKinds)[number];

export const graphRefKinds = ["witness", "evidence", "fact", "count"] as const;
export type GraphRefKind = (typeof graphRefKinds)[number];

export const GraphNodeSchema = z.object({
  id: z.string(),
  kind: z.enum(graphNodeKinds),
  label: z.string(),
  sublabel: z.string().nullable(),
  ref: z.object({ kind: z.enum(graphRefKinds), id: z.string() }),
});
export type GraphNode = z.infer<typeof GraphNodeSchema>;

export const GraphEdgeSchema = z.object({
  from: z.string(),
  to: z.string(),
  relation: z.enum(linkRelations),
  label: z.string().nullable(),
});
export type GraphEdge = z.infer<typeof GraphEdgeSchema>;

export const CaseGraphSchema = z.object({ nodes: z.array(GraphNodeSchema), edges: z.array(GraphEdgeSchema) });
export type CaseGraph = z.infer<typeof CaseGraphSchema>;
