import { useEffect, useState } from "react";
import { queryParams } from "../shell/environment";
import { Notices } from "../shell/stores/Notices";
import { initTheme, setTheme, storedAppearance, type Appearance } from "../shell/theme";
import { FrameDemo } from "./FrameDemo";
import { GridDemo } from "./GridDemo";
import { Buttons, Feedback, Fields, Formatters, Tokens } from "./Showcase";

// The gallery page: every kit piece and the theme on one page.

const rows = Number(queryParams.rows ?? 200);

export function Gallery() {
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
