// The sub-tabs of a count's view; its overview's figures open them too.

export type CountTab = "overview" | "elements" | "allegations" | "evidence" | "witnesses" | "damages" | "gaps" | "timeline" | "notes";
