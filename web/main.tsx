// The page's entry: the account gate around the root, inside React's strict wrapper (development checks
// only). The authentication client is made once, before the gate mounts.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { createBackendClient } from "./bridge/backendClient";
import { invoke } from "./bridge/invoke";
import { createPlatformServices } from "./bridge/platform";
import { createAuthClient } from "./cloud/authClient";
import { AuthGate } from "./cloud/AuthGate";
import { createCloudClient } from "./cloud/cloudClient";
import { cloudSync } from "./cloud/cloudSync";
import { serviceConfig } from "./cloud/serviceConfig";
import { AppRoot } from "./ui/AppRoot";
import { realEngine } from "./ui/realEngine";
import "./ui/styles.css";

const client = createBackendClient(invoke);
const platform = createPlatformServices(invoke);
const auth = createAuthClient(serviceConfig);
const cloud = createCloudClient(auth, serviceConfig.cloudApiHost);
const account = { auth, sync: () => cloudSync(client, cloud) };

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <AuthGate auth={auth} store={client}>
      <AppRoot client={client} engine={realEngine} platform={platform} account={account} />
    </AuthGate>
  </StrictMode>,
);
