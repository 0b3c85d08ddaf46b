// The page's entry: mounts the root inside React's strict wrapper (development checks only). The account
// gate joins around AppRoot once sign-in lands.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { createBackendClient } from "./bridge/backendClient";
import { invoke } from "./bridge/invoke";
import { createPlatformServices } from "./bridge/platform";
import { AppRoot } from "./ui/AppRoot";
import { realEngine } from "./ui/realEngine";
import "./ui/styles.css";

const client = createBackendClient(invoke);
const platform = createPlatformServices(invoke);

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <AppRoot client={client} engine={realEngine} platform={platform} />
  </StrictMode>,
);
