import { describe, expect, test, vi } from "vitest";
import type { ContradictionView } from "../data/model";
import { contradictionMenu } from "./ContradictionsSection";
import { contradictionWindowTitle, copyStatements } from "./contradictionDisplay";
import { canDecide, initialDecision } from "./DecideSheet";

const c = (code: string, status: ContradictionView["status"], people: ContradictionView["people"] = []): ContradictionView => ({
  id: code.toLowerCase(),
  code,
  statementA: `A of ${code}`,
  statementB: `B of ${code}`,
  severity: "LOW",
  status,
  people,
  createdAt: "2024-09-01T00:00:00Z",
});

describe("contradictions", () => {
  test("copying two gives seven lines: three, an empty line, three", () => {
    const text = copyStatements([c("C-1", "OPEN"), c("C-2", "OPEN")]);
    expect(text.split("\n")).toEqual(["C-1", "A: A of C-1", "B: B of C-1", "", "C-2", "A: A of C-2", "B: B of C-2"]);
  });

  test("deciding as confirmed needs a note; reopening needs none", () => {
    expect(canDecide("CONFIRMED", "  ")).toBe(false);
    expect(canDecide("CONFIRMED", "Checked the log.")).toBe(true);
    expect(canDecide("OPEN", "")).toBe(true);
  });

  test("the sheet starts at the preselection, else explained for an open contradiction, else its own status", () => {
    expect(initialDecision("OPEN", "DISMISSED")).toBe("DISMISSED");
    expect(initialDecision("OPEN", null)).toBe("EXPLAINED");
    expect(initialDecision("CONFIRMED", null)).toBe("CONFIRMED");
  });

  test("window titles name the first person, or the word Contradiction", () => {
    expect(contradictionWindowTitle(c("C-1", "OPEN", [{ id: "w", name: "Renata Okafor" }, { id: "x", name: "Simone" }]))).toBe("C-1 · Renata Okafor");
    expect(contradictionWindowTitle(c("C-5", "OPEN"))).toBe("C-5 · Contradiction");
  });

  test("the menu: decisions off for the current status, reopen when not open", () => {
    const reopen = vi.fn();
    const decide = vi.fn();
    const entries = contradictionMenu([c("C-2", "CONFIRMED")], true, decide, reopen);
    expect(entries.map((e) => (e === "sep" ? "sep" : `${e.label}${e.disabled ? " (off)" : ""}`))).toEqual([
      "Mark Explained…",
      "Mark Confirmed… (off)",
      "Dismiss…",
      "Reopen",
      "sep",
      "Copy Statements",
    ]);
    (entries[3] as { onSelect: () => void }).onSelect();
    expect(reopen).toHaveBeenCalledWith(expect.objectContaining({ id: "c-2" }));
    expect(contradictionMenu([c("C-1", "OPEN"), c("C-2", "OPEN")], true, decide, reopen).map((e) => (e === "sep" ? "sep" : e.label))).toEqual(["Copy Statements"]);
  });
});
