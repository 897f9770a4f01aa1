import { StrictMode, useEffect, useState } from "react";
import { createRoot } from "react-dom/client";
import { bridge, isDesktop } from "./desktop";
import "./styles/index.css";
import { initTheme } from "./theme";

type Probe = { state: "idle" } | { state: "ok"; value: unknown } | { state: "failed"; error: unknown };

// A first page that proves the path page -> bridge -> native command -> page.
function BridgeProbe() {
  const [probe, setProbe] = useState<Probe>({ state: "idle" });
  useEffect(() => {
    if (!bridge) return;
    bridge.invoke("api_meta", { server: "https://localhost" }).then(
      (value) => setProbe({ state: "ok", value }),
      (error: unknown) => setProbe({ state: "failed", error }),
    );
  }, []);
  return (
    <main>
      <h1>Brivan QOR</h1>
      <p data-testid="shell">{isDesktop ? "Desktop shell" : "Browser"}</p>
      {probe.state !== "idle" && (
        <pre data-testid="reply">{JSON.stringify(probe.state === "ok" ? probe.value : probe.error)}</pre>
      )}
    </main>
  );
}

initTheme();
const root = document.getElementById("root");
if (root) {
  createRoot(root).render(
    <StrictMode>
      <BridgeProbe />
    </StrictMode>,
  );
}
