import { QueryClientProvider } from "@tanstack/react-query";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "../shell/styles/index.css";
import "./gallery.css";
import { queryParams } from "../shell/environment";
import { lazyView } from "../shell/frame/lazyView";
import { queryClient } from "../shell/queryClient";
import { followFocusSource } from "../shell/windowHandlers";

// The component gallery of the browser build: the kit and the theme on one
// page, for people and for the browser tests. Never part of the program.
// Like the program's screens, each page loads its code when it is shown.

const Gallery = lazyView(() => import("./Gallery").then((m) => m.Gallery));
const BenchGrid = lazyView(() => import("./BenchGrid").then((m) => m.BenchGrid));
const GraphBench = lazyView(() => import("./GraphBench").then((m) => m.GraphBench));
const rows = Number(queryParams.rows ?? 200);
const ComposerBench = lazyView(() => import("./ComposerBench").then((m) => m.ComposerBench));
const TimelineBench = lazyView(() => import("./TimelineBench").then((m) => m.TimelineBench));
const ListBench = lazyView(() => import("./ListBench").then((m) => m.ListBench));

// the kit's focus rings show as in the program's windows
followFocusSource(document.documentElement, window);
const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>
        {queryParams.bench === "graph" ? (
          <GraphBench count={rows} />
        ) : queryParams.bench === "composer" ? (
          <ComposerBench />
        ) : queryParams.bench === "timeline" ? (
          <TimelineBench count={rows} />
        ) : queryParams.bench === "list" ? (
          <ListBench list={queryParams.list ?? ""} count={rows} />
        ) : queryParams.bench ? (
          <BenchGrid />
        ) : (
          <Gallery />
        )}
      </QueryClientProvider>
    </StrictMode>,
  );
}
