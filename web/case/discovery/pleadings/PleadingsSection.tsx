import { useQuery } from "@tanstack/react-query";
import { Gavel } from "lucide-react";
import { useId, useMemo, useState } from "react";
import type { ResponseKind } from "../../../api/enums";
import type { ListViewProps, ViewContext } from "../../../shell/frame/viewContext";
import { SubTabs } from "../../../shell/kit/bars";
import type { Column } from "../../../shell/kit/DataGrid";
import { DataGrid } from "../../../shell/kit/DataGrid";
import { SelectInput } from "../../../shell/kit/fields";
import { formatDate, matchesFilter, missing } from "../../../shell/kit/format";
import { Inspector, InspectorHead, InspectorSection, KeyValueList, LinkRow, Prose } from "../../../shell/kit/inspector";
import { useSelectionKeptToRows } from "../../../shell/kit/keptSelection";
import { ListFrame, openers } from "../../claims/pieces/ListFrame";
import { LabelPill } from "../../claims/pieces/pills";
import { allowed } from "../../claims/pieces/permissions";
import { discoveryQueries } from "../queries";
import { useDiscoveryOperations } from "../useOperations";
import { answersKey, countNumbers, factNumbers, shownNumber } from "./format";
import type { MatrixRow, PleadingDetailView, PleadingRow, ResponseRow } from "./model";
import { pleadingTexts as t } from "./texts";
import { pleadingKindLabels, recordableKinds, responseKinds, responseRank } from "./vocabulary";

// The pleadings section: the pleadings, the response matrix of the
// complaint against its answer, and every recorded response.

type Tab = "pleadings" | "matrix" | "responses";

const pleadingColumns: readonly Column<PleadingRow>[] = [
  { key: "title", label: "Pleading", width: "minmax(220px,1fr)", render: (p) => p.title, sort: (p) => p.title },
  { key: "kind", label: "Kind", width: "140px", className: "muted", render: (p) => pleadingKindLabels[p.kind], sort: (p) => pleadingKindLabels[p.kind] },
  { key: "filedBy", label: "Filed by", width: "200px", render: (p) => p.filedBy ?? missing, sort: (p) => p.filedBy },
  { key: "filed", label: "Filed", width: "108px", render: (p) => formatDate(p.filedAt), sort: (p) => p.filedAt },
  { key: "paragraphs", label: "Paragraphs", width: "96px", align: "right", render: (p) => p.paragraphs, sort: (p) => p.paragraphs },
  { key: "respondsTo", label: "Responds to", width: "180px", render: (p) => p.respondsTo?.label ?? missing, sort: (p) => p.respondsTo?.label ?? null },
];

const responsePill = (kind: ResponseKind | null) => (kind ? <LabelPill of={responseKinds[kind]} /> : missing);

const matrixColumns: readonly Column<MatrixRow>[] = [
  { key: "number", label: "¶", width: "52px", align: "right", render: (r) => r.number, sort: (r) => Number(r.number) },
  { key: "text", label: "Allegation", width: "minmax(260px,1fr)", render: (r) => <span title={r.text}>{r.text}</span> },
  { key: "counts", label: "Count", width: "92px", render: (r) => countNumbers(r.counts), sort: (r) => (r.counts[0] ? Number(r.counts[0].id) : null) },
  { key: "answer", label: "Answer", width: "170px", render: (r) => responsePill(r.response), sort: (r) => responseRank(r.response) },
  { key: "facts", label: "Facts", width: "120px", render: (r) => factNumbers(r.facts), sort: (r) => r.facts.length },
  {
    key: "witnesses",
    label: "Witnesses",
    width: "84px",
    render: (r) => (r.witnesses.length ? r.witnesses.length : <span className="discovery-none">{t.none}</span>),
    sort: (r) => r.witnesses.length,
  },
];

const responseColumns: readonly Column<ResponseRow>[] = [
  { key: "pleading", label: "Pleading", width: "170px", render: (r) => r.pleading.label, sort: (r) => r.pleading.label },
  { key: "answers", label: "Answers", width: "150px", render: (r) => `${r.answers.pleading.label} ¶ ${shownNumber(r.answers.number)}`, sort: (r) => answersKey(r.answers.pleading.label, r.answers.number) },
  { key: "kind", label: "Response", width: "170px", render: (r) => responsePill(r.kind), sort: (r) => responseRank(r.kind) },
  { key: "allegation", label: "Allegation", width: "minmax(260px,1fr)", render: (r) => r.allegation },
];

/** The response filter's options: all, then each kind present with its count over the whole list. */
function kindOptions(kinds: readonly (ResponseKind | null)[]) {
  const present = (Object.keys(responseKinds) as ResponseKind[]).filter((k) => kinds.includes(k));
  return [{ value: "" as const, label: t.allResponses }, ...present.map((k) => ({ value: k, label: t.responseOption(responseKinds[k].label, kinds.filter((x) => x === k).length) }))];
}

export function PleadingsSection({ ctx }: ListViewProps) {
  const pleadings = useQuery(discoveryQueries.pleadings(ctx.matterId));
  const matrix = useQuery(discoveryQueries.matrix(ctx.matterId));
  const responses = useQuery(discoveryQueries.responses(ctx.matterId));
  const complaintId = matrix.data?.complaint?.id ?? null;
  const complaint = useQuery(discoveryQueries.pleading(ctx.matterId, complaintId));
  const operations = useDiscoveryOperations(ctx.matterId);
  const [tab, setTab] = useState<Tab>("pleadings");
  const [filter, setFilter] = useState("");
  const [kind, setKind] = useState<ResponseKind | "">("");
  const [selection, setSelection] = useState<string[]>([]);
  const canRecord = allowed(ctx, "count.edit");
  const answer = matrix.data?.answer ?? null;
  const complaintDetail = complaint.data?.id === complaintId ? complaint.data : undefined;

  const pleadingRows = useMemo(() => (pleadings.data?.items ?? []).filter((p) => matchesFilter(filter, p.title, p.filedBy, pleadingKindLabels[p.kind])), [pleadings.data, filter]);
  const matrixAll = useMemo(() => matrix.data?.items ?? [], [matrix.data]);
  const matrixRows = useMemo(
    () =>
      matrixAll.filter(
        (r) => (kind === "" || r.response === kind) && matchesFilter(filter, `¶${r.number}`, r.number, r.text, r.heading, ...r.facts.map((f) => f.label), ...r.counts.map((c) => c.label)),
      ),
    [matrixAll, filter, kind],
  );
  const responseAll = useMemo(() => responses.data?.items ?? [], [responses.data]);
  const responseRows = useMemo(
    () => responseAll.filter((r) => (kind === "" || r.kind === kind) && matchesFilter(filter, r.text, r.allegation, r.pleading.label, r.number)),
    [responseAll, filter, kind],
  );

  // a row the filters leave out once the rows reload (a response recorded that the response filter does not show) leaves the selection
  useSelectionKeptToRows(tab === "pleadings" ? pleadings.data && pleadingRows : tab === "matrix" ? matrix.data && matrixRows : responses.data && responseRows, setSelection);

  const change = (next: string) => {
    setTab(next as Tab);
    setSelection([]);
    setKind("");
  };

  /** Records a kind on the complaint paragraphs of the chosen rows. */
  const record = (rows: readonly MatrixRow[], chosen: ResponseKind) => {
    if (!answer || !complaintDetail) return;
    const targets = rows.flatMap((r) => {
      const paragraph = complaintDetail.paragraphList.find((p) => p.id === r.id);
      return paragraph ? [{ pleadingId: complaintDetail.id, paragraph }] : [];
    });
    void operations.pleadings.setResponse(targets, answer.id, chosen);
  };
  const matrixMenu = (picked: MatrixRow[]) =>
    canRecord && answer && complaintDetail ? recordableKinds.map((k) => ({ label: t.record(responseKinds[k].label, picked.length), onSelect: () => record(picked, k) })) : [];

  const single = selection.length === 1 ? selection[0]! : null;
  const statusText = tab === "pleadings" ? t.counts.pleadings(pleadingRows.length) : tab === "matrix" ? t.counts.allegations(matrixRows.length) : t.counts.responses(responseRows.length);
  const empty = (none: string) => (filter.trim() || kind ? t.noMatches : none);
  const openComplaint = () => complaintId && ctx.openItem("pleading", complaintId, matrix.data?.complaint?.label ?? "");

  const grids = {
    pleadings: (
      <DataGrid
        rows={pleadingRows}
        getId={(p) => p.id}
        selection={selection}
        onSelection={setSelection}
        columns={pleadingColumns}
        defaultSort={{ key: "filed", dir: "asc" }}
        label={t.pleadings}
        minWidth={880}
        loading={pleadings.isPending}
        empty={empty(t.noPleadings)}
        {...openers(ctx, "pleading", (p: PleadingRow) => p.id, (p) => p.title)}
      />
    ),
    matrix: (
      <DataGrid
        rows={matrixRows}
        getId={(r) => r.id}
        selection={selection}
        onSelection={setSelection}
        columns={matrixColumns}
        defaultSort={{ key: "number", dir: "asc" }}
        label={t.matrix}
        minWidth={900}
        loading={matrix.isPending}
        empty={empty(t.noAllegations)}
        onOpen={openComplaint}
        menu={matrixMenu}
      />
    ),
    responses: (
      <DataGrid
        rows={responseRows}
        getId={(r) => r.id}
        selection={selection}
        onSelection={setSelection}
        columns={responseColumns}
        label={t.responses}
        minWidth={900}
        loading={responses.isPending}
        empty={empty(t.noResponses)}
        onOpen={(r) => ctx.openItem("pleading", r.pleading.id, r.pleading.label)}
      />
    ),
  };

  const inspector = !single
    ? null
    : tab === "pleadings"
      ? (() => {
          const p = pleadingRows.find((x) => x.id === single);
          return p ? <PleadingInspector pleading={p} /> : null;
        })()
      : tab === "matrix"
        ? (() => {
            const r = matrixAll.find((x) => x.id === single);
            return r ? <MatrixInspector ctx={ctx} row={r} answer={answer?.label ?? null} canEdit={canRecord && Boolean(answer && complaintDetail)} record={(k) => record([r], k)} /> : null;
          })()
        : (() => {
            const r = responseAll.find((x) => x.id === single);
            return r ? <ResponseInspector ctx={ctx} row={r} /> : null;
          })();

  return (
    <ListFrame
      ctx={ctx}
      title={t.pleadings}
      total={pleadings.data?.total ?? 0}
      extra={
        tab !== "pleadings" && (
          <span className="discovery-kind-filter">
            <SelectInput<ResponseKind | "">
              value={kind}
              change={setKind}
              options={kindOptions(tab === "matrix" ? matrixAll.map((r) => r.response) : responseAll.map((r) => r.kind))}
              label={t.responseFilter}
            />
          </span>
        )
      }
      filter={filter}
      onFilter={setFilter}
      totalText={statusText}
      selected={selection.length}
      grid={
        <div className="discovery-col">
          <SubTabs
            tabs={[
              { key: "pleadings", label: t.pleadings, count: pleadings.data?.total },
              { key: "matrix", label: t.matrix, count: matrixAll.length },
              { key: "responses", label: t.responses, count: responseAll.length },
            ]}
            active={tab}
            change={change}
          />
          {grids[tab]}
        </div>
      }
      inspector={inspector}
    />
  );
}

export function PleadingInspector({ pleading, allegations }: { pleading: PleadingRow | PleadingDetailView; allegations?: number }) {
  return (
    <Inspector>
      <InspectorHead icon={Gavel} title={pleading.title} sub={[pleading.court, pleading.docketNo].filter(Boolean).join(" · ") || undefined} />
      <KeyValueList
        rows={[
          ["Kind", pleadingKindLabels[pleading.kind]],
          ["Filed", pleading.filedAt ? formatDate(pleading.filedAt) : null],
          ["Filed by", pleading.filedBy],
          ["Paragraphs", String(pleading.paragraphs)],
          ["Allegations", allegations === undefined ? null : String(allegations)],
          ["Responds to", pleading.respondsTo?.label ?? null],
        ]}
      />
    </Inspector>
  );
}

function MatrixInspector({ ctx, row, answer, canEdit, record }: { ctx: ViewContext; row: MatrixRow; answer: string | null; canEdit: boolean; record: (kind: ResponseKind) => void }) {
  const responseId = useId();
  const options = [...(row.response ? [] : [{ value: "" as const, label: t.notRecorded }]), ...(Object.keys(responseKinds) as ResponseKind[]).map((k) => ({ value: k, label: responseKinds[k].label }))];
  const links = (refs: readonly { id: string; label: string }[], kind: string) =>
    refs.length ? refs.map((r) => <LinkRow key={r.id} icon={Gavel} label={r.label} click={() => ctx.openItem(kind, r.id, r.label)} />) : <div className="prose muted">{t.none}</div>;
  return (
    <Inspector>
      <InspectorHead icon={Gavel} title={t.complaintParagraph(row.number)} sub={row.heading ?? undefined} />
      <div className="discovery-head-actions">
        <LabelPill of={{ label: t.allegation, tone: "slate" }} />
        {!canEdit && row.response && <LabelPill of={responseKinds[row.response]} />}
      </div>
      {canEdit && answer && (
        <div className="discovery-head-actions">
          <label className="muted" id={responseId}>
            {t.responseSelect(answer)}
          </label>
          <SelectInput<ResponseKind | ""> value={row.response ?? ""} change={(k) => k && record(k)} options={options} labelledBy={responseId} />
        </div>
      )}
      <InspectorSection title={t.allegation}>
        <Prose>{row.text}</Prose>
      </InspectorSection>
      <InspectorSection title="Counts">{links(row.counts, "count")}</InspectorSection>
      <InspectorSection title="Facts">{links(row.facts, "fact")}</InspectorSection>
      <InspectorSection title="Witnesses">{links(row.witnesses, "witness")}</InspectorSection>
    </Inspector>
  );
}

function ResponseInspector({ ctx, row }: { ctx: ViewContext; row: ResponseRow }) {
  const title = row.number ? `${row.pleading.label} ¶ ${shownNumber(row.number)}` : row.pleading.label;
  return (
    <Inspector>
      <InspectorHead icon={Gavel} title={title} sub={t.answersLine(row.answers.pleading.label, shownNumber(row.answers.number))} />
      <div className="discovery-head-actions">
        <LabelPill of={responseKinds[row.kind]} />
      </div>
      {row.text && (
        <InspectorSection title="Response">
          <Prose>{row.text}</Prose>
        </InspectorSection>
      )}
      <InspectorSection title={t.allegation}>
        <Prose>{row.allegation}</Prose>
      </InspectorSection>
      <InspectorSection title={t.pleadings}>
        <LinkRow icon={Gavel} label={row.pleading.label} click={() => ctx.openItem("pleading", row.pleading.id, row.pleading.label)} />
        <LinkRow icon={Gavel} label={row.answers.pleading.label} click={() => ctx.openItem("pleading", row.answers.pleading.id, row.answers.pleading.label)} />
      </InspectorSection>
    </Inspector>
  );
}
