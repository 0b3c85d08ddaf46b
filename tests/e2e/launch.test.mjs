// Starting the application through WebKitWebDriver when the application cannot come up: the driver never
// answers such a session request, so the launch has to notice the application's end itself.
import assert from "node:assert/strict";
import { test } from "node:test";

import { App, freshHome, xdgEnv } from "./lib/webdriver.mjs";

test(
  "an application that ends before its session fails the launch with its own words",
  { timeout: 90000 },
  async () => {
    const home = freshHome("launch-no-display");
    // A display no server holds, as when the X server is between clients.
    const env = { ...xdgEnv(home), DISPLAY: ":64999" };
    await assert.rejects(App.launch({ home, env }), (e) => {
      assert.match(e.message, /the application ended before WebKitWebDriver started its session/);
      assert.match(e.message, /cannot open the display/);
      return true;
    });
  },
);
