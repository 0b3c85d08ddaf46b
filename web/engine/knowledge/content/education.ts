import { resolvedBy, type DomainContent } from "../types";

const F = "functionalRequirements";
const C = "constraints";
const P = "preferences";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define the target audience and their prior skill level", category: "functional" },
    { text: "State clear, measurable learning objectives", category: "functional" },
    { text: "Specify the delivery format (self-paced course, live lesson, quiz, etc.)", category: "constraint" },
    { text: "Define how learner understanding will be assessed", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "skill level",
      description: "The learners' prior skill level (beginner, intermediate, advanced, grade level) is unspecified",
      isResolved: resolvedBy(
        /\b(beginners?|novices?|intermediate|advanced|experts?|no (?:prior )?experience|prior knowledge|prerequisites?|(?:grade|year) \d+|\d+(?:st|nd|rd|th) grade|k-12|high school|middle school|elementary|primary school|undergraduate|graduate|introductory|intro to|101)\b/i,
      ),
    },
    {
      field: "learning objectives",
      description: "What learners should be able to do afterwards (measurable learning objectives) is unspecified",
      isResolved: resolvedBy(
        /\b(learning (?:objectives?|outcomes?|goals?)|objectives?|outcomes?|learners? (?:will|should|can)|students? (?:will|should|can)|be able to|by the end|master(?:y)?|competenc(?:y|ies))\b/i,
      ),
    },
    {
      field: "format",
      description:
        "The delivery format (self-paced online course, live class, workshop, video series, worksheet) is unspecified",
      isResolved: resolvedBy(
        /\b(self[- ]paced|online course|live (?:class|lesson|session)|in[- ]person|classroom|workshop|webinar|lecture|video (?:series|lessons?)|worksheets?|lesson plans?|slides?|e-?learning|lms|moodle|canvas|mooc|bootcamp|tutorial|flashcards?|textbook)\b/i,
      ),
    },
    {
      field: "assessment approach",
      description: "How learning will be assessed (quizzes, projects, exams, rubrics, none) is unspecified",
      isResolved: resolvedBy(
        /\b(assess(?:ment|ments|ed)?|quiz(?:zes)?|tests?|exams?|grading|graded|rubrics?|projects?|assignments?|homework|certification|certificate|no assessment|ungraded|formative|summative|checkpoints?)\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "curriculum outline",
      dependsOn: [],
      note: "Modules and lessons sequenced from prerequisites to goals, each mapped to the learning objectives it serves",
    },
    {
      component: "lesson content",
      dependsOn: ["curriculum outline"],
      note: "Explanations, worked examples and media for each lesson, sized to one objective and one sitting",
    },
    {
      component: "practice activities",
      dependsOn: ["lesson content"],
      note: "Exercises and applied tasks that let learners try each skill with feedback before they are assessed on it",
    },
    {
      component: "assessment",
      dependsOn: ["curriculum outline"],
      note: "Quizzes, projects or exams aligned to the objectives, with rubrics or answer keys and pass thresholds",
    },
    {
      component: "progress tracking",
      dependsOn: ["assessment"],
      note: "Records of completion and scores per learner and objective, visible to learners and instructors",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "delivery platform",
      note: "Confirm where the material runs (an LMS such as Moodle or Canvas, a course platform, a classroom, a PDF) and its limits on media, quiz types and SCORM/xAPI tracking",
      category: C,
    },
    {
      aspect: "content format",
      note: "Choose formats per objective: short video or animation for processes, text with worked examples for reasoning, interactive exercises for skills",
      category: F,
    },
    {
      aspect: "scoring/grading logic",
      note: "Define how each item is scored (partial credit, retries, weighting, pass mark) and how module scores roll up into a final grade or completion status",
      category: F,
    },
    {
      aspect: "accessibility of media",
      note: "Provide captions and transcripts for video and audio, alt text for images and diagrams, and keyboard-operable interactive exercises (WCAG 2.1 AA)",
      category: C,
    },
    {
      aspect: "versioning",
      note: "Keep course content under version control with a change log, so updates to lessons or answer keys do not silently change grades already given",
      category: P,
    },
  ],
  uxConsiderations: [
    {
      aspect: "learning path",
      note: "Show learners the sequence of modules, what each one unlocks and where they are now, with prerequisites made explicit",
      category: F,
    },
    {
      aspect: "pacing",
      note: "Keep lessons short (roughly 5-15 minutes of focused content) with natural stopping points, so learners can progress in small sessions",
      category: P,
    },
    {
      aspect: "feedback loop",
      note: "Give immediate, specific feedback on practice and quiz answers that explains why an answer is wrong and points back to the relevant lesson",
      category: F,
    },
    {
      aspect: "progress visibility",
      note: "Show completion and mastery per module on a simple progress view, so learners see momentum and know what to review",
      category: P,
    },
    {
      aspect: "accessibility",
      note: "Support screen readers, keyboard navigation, adjustable text size and sufficient contrast, and avoid time limits that disadvantage learners with disabilities",
      category: C,
    },
  ],
  securityConsiderations: [
    {
      aspect: "learner data privacy",
      note: "Handle learner records under the applicable rules (FERPA, COPPA for under-13s, GDPR): collect only what the course uses and restrict who can see grades",
      category: C,
    },
    {
      aspect: "academic integrity",
      note: "Reduce cheating with question banks, randomised order, applied tasks over recall questions and clear rules on collaboration and AI use",
      category: P,
    },
    {
      aspect: "access control",
      note: "Separate learner, instructor and admin roles so only instructors see answer keys and other learners' results, and enrolment gates paid content",
      category: C,
    },
    {
      aspect: "content authenticity",
      note: "Cite sources for facts and figures, respect copyright on borrowed material, and have a subject expert review content generated or adapted from elsewhere",
      category: P,
    },
  ],
  creativeConsiderations: [
    {
      aspect: "engagement design",
      note: "Open each module with a real problem or question the learner cares about, and use scenarios, challenges or light gamification where they support the objective",
      category: P,
    },
    {
      aspect: "tone",
      note: "Use an encouraging, direct tone pitched at the learners' age and level, addressing them as capable adults or curious students rather than lecturing",
      category: P,
    },
    {
      aspect: "visual aids",
      note: "Use diagrams, annotated screenshots and worked examples to carry concepts that text alone explains poorly, keeping decoration out of the way",
      category: P,
    },
    {
      aspect: "memorable framing",
      note: "Anchor abstract ideas in analogies, stories or mnemonics so key points are easy to recall later, and repeat them at spaced intervals",
      category: P,
    },
  ],
  qaConsiderations: [
    {
      aspect: "objective coverage",
      note: "Check that every learning objective is taught, practised and assessed at least once, and that no assessment item tests something never taught",
      category: F,
    },
    {
      aspect: "contradiction check",
      note: "Check the brief for contradictions (e.g. a beginner audience alongside advanced prerequisites, or a 1-hour format with ten objectives)",
      category: C,
    },
    {
      aspect: "difficulty progression",
      note: "Verify that difficulty rises steadily across lessons and exercises, with no sudden jump that depends on a skill introduced later",
      category: F,
    },
    {
      aspect: "answer key accuracy",
      note: "Have a second person work through every question against the answer key, checking for ambiguous wording and more than one defensible answer",
      category: P,
    },
    {
      aspect: "edge cases",
      note: "Address learners who skip ahead, retake a quiz, drop out mid-module, or arrive with far more or less background than assumed",
      category: C,
    },
  ],
  constraintConsiderations: [
    {
      aspect: "timeline vs curriculum depth",
      note: "An extremely short timeline (days) stated alongside a full multi-module course or complete curriculum is high-risk — writing, reviewing and testing lessons, exercises and assessments for a full course typically takes weeks to months.",
      category: C,
      triggerA: /\b(by tomorrow|today|this week|in (?:a|one|two|2|3) days?|overnight|asap|next week)\b/i,
      triggerB:
        /\b(full (?:course|curriculum|program(?:me)?)|complete (?:course|curriculum|program(?:me)?)|entire (?:course|curriculum|syllabus)|semester|year[- ]long|multi[- ]module|\d+ modules|degree program(?:me)?|certification program(?:me)?)\b/i,
    },
    {
      aspect: "no assessment vs graded certification",
      note: "Stating that no assessment is wanted alongside a graded course or a certificate of competence is a known-infeasible combination — a grade or certification is only meaningful when backed by an assessment that measures the stated objectives.",
      category: C,
      triggerA:
        /\b(no (?:assessments?|quiz(?:zes)?|tests?|exams?|grading)|without (?:assessments?|quiz(?:zes)?|tests?|exams?|grading)|ungraded)\b/i,
      triggerB: /\b(certificat(?:e|es|ion)|certified|accredit(?:ed|ation)|graded|grades|credits?|diploma)\b/i,
    },
  ],
};
