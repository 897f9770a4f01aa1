import { QueryClientProvider } from "@tanstack/react-query";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { queryParams } from "./environment";
import { lazyView } from "./frame/lazyView";
import { queryClient } from "./queryClient";
import { routeOf, type Route } from "./routes";
import "./styles/index.css";
import { initTheme } from "./theme";
import { installWindowHandlers } from "./windowHandlers";

// The page entry of every window: the appearance, the window-wide handlers,
// then the screen its address asks for, inside this window's query cache.
// Each screen is a chunk of its own, loaded when a window shows it, so the
// launch window never downloads the case window's code.

const LaunchScreen = lazyView(() => import("./launch/LaunchScreen").then((m) => m.LaunchScreen));
const CaseWindow = lazyView(() => import("./frame/CaseWindow").then((m) => m.CaseWindow));
const ItemWindow = lazyView(() => import("./frame/ItemWindow").then((m) => m.ItemWindow));
const NewCaseWindow = lazyView(() => import("./newcase/NewCaseWindow").then((m) => m.NewCaseWindow));
const PrefsWindow = lazyView(() => import("./prefs/PrefsWindow").then((m) => m.PrefsWindow));

function Screen({ route }: { route: Route }) {
  switch (route.screen) {
    case "case":
      return <CaseWindow matterId={route.matterId} />;
    case "item":
      return <ItemWindow matterId={route.matterId} kind={route.kind} id={route.id} />;
    case "prefs":
      return <PrefsWindow pane={route.pane} matterId={route.matterId} />;
    case "newcase":
      return <NewCaseWindow />;
    case "launch":
      return <LaunchScreen stage={route.stage} />;
  }
}

initTheme();
installWindowHandlers();
const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <QueryClientProvider client={queryClient}>
        <Screen route={routeOf(queryParams)} />
      </QueryClientProvider>
    </StrictMode>,
  );
}
