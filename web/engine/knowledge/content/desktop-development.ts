import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Define target operating systems (Windows/macOS/Linux) and minimum OS versions supported",
      category: "constraint",
    },
    { text: "App must have a clear install/update mechanism", category: "functional" },
    { text: "Local file/filesystem access must be scoped to what the app actually needs", category: "constraint" },
    { text: "App should follow native OS conventions for menus, window chrome, and shortcuts", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "target platforms",
      description: "Target operating systems (Windows, macOS, Linux) and their minimum versions are unspecified",
      isResolved: resolvedBy(
        /\b(windows|macos|mac ?os|os ?x|mac|linux|ubuntu|debian|fedora|cross[- ]platform|win(?:10|11|32|64))\b/i,
      ),
    },
    {
      field: "update mechanism",
      description:
        "How the app is updated (auto-update, store updates, package manager, manual download) is unspecified",
      isResolved: resolvedBy(
        /\b(auto[- ]?updat(?:e|es|er|ing)|updater|self[- ]updat(?:e|es|ing)|update (?:mechanism|channel|feed|server)|sparkle|squirrel|winget|app store|microsoft store|no updates|manual updates?)\b/i,
      ),
    },
    {
      field: "local file access",
      description: "Which local files and folders the app reads or writes is unspecified",
      isResolved: resolvedBy(
        /\b(files?|folders?|director(?:y|ies)|file ?system|documents|disk|local storage|drag and drop|sandbox(?:ed)?)\b/i,
      ),
    },
    {
      field: "packaging and distribution",
      description:
        "How the app is packaged and shipped (installer, MSI/MSIX, DMG, AppImage/Flatpak, store) is unspecified",
      isResolved: resolvedBy(
        /\b(installers?|msix?|exe|dmg|pkg|appimage|flatpak|snap|deb|rpm|homebrew|brew|chocolatey|winget|portable|microsoft store|mac app store|steam|notariz(?:e|ed|ation))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "application shell",
      dependsOn: [],
      note: "Main window, menus, tray entry and app lifecycle (single instance, startup, quit) hosting the rest of the app",
    },
    {
      component: "core application logic",
      dependsOn: ["application shell"],
      note: "Features and state management, kept independent of the UI toolkit so they can be tested headless",
    },
    {
      component: "local storage / OS integration",
      dependsOn: ["core application logic"],
      note: "Settings and app data in OS-standard locations, file associations, notifications and other OS services",
    },
    {
      component: "packaging pipeline",
      dependsOn: ["core application logic"],
      note: "Per-OS build producing installers or bundles (MSI/MSIX, DMG/pkg, AppImage/deb) from one versioned source",
    },
    {
      component: "code signing",
      dependsOn: ["packaging pipeline"],
      note: "Signing with the OS vendors' certificates, plus macOS notarization, so the app installs without security warnings",
    },
    {
      component: "auto-update service",
      dependsOn: ["packaging pipeline"],
      note: "Update feed and client that checks for, downloads and verifies signed updates, then installs with a clean restart",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "framework",
      category: "functionalRequirements",
      note: "Pick the UI stack (native, Qt, Electron, Tauri, .NET MAUI, etc.) from target OSes, binary-size budget, performance needs and team skills",
    },
    {
      aspect: "OS API surface",
      category: "functionalRequirements",
      note: "List the OS features the app relies on (file dialogs, tray, notifications, global shortcuts, keychain) and check each exists on every target",
    },
    {
      aspect: "binary size and startup time",
      category: "preferences",
      note: "Set budgets for installer size, memory use and cold-start time, since a bundled runtime like Chromium adds a large fixed cost",
    },
    {
      aspect: "update mechanism",
      category: "functionalRequirements",
      note: "Choose how updates are delivered (signed auto-update feed, store, package manager) and how users on old versions are migrated",
    },
    {
      aspect: "crash reporting",
      category: "preferences",
      note: "Collect crash reports with symbolicated stack traces, opt-in where privacy rules call for it, to find faults users do not report",
    },
    {
      aspect: "per-OS build pipeline",
      category: "constraints",
      note: "Build, sign and test on each target OS in CI (macOS builds need macOS runners), so no platform ships untested",
    },
  ],
  uxConsiderations: [
    {
      aspect: "native conventions",
      category: "functionalRequirements",
      note: "Follow each OS's conventions: the macOS menu bar, Ctrl vs Cmd shortcuts, window control placement, standard dialogs and file pickers",
    },
    {
      aspect: "window and multi-monitor behavior",
      category: "preferences",
      note: "Remember window size and position, cope with a monitor being unplugged, and render sharply on mixed-DPI setups",
    },
    {
      aspect: "offline-first interactions",
      category: "functionalRequirements",
      note: "Keep core features working without a network; anything online fails gracefully with a clear message and retries later",
    },
    {
      aspect: "system tray / background behavior",
      category: "preferences",
      note: "Make it clear whether closing the window quits the app or keeps it running in the tray, and let users change that choice",
    },
    {
      aspect: "first-run and update UX",
      category: "preferences",
      note: "Keep the first run short, explain anything the app asks of the system, and show what changed after an update without blocking work",
    },
  ],
  securityConsiderations: [
    {
      aspect: "code signing",
      category: "constraints",
      note: "Sign every binary and installer (Authenticode, Apple Developer ID with notarization) so users and OS gatekeepers can verify the publisher",
    },
    {
      aspect: "local file access scope",
      category: "constraints",
      note: "Limit file access to what the user picks and the app's own data folder, and validate paths so outside input cannot reach other locations",
    },
    {
      aspect: "update channel integrity",
      category: "constraints",
      note: "Serve updates over HTTPS and verify a signature on every update package before installing, so a compromised server cannot push malware",
    },
    {
      aspect: "local data at rest",
      category: "constraints",
      note: "Store credentials in the OS keychain or credential store and encrypt sensitive local data; never keep tokens in plain config files",
    },
    {
      aspect: "privilege level",
      category: "functionalRequirements",
      note: "Run without administrator or root rights; isolate any task that needs elevation in a minimal, separately reviewed helper",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "native look and feel",
      category: "preferences",
      note: "Use native controls, system fonts and the system accent color where possible, so the app feels at home on each OS",
    },
    {
      aspect: "iconography",
      category: "preferences",
      note: "Provide the app icon in every size and format each OS uses (ICO, ICNS, PNG sets) and keep a consistent in-app icon set",
    },
    {
      aspect: "dark/light mode",
      category: "preferences",
      note: "Follow the system's dark/light mode and high-contrast settings, switching live when the user changes them",
    },
    {
      aspect: "onboarding polish",
      category: "preferences",
      note: "Give the first launch a short, skippable introduction and sensible sample content instead of an empty window",
    },
  ],
  qaConsiderations: [
    {
      aspect: "cross-platform parity",
      category: "functionalRequirements",
      note: "Test every feature on each target OS and keep a list of deliberate platform differences, so any gap is intentional",
    },
    {
      aspect: "update path testing",
      category: "functionalRequirements",
      note: "Test updating from each supported older version, including skipped versions, interrupted downloads and a rollback",
    },
    {
      aspect: "offline/no-network states",
      category: "constraints",
      note: "Verify the app starts, works and shows clear states with no network, behind a proxy and behind a captive portal",
    },
    {
      aspect: "permission-denied states",
      category: "constraints",
      note: "Check behavior when folders are read-only, macOS privacy prompts are declined, or antivirus software blocks a file",
    },
    {
      aspect: "uninstall cleanliness",
      category: "preferences",
      note: "Confirm uninstalling removes binaries, shortcuts and background services, and asks before deleting the user's own data",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs cross-platform scope",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|overnight|in (?:a|one|two|2) days?|asap|this week)\b/i,
      triggerB:
        /\b(cross[- ]platform|all (?:three )?(?:platforms|operating systems)|every (?:os|platform)|windows,? (?:and )?mac(?:os)?|mac(?:os)?,? (?:and )?windows|linux,? (?:and )?windows|windows,? (?:and )?linux)\b/i,
      note: "Shipping a desktop app for Windows, macOS and Linux within a day or two is high-risk — each OS needs its own build, signing, notarization and test pass, and platform-specific bugs typically surface only on real machines.",
    },
    {
      aspect: "no installer vs auto-update",
      category: "constraints",
      triggerA: /\b(no installer|without (?:an )?installer|portable|single (?:exe|executable|binary)|zip file)\b/i,
      triggerB:
        /\b(auto[- ]?updat(?:e|es|er|ing)|self[- ]updat(?:e|es|ing)|updates? (?:itself )?automatically|silent updates?)\b/i,
      note: "A portable app with no installer that also updates itself automatically is high-risk as stated — without an install location it owns, the app may lack write access to replace its own files, and OS protections often block self-modifying executables.",
    },
  ],
};
