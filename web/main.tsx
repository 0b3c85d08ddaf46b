// The page's entry: the account gate around the root, inside React's strict wrapper (development checks
// only). The authentication client is made once, before the gate mounts. The root gets the account's
// settings section and the source page as values, so ui/ never imports cloud/.
import { StrictMode } from "react";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { createBackendClient } from "./bridge/backendClient";
import { invoke } from "./bridge/invoke";
import { createPlatformServices } from "./bridge/platform";
import { createAuthClient } from "./cloud/authClient";
import { accountPane } from "./cloud/AccountSection";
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
const account = accountPane(auth, client, () => cloudSync(client, cloud));

// The first render is committed before this script ends, so the frame the web view draws when the page has
// loaded already shows the gate. Left to React's scheduler it can land just after that frame, and the web
// view may not draw the next one until the store has answered the root's first reads.
const root = createRoot(document.getElementById("root")!);
flushSync(() =>
  root.render(
    <StrictMode>
      <AuthGate auth={auth} store={client}>
        <AppRoot
          client={client}
          engine={realEngine}
          platform={platform}
          account={account}
          sourceUrl={serviceConfig.sourceUrl}
        />
      </AuthGate>
    </StrictMode>,
  ),
);
