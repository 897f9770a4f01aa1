// Which screen a window shows, from its address's query. Required values that
// are missing (or empty) send the window to the launch screen.

export type LaunchStage = "signin" | "update";

export type Route =
  | { screen: "case"; matterId: string }
  | { screen: "item"; matterId: string; kind: string; id: string }
  | { screen: "prefs"; pane: string | null; matterId: string | null }
  | { screen: "newcase" }
  | { screen: "launch"; stage: LaunchStage | null };

type Query = Readonly<Record<string, string | undefined>>;

const given = (value: string | undefined): value is string => value !== undefined && value !== "";

/** The screen for the query, tested in order: case, item, prefs, newcase, else the launch screen. */
export function routeOf(query: Query): Route {
  const { view, matter, kind, id, pane, stage } = query;
  if (view === "case" && given(matter)) return { screen: "case", matterId: matter };
  if (view === "item" && given(matter) && given(kind) && given(id)) return { screen: "item", matterId: matter, kind, id };
  if (view === "prefs") return { screen: "prefs", pane: given(pane) ? pane : null, matterId: given(matter) ? matter : null };
  if (view === "newcase") return { screen: "newcase" };
  return { screen: "launch", stage: stage === "signin" || stage === "update" ? stage : null };
}
