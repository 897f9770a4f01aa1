import { CalendarDays, ListTodo } from "lucide-react";
import type { EntityRef } from "../../api/common";
import type { DeadlineDue, TaskDue } from "../../api/overview";
import type { ViewContext } from "../../shell/frame/viewContext";
import { formatDate } from "../../shell/kit/format";
import { withinWeek } from "./format";
import { Empty, Mini, Panel, Row } from "./pieces";
import { panelIds } from "./Strip";
import { overviewTexts } from "./texts";

// What is due: the upcoming deadlines and the open tasks, each opening the
// record it concerns.

const opener = (ctx: ViewContext, about: EntityRef | null) => (about ? () => ctx.openItem(about.kind, about.id, about.label) : null);

interface DeadlinesProps {
  deadlines: { open: number; upcoming: DeadlineDue[] };
  today: string;
  partial: boolean;
  ctx: ViewContext;
}

export function DeadlinesPanel({ deadlines, today, partial, ctx }: DeadlinesProps) {
  const t = overviewTexts.deadlines;
  const open = overviewTexts.strip.open(deadlines.open);
  return (
    <Panel title={t.title} id={panelIds.deadlines} right={partial ? undefined : open}>
      {deadlines.upcoming.length === 0 ? (
        <Empty>{partial ? open : t.none}</Empty>
      ) : (
        deadlines.upcoming.map((d) => {
          const dateTone = d.overdue ? "red" : withinWeek(d.dueAt, today) ? "amber" : "";
          return (
            <Row key={d.id} className="ov-dl" open={opener(ctx, d.about)}>
              <CalendarDays className={d.overdue ? "i red" : "i"} aria-hidden />
              <span className="ov-trunc">{d.title}</span>
              <span className="ov-stack">
                {!d.confirmed && <Mini tone="amber">{t.unconfirmed}</Mini>}
                {d.overdue && <Mini tone="red">{t.overdue}</Mini>}
                <span className={`ov-nowrap ov-num ${dateTone}`}>{formatDate(d.dueAt)}</span>
              </span>
            </Row>
          );
        })
      )}
    </Panel>
  );
}

interface TasksProps {
  tasks: { open: number; done: number; next: TaskDue[] };
  partial: boolean;
  ctx: ViewContext;
}

export function TasksPanel({ tasks, partial, ctx }: TasksProps) {
  const t = overviewTexts.tasks;
  return (
    <Panel title={t.title} id={panelIds.tasks} right={partial ? undefined : overviewTexts.strip.done(tasks.done)}>
      {tasks.next.length === 0 ? (
        <Empty>{partial ? overviewTexts.strip.open(tasks.open) : t.none}</Empty>
      ) : (
        tasks.next.map((task) => {
          const known = [task.assignee, task.dueAt ? formatDate(task.dueAt) : null].filter((x): x is string => x !== null);
          return (
            <Row key={task.id} className="ov-task" open={opener(ctx, task.about)} title={task.deadline ? t.toward(task.deadline) : undefined}>
              <ListTodo className="i" aria-hidden />
              <span className="ov-trunc">{task.title}</span>
              <span className="ov-nowrap ov-muted">{known.join(" · ")}</span>
            </Row>
          );
        })
      )}
    </Panel>
  );
}
