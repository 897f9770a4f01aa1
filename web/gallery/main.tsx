import { QueryClientProvider } from "@tanstack/react-query";
import { StrictMode, useEffect, useState } from "react";
import { createRoot } from "react-dom/client";
import "../shell/styles/index.css";
import "./gallery.css";
import { queryParams } from "../shell/environment";
import { queryClient } from "../shell/queryClient";
import { Notices } from "../shell/stores/Notices";
import { initTheme, setTheme, storedAppearance, type Appearance } from "../shell/theme";
import { FrameDemo } from "./FrameDemo";
import { GraphBench } from "./GraphBench";
import { GridDemo } from "./GridDemo";
import { Buttons, Feedback, Fields, Formatters, Tokens } from "./Showcase";

// The component gallery of the browser build: the kit and the theme on one
// page, for people and for the browser tests. Never part of the program.

const rows = Number(queryParams.rows ?? 200);

declare global {
  interface Window {
    /** Milliseconds from navigation to the grid's first painted frame. */
    gridReady?: number;
  }
}

function BenchGrid() {
  useEffect(() => {
    requestAnimationFrame(() => requestAnimationFrame(() => (window.gridReady = performance.now())));
  }, []);
  return (
    <div className="bench">
      <GridDemo count={rows} withInspector={false} />
    </div>
  );
}

function Gallery() {
  const [appearance, setAppearance] = useState<Appearance>(storedAppearance());
  useEffect(() => initTheme(), []);
  const choose = (next: Appearance) => {
    setTheme(next);
    setAppearance(next);
  };
  return (
    <div className="gallery">
      <header className="titlebar">
        <span className="title-left">Component gallery</span>
        <span className="grow" />
        {(["system", "light", "dark"] as const).map((a) => (
          <button key={a} type="button" className={appearance === a ? "icon-btn on theme-btn" : "icon-btn theme-btn"} onClick={() => choose(a)}>
            {a[0]!.toUpperCase() + a.slice(1)}
          </button>
        ))}
      </header>
      <main className="cards">
        <Tokens />
        <Buttons />
        <Fields />
        <Formatters />
        <Feedback />
        <FrameDemo />
        <section className="card wide grid-card">
          <GridDemo count={rows} />
        </section>
      </main>
      <Notices />
    </div>
  );
}

const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>{queryParams.bench === "graph" ? <GraphBench count={rows} /> : queryParams.bench ? <BenchGrid /> : <Gallery />}</QueryClientProvider>
    </StrictMode>,
  );
}
