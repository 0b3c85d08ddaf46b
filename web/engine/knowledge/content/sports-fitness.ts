import { resolvedBy, type DomainContent } from "../types";

// Sports / fitness: training data over time plus injury risk, so safety and health-data handling weigh heavily.
export const content: DomainContent = {
  defaultRequirements: [
    {
      text: "Support structured workout/training program design (exercises, sets, reps, rest periods, progression scheme)",
      category: "functional",
    },
    {
      text: "Track user metrics over time (weight lifted, distance, pace, heart rate, body measurements) with historical trend views",
      category: "functional",
    },
    {
      text: "Surface injury/safety guidance (proper form cues, contraindications, rest/deload recommendations) rather than only raw prescriptions",
      category: "constraint",
    },
    {
      text: "Distinguish athlete/competitive users from casual/general-fitness users in program intensity and terminology",
      category: "preference",
    },
    {
      text: "Include a clear disclaimer that the app does not replace medical or physical-therapy advice",
      category: "constraint",
    },
    { text: "Support offline logging during a workout with sync once connectivity returns", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "user skill level",
      description: "Target user skill level (beginner, intermediate, advanced, competitive athlete) is unspecified",
      isResolved: resolvedBy(
        /\b(?:beginners?|novices?|newbies?|intermediate|advanced|experienced|elite|pros?|professional|competitive|athletes?|casual|all levels|seniors?|older adults)\b/i,
      ),
    },
    {
      field: "training modality",
      description: "Training modality (strength, running, cycling, swimming, HIIT, yoga, team sport) is unspecified",
      isResolved: resolvedBy(
        /\b(?:strength|weightlifting|lifting|powerlifting|bodybuilding|hypertrophy|running|runners?|marathon|5k|10k|cycling|cyclists?|swimming|triathlon|hiit|crossfit|yoga|pilates|mobility|calisthenics|cardio|rowing|climbing|soccer|football|basketball|tennis|team sports?|martial arts|boxing)\b/i,
      ),
    },
    {
      field: "tracked metrics",
      description:
        "Metrics to track (weight and reps, distance and pace, heart rate, power, body measurements, RPE) are unspecified",
      isResolved: resolvedBy(
        /\b(?:metrics?|reps|sets|1rm|one[- ]rep max|pace|distance|splits?|heart rate|hr|hrv|vo2 ?max|power|watts|cadence|rpe|body ?weight|body fat|measurements|calories|steps|sleep)\b/i,
      ),
    },
    {
      field: "wearable/device integration",
      description:
        "Wearable or device integration (Apple Health, Google Fit/Health Connect, Garmin, Strava, heart-rate straps, none) is unspecified",
      isResolved: resolvedBy(
        /\b(?:wearables?|apple (?:watch|health)|healthkit|google fit|health connect|garmin|fitbit|whoop|oura|polar|coros|suunto|strava|heart[- ]rate (?:strap|monitor)|bluetooth|ant\+|smart ?watch\w*|no (?:wearables?|devices?))/i,
      ),
    },
    {
      field: "injury/medical liability posture",
      description:
        "Injury and medical liability posture (general fitness only, rehab or clinical use, disclaimer and screening approach) is unspecified",
      isResolved: resolvedBy(
        /\b(?:injur\w*|rehab\w*|physio\w*|physical therap\w*|medical|clinical|disclaimer|liability|par-?q|health screening|contraindications?|pregnan\w*|general fitness only)\b/i,
      ),
    },
    {
      field: "coach/trainer involvement",
      description:
        "Coach or trainer involvement (self-guided, coach-assigned programs, team or club management) is unspecified",
      isResolved: resolvedBy(
        /\b(?:coach\w*|trainers?|personal train\w*|pt clients?|self[- ]guided|solo|on my own|teams?|clubs?|gyms?|studio|athletes? roster)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "workout/program builder",
      dependsOn: [],
      note: "Creates workouts and multi-week programs from exercises with sets, reps, load, rest and progression rules",
    },
    {
      component: "exercise library",
      dependsOn: [],
      note: "Catalogue of exercises with muscles, equipment, form cues, demo media and safety notes",
    },
    {
      component: "metrics/logging service",
      dependsOn: ["workout/program builder"],
      note: "Records completed sets, sessions, GPS activities and body metrics as time-stamped, unit-aware entries",
    },
    {
      component: "wearable/device integration layer",
      dependsOn: ["metrics/logging service"],
      note: "Imports and syncs heart rate, GPS and activity data from health platforms and devices with deduplication",
    },
    {
      component: "progress dashboard",
      dependsOn: ["metrics/logging service"],
      note: "Trend charts, personal records, volume and consistency views over weeks and months",
    },
    {
      component: "program progression engine",
      dependsOn: ["workout/program builder", "metrics/logging service"],
      note: "Adjusts load, volume or pace targets from logged performance, with deloads and caps on week-to-week jumps",
    },
    {
      component: "coach/athlete assignment layer",
      dependsOn: ["workout/program builder"],
      note: "Lets coaches assign programs, review logs, comment and manage rosters with athlete consent",
    },
    {
      component: "safety/injury guardrails module",
      dependsOn: ["workout/program builder"],
      note: "Screening questions, pain and injury flags, contraindication checks and warnings that limit risky prescriptions",
    },
    {
      component: "nutrition/recovery tracking (optional)",
      dependsOn: ["metrics/logging service"],
      note: "Optional logging of sleep, soreness, hydration and nutrition to inform training load and rest days",
    },
    {
      component: "notifications/reminders engine",
      dependsOn: ["workout/program builder"],
      note: "Scheduled workout reminders, rest-timer alerts and streak nudges that respect quiet hours and opt-outs",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "wearable API integration",
      note: "Map each platform's data types (HealthKit, Health Connect, Garmin, Strava) to one model, respect their rate limits and handle revoked permissions",
      category: "functionalRequirements",
    },
    {
      aspect: "time-series metric storage",
      note: "Store metrics as time-stamped samples with units and source, and precompute weekly aggregates so long histories chart quickly",
      category: "functionalRequirements",
    },
    {
      aspect: "offline-first logging",
      note: "Let a whole session be logged without signal (gyms and trails often have none), saving each set locally at once and syncing later",
      category: "functionalRequirements",
    },
    {
      aspect: "unit system handling",
      note: "Store canonical units (kg, meters, seconds) and convert for display, supporting lb/kg plates, miles/km and per-exercise unit overrides",
      category: "functionalRequirements",
    },
    {
      aspect: "GPS/route tracking accuracy",
      note: "Filter GPS noise and auto-pause correctly, and state the expected distance error; phone GPS drifts under tree cover, between buildings and on tracks",
      category: "constraints",
    },
    {
      aspect: "progression algorithm design",
      note: "Define the progression model (linear, double progression, RPE-based, percentage of 1RM) and its caps, deloads and handling of missed sessions",
      category: "functionalRequirements",
    },
    {
      aspect: "exercise database licensing",
      note: "Confirm rights to exercise names, descriptions, videos and illustrations; scraped or unlicensed demo media is a common legal exposure",
      category: "constraints",
    },
    {
      aspect: "device sync conflict resolution",
      note: "Define which source wins when the same workout arrives from a watch, the phone and a third-party platform, and deduplicate overlapping activities",
      category: "functionalRequirements",
    },
  ],
  uxConsiderations: [
    {
      aspect: "in-workout logging speed",
      note: "Make logging a set take one or two taps with sensible prefilled values, since users are sweaty, resting briefly and holding equipment",
      category: "constraints",
    },
    {
      aspect: "rest timer visibility",
      note: "Show the rest timer prominently, keep it running in the background and on the lock screen, and alert the user when rest ends",
      category: "functionalRequirements",
    },
    {
      aspect: "progress visualization clarity",
      note: "Prefer a few clear charts (estimated 1RM, weekly volume, pace trend) over dense dashboards, and explain what a dip or plateau means",
      category: "preferences",
    },
    {
      aspect: "beginner vs athlete UI complexity",
      note: "Consider a simple default view for beginners and optional detail (RPE, tempo, percentages, zones) that experienced athletes can switch on",
      category: "preferences",
    },
    {
      aspect: "onboarding fitness assessment",
      note: "Ask about goals, experience, available equipment, schedule and injuries at onboarding so the first program is safe and realistic",
      category: "functionalRequirements",
    },
    {
      aspect: "motivational feedback loops",
      note: "Consider celebrating personal records and consistency streaks in ways that encourage rest days rather than punishing missed sessions",
      category: "preferences",
    },
    {
      aspect: "accessible exercise demonstrations",
      note: "Give every demonstration video captions or text cues and offer alternatives for users with limited mobility or no access to equipment",
      category: "constraints",
    },
  ],
  securityConsiderations: [
    {
      aspect: "health data sensitivity",
      note: "Treat heart rate, body measurements, injuries and menstrual or medical data as sensitive: encrypt them, minimise collection and get explicit consent",
      category: "constraints",
    },
    {
      aspect: "wearable OAuth token handling",
      note: "Store wearable and platform OAuth tokens encrypted server-side, request the narrowest scopes, and revoke them when a user disconnects",
      category: "constraints",
    },
    {
      aspect: "location data from GPS tracking",
      note: "Offer privacy zones around home and work and default new activities to private, since public routes reveal where users live and train",
      category: "constraints",
    },
    {
      aspect: "coach access to athlete data",
      note: "Let athletes grant and revoke a coach's access per data type, and limit coaches to their own roster rather than every user of the club",
      category: "functionalRequirements",
    },
    {
      aspect: "regulatory data classification",
      note: "Determine whether the data falls under health-data rules (GDPR special category, HIPAA when working with providers) and design storage accordingly",
      category: "constraints",
    },
    {
      aspect: "public profile leakage",
      note: "Keep profiles, leaderboards and shared workouts private by default and check that shared links and feeds do not expose names, photos or locations",
      category: "constraints",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "motivational tone",
      note: "Pick an encouraging voice that fits the audience (supportive for beginners, direct for athletes) and avoid shame, guilt or body-image pressure",
      category: "preferences",
    },
    {
      aspect: "data visualization style",
      note: "Consider a distinctive but readable chart style with consistent colors for zones, muscle groups and PRs across the whole app",
      category: "preferences",
    },
    {
      aspect: "exercise demonstration production",
      note: "Film demonstrations with consistent angles, lighting and a visible full range of motion, ideally showing common mistakes alongside correct form",
      category: "preferences",
    },
    {
      aspect: "brand identity across sport verticals",
      note: "Keep one brand system that can flex across strength, running and other sports without each section feeling like a different app",
      category: "preferences",
    },
    {
      aspect: "achievement and reward visuals",
      note: "Design badges and milestone screens that feel earned and shareable, tied to meaningful goals rather than inflated daily rewards",
      category: "preferences",
    },
  ],
  qaConsiderations: [
    {
      aspect: "progression calculation correctness",
      note: "Verify progression outputs against hand-worked examples, including missed sessions, failed sets, deload weeks and rounding to available plates",
      category: "functionalRequirements",
    },
    {
      aspect: "wearable sync edge cases",
      note: "Test duplicate imports, late-arriving data, edited activities, revoked permissions and time-zone shifts between device and phone",
      category: "functionalRequirements",
    },
    {
      aspect: "unit conversion accuracy",
      note: "Check lb/kg and mile/km conversions round-trip without drift, and that records set in one unit still count as PRs in the other",
      category: "functionalRequirements",
    },
    {
      aspect: "offline logging sync integrity",
      note: "Test a full workout logged offline, app kills mid-session and edits on two devices before sync, confirming no set is lost or duplicated",
      category: "functionalRequirements",
    },
    {
      aspect: "injury flag enforcement",
      note: "Confirm that a reported injury or contraindication actually removes or modifies affected exercises and that the progression engine does not override it",
      category: "constraints",
    },
    {
      aspect: "edge-case metric values",
      note: "Test zero and extreme entries (0 kg, 1000 reps, negative pace, heart rate of 250) and decide whether to reject, warn or accept each",
      category: "functionalRequirements",
    },
    {
      aspect: "cross-device consistency",
      note: "Consider comparing the same history on phone, watch and web to catch differences in totals, PRs and unit display",
      category: "preferences",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "medical/rehab claims vs no clinical oversight",
      note: "Rehabilitation, injury treatment or medical claims stated alongside no physiotherapist or clinician involvement is high-risk — clinical claims can make the product a regulated medical device and expose users with injuries to harm.",
      category: "constraints",
      triggerA:
        /\b(?:rehab\w*|physio\w*|physical therapy|injury (?:recovery|treatment)|treat\w* (?:injur\w*|pain|conditions?)|cure\w*|medical(?:ly)?|clinical(?:ly)?|post[- ]surgery|therapeutic)\b/i,
      triggerB:
        /\b(?:no|without(?: an?| any)?) (?:doctors?|physios?|physiotherapists?|physical therapists?|clinicians?|clinical (?:oversight|review|input)|medical (?:oversight|review|input|professionals?))\b/i,
    },
    {
      aspect: "timeline vs full wearable ecosystem integration",
      note: "Integrating every major wearable ecosystem (Apple, Garmin, Fitbit, Whoop and others) on a timeline of days or a couple of weeks is high-risk — each needs its own SDK or partner approval, data mapping and device testing.",
      category: "constraints",
      triggerA: /\b(?:by tomorrow|this week|next week|in (?:a|one|two|2) weeks?|in \d{1,2} days|asap|overnight)\b/i,
      triggerB:
        /\b(?:all|every|any|major) (?:wearables?|fitness trackers?|devices|smart ?watches)\b|\b(?:garmin|fitbit|whoop|oura|polar)\b[^.\n]{0,40}\b(?:and|plus)\b[^.\n]{0,40}\b(?:garmin|fitbit|whoop|oura|polar|apple watch)\b/i,
    },
    {
      aspect: "elite athlete precision vs casual-app budget",
      note: "Elite or professional-grade precision (lab-level power, force or biomechanics data) stated alongside a hobby or minimal budget is a known-infeasible combination — that accuracy depends on calibrated sensors, validation studies and sports-science expertise.",
      category: "constraints",
      triggerA:
        /\b(?:elite|olympic|professional athletes?|pro athletes?|lab[- ]grade|lab[- ]level|research[- ]grade|biomechanic\w*|force plates?|millisecond precision)\b/i,
      triggerB:
        /\b(?:no|zero|shoestring|minimal|tight|small|limited|low|hobby) budget\b|\b(?:cheap|inexpensive|free app|hobby project|side project)\b/i,
    },
  ],
};
