import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define target platform(s): iOS, Android, or both", category: "constraint" },
    { text: "App must handle offline/poor-connectivity scenarios gracefully", category: "functional" },
    {
      text: "Respect platform-native UI/UX conventions (Human Interface Guidelines / Material Design)",
      category: "preference",
    },
    { text: "Define device permissions required and their justification", category: "constraint" },
  ],
  ambiguityChecklist: [
    {
      field: "platform target",
      description: "Target mobile platform (iOS, Android or both; native or cross-platform framework) is unspecified",
      isResolved: resolvedBy(
        /\b(ios|iphone|ipad|android|both platforms|cross[- ]platform|react native|flutter|swiftui|swift|kotlin|jetpack compose|xamarin|maui|ionic|capacitor|expo)\b/i,
      ),
    },
    {
      field: "distribution",
      description:
        "How the app is distributed (App Store, Google Play, TestFlight, enterprise/MDM, sideloading) is unspecified",
      isResolved: resolvedBy(
        /\b(app ?store|play store|google play|testflight|enterprise distribution|mdm|sideload(?:ed|ing)?|apk|internal testing|ad[- ]hoc|private distribution|f-?droid)\b/i,
      ),
    },
    {
      field: "offline behavior",
      description: "How the app behaves offline or on a poor connection is unspecified",
      isResolved: resolvedBy(
        /\b(offline|no (?:connection|connectivity|network|internet)|poor (?:connection|connectivity|network)|airplane mode|sync(?:s|ing|ed)?|cach(?:e|ed|ing)|local[- ]first|online[- ]only)\b/i,
      ),
    },
    {
      field: "device permissions",
      description:
        "Which device permissions the app needs (camera, location, notifications, contacts, microphone) is unspecified",
      isResolved: resolvedBy(
        /\b(permissions?|camera|location|gps|microphone|contacts|notifications?|bluetooth|photo library|photos?|health ?kit|biometrics?|face ?id|touch ?id)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "app shell / navigation",
      dependsOn: [],
      note: "Root navigation structure (tabs, stacks, deep links) and app lifecycle handling that every screen plugs into",
    },
    {
      component: "UI layer",
      dependsOn: ["app shell / navigation"],
      note: "Screens and reusable components following platform conventions, driven by observable view state",
    },
    {
      component: "local storage / offline cache",
      dependsOn: ["app shell / navigation"],
      note: "On-device persistence (SQLite, Core Data, Room or key-value) that caches data for offline use and fast start",
    },
    {
      component: "backend/API integration",
      dependsOn: ["UI layer"],
      note: "Networking client with authentication, retries and timeouts, mapping API responses into app models",
    },
    {
      component: "push notification service",
      dependsOn: ["backend/API integration"],
      note: "APNs/FCM registration, token upload to the backend and routing of notification taps to the right screen",
    },
    {
      component: "app store release pipeline",
      dependsOn: ["UI layer", "local storage / offline cache"],
      note: "Signed builds, versioning, store metadata and staged rollout through TestFlight and Play tracks to production",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "platform choice",
      category: "constraints",
      note: "Decide native (Swift/Kotlin) vs cross-platform (Flutter, React Native) from the device APIs needed, performance and team skills before building",
    },
    {
      aspect: "offline sync strategy",
      category: "functionalRequirements",
      note: "Define what works offline, how local changes queue and sync, and how conflicts resolve (last-write-wins, merge, or user choice)",
    },
    {
      aspect: "push notifications",
      category: "functionalRequirements",
      note: "Specify which events send pushes, whether they are visible or silent, and how device tokens are registered and refreshed via APNs/FCM",
    },
    {
      aspect: "app size and performance",
      category: "preferences",
      note: "Set budgets for download size, cold-start time and frame rate on a mid-range device, and check them on each release build",
    },
    {
      aspect: "OS version support",
      category: "constraints",
      note: "State the minimum iOS and Android versions supported; it decides which APIs are available and how much of the install base is reached",
    },
    {
      aspect: "device fragmentation",
      category: "preferences",
      note: "Plan for varied screen sizes, densities, notches and OEM Android variations with flexible layouts and a representative set of test devices",
    },
  ],
  uxConsiderations: [
    {
      aspect: "platform conventions",
      category: "functionalRequirements",
      note: "Follow the Human Interface Guidelines on iOS and Material Design on Android for navigation, back behavior, controls and system gestures",
    },
    {
      aspect: "onboarding and permission prompts",
      category: "preferences",
      note: "Ask for each permission in context, right before the feature that uses it, with a short pre-prompt explaining the benefit",
    },
    {
      aspect: "gesture and touch targets",
      category: "constraints",
      note: "Keep touch targets at least 44x44 pt on iOS and 48x48 dp on Android, and offer visible alternatives to hidden gestures",
    },
    {
      aspect: "offline UX",
      category: "functionalRequirements",
      note: "Show clearly when the app is offline, what still works and which actions are queued, instead of failing with generic errors",
    },
    {
      aspect: "notification tone",
      category: "preferences",
      note: "Keep notifications relevant, infrequent and controllable per category, so users do not silence or uninstall the app",
    },
  ],
  securityConsiderations: [
    {
      aspect: "secure local storage",
      category: "constraints",
      note: "Store tokens and secrets in the Keychain/Keystore rather than plain preferences, and encrypt sensitive cached data at rest",
    },
    {
      aspect: "device permissions scope",
      category: "constraints",
      note: "Request only permissions features actually use, prefer scoped or one-time grants (approximate location, photo picker), and degrade gracefully when denied",
    },
    {
      aspect: "API/network security",
      category: "constraints",
      note: "Use TLS for every request and short-lived tokens, and treat the app binary as public: no API secrets shipped inside it",
    },
    {
      aspect: "app store review compliance",
      category: "constraints",
      note: "Meet App Store and Google Play policies on privacy labels, account deletion, in-app purchases and permission justifications to avoid rejection",
    },
    {
      aspect: "jailbreak/root detection",
      category: "preferences",
      note: "Consider jailbreak/root and tamper detection only where the risk justifies it (banking, DRM), and keep real enforcement on the server",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "app icon and branding",
      category: "preferences",
      note: "Design an app icon that reads at small sizes on busy home screens, and carry the brand's color and type into the app sparingly",
    },
    {
      aspect: "platform-appropriate visual language",
      category: "preferences",
      note: "Express the brand within each platform's visual language rather than forcing one identical custom UI onto both",
    },
    {
      aspect: "store listing assets",
      category: "preferences",
      note: "Plan store screenshots, preview video and copy that show the core value in the first two frames, localized for the key markets",
    },
    {
      aspect: "micro-interactions",
      category: "preferences",
      note: "Use haptics and brief motion to confirm actions and state changes, respecting the system's reduce-motion setting",
    },
  ],
  qaConsiderations: [
    {
      aspect: "device/OS matrix testing",
      category: "constraints",
      note: "Test on a defined matrix of real devices and OS versions, including the minimum supported version and a low-memory Android device",
    },
    {
      aspect: "offline/connectivity edge cases",
      category: "functionalRequirements",
      note: "Test airplane mode, flaky networks, switching from Wi-Fi to cellular mid-request, and syncing after a long offline period",
    },
    {
      aspect: "permission denial paths",
      category: "functionalRequirements",
      note: "Verify every feature behaves sensibly when a permission is denied, revoked later in Settings, or granted only partially",
    },
    {
      aspect: "app store rejection risk",
      category: "constraints",
      note: "Review the build against store guidelines before submission: privacy manifest, account deletion, sign-in options, purchase rules",
    },
    {
      aspect: "background/lifecycle states",
      category: "preferences",
      note: "Test backgrounding, process death and restoration, incoming calls, low-power mode and rotation during long operations",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs app store review",
      category: "constraints",
      triggerA: /\b(by tomorrow|tonight|today|overnight|in (?:a|one|two|2) days?|asap|this week(?:end)?)\b/i,
      triggerB:
        /\b(app ?store|play store|google play|published|live in the stores?|store release|launch(?:ed)? on (?:ios|android))\b/i,
      note: "Expecting an app to be live in the App Store or Google Play within a day or two is high-risk — store review alone can take one to several days and first submissions are often rejected, so the release date is not under the team's control.",
    },
    {
      aspect: "offline requirement vs real-time sync",
      category: "constraints",
      triggerA: /\b(offline|without (?:internet|connectivity|a connection)|no (?:internet|connectivity|signal))\b/i,
      triggerB:
        /\b(real-?time|live (?:sync|updates|collaboration|chat)|instant(?:ly)? sync(?:ed)?|always up to date)\b/i,
      note: "Full offline use alongside real-time sync is a known-infeasible combination as stated — while offline, devices cannot see each other's changes, so the design needs an explicit sync-on-reconnect and conflict-resolution strategy instead of live consistency.",
    },
  ],
};
