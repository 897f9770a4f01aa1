import { describe, expect, test } from "vitest";
import type { DocumentMeta } from "../../composer/data/mapping";
import { composerMenu } from "./menu";

const meta = (over: Partial<DocumentMeta> = {}): DocumentMeta => ({
  id: "doc-1",
  title: "Motion",
  docType: "motion",
  status: "DRAFT",
  formatKey: "co-trial",
  updatedAt: "2024-07-02T15:10:00Z",
  updatedBy: null,
  lock: null,
  currentVersionId: "1",
  words: 10,
  location: "HALVANTO",
  path: null,
  ...over,
});
const lock = (mine: boolean) => ({ userId: mine ? "u-me" : "u-nand", name: mine ? "Dana Whitlock" : "Priya Nand", until: "2030-01-01T00:00:00Z", mine });

const shown = (rows: DocumentMeta[], canEdit = true) =>
  composerMenu(rows, { canEdit, openTab: () => {}, duplicate: () => {}, changeStatus: () => {}, remove: () => {} }).map((entry) =>
    entry === "sep" ? "—" : `${entry.label}${entry.disabled ? " (off)" : ""}`,
  );

describe("the document row's menu", () => {
  test.each([
    ["a draft kept on the service", [meta()], true, ["Open in Tab", "—", "Duplicate", "Change Status…", "—", "Delete…"]],
    ["another user holds the lock: no delete", [meta({ lock: lock(false) })], true, ["Open in Tab", "—", "Duplicate", "Change Status…", "—", "Delete… (off)"]],
    ["one's own lock does not stop a delete", [meta({ lock: lock(true) })], true, ["Open in Tab", "—", "Duplicate", "Change Status…", "—", "Delete…"]],
    ["ready for filing: the status is set by filing", [meta({ status: "READY_FOR_FILING" })], true, ["Open in Tab", "—", "Duplicate", "Change Status… (off)", "—", "Delete…"]],
    ["kept on the firm drive: no duplicate", [meta({ location: "FIRM_DRIVE", path: "Composer/doc-1.json" })], true, ["Open in Tab", "—", "Change Status…", "—", "Delete…"]],
    ["without the right to edit", [meta()], false, ["Open in Tab"]],
    ["two rows", [meta(), meta({ id: "doc-2" })], true, []],
  ])("%s", (_, rows, canEdit, entries) => {
    expect(shown(rows, canEdit)).toEqual(entries);
  });
});
