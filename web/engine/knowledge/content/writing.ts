import type { DomainContent } from "../types";
import { resolvedBy } from "../types";

export const content: DomainContent = {
  defaultRequirements: [
    { text: "Define target tone/voice (e.g. formal, conversational, playful)", category: "preference" },
    { text: "Define target audience and reading level", category: "functional" },
    { text: "Specify target length/word count and format", category: "constraint" },
    { text: "Confirm whether an editing/proofreading pass is required before delivery", category: "preference" },
  ],
  ambiguityChecklist: [
    {
      field: "tone",
      description: "Tone/voice (formal, conversational, playful, authoritative) is unspecified",
      isResolved: resolvedBy(
        /\b(tone|voice|formal|informal|casual|conversational|friendly|playful|humorous|funny|witty|serious|professional|academic|authoritative|warm|persuasive|neutral|inspirational|sarcastic|poetic)\b/i,
      ),
    },
    {
      field: "audience",
      description: "Who the text is written for (readers, their expertise, reading level) is unspecified",
      isResolved: resolvedBy(
        /\b(audiences?|readers?|for (?:kids|children|teens|beginners|experts|executives|students|customers|my|our|a|an|the)|beginners?|experts?|professionals|general public|laypeople|reading level|grade level)\b/i,
      ),
    },
    {
      field: "length",
      description: "Target length (word count, pages or reading time) is unspecified",
      isResolved: resolvedBy(
        /\b(\d+\s?(?:words?|pages?|paragraphs?|chapters?|characters|lines|mins?|minutes?)|word count|short|long[- ]form|brief|one[- ]pager|haiku|tweet|thread)\b/i,
      ),
    },
    {
      field: "purpose",
      description: "What the text is meant to achieve (inform, persuade, entertain, sell, instruct) is unspecified",
      isResolved: resolvedBy(
        /\b(inform|persuade|convince|entertain|sell|instruct|explain|teach|announce|pitch|apply|cover letter|blog post|essay|story|article|newsletter|speech|report|proposal|landing page|to (?:get|help|show|encourage))\b/i,
      ),
    },
  ],
  architectureTemplate: [
    {
      component: "outline",
      dependsOn: [],
      note: "Structure with the main points in order, the thesis or story beats, and the intended length of each section",
    },
    {
      component: "draft",
      dependsOn: ["outline"],
      note: "Full first draft following the outline, written for the target audience without stopping to polish",
    },
    {
      component: "editing pass",
      dependsOn: ["draft"],
      note: "Structural and line edit: cut, reorder and tighten for clarity, flow, strength of argument and a consistent voice",
    },
    {
      component: "proofreading",
      dependsOn: ["editing pass"],
      note: "Final check of spelling, grammar, punctuation, names, numbers and formatting against the style guide",
    },
    {
      component: "formatting",
      dependsOn: ["proofreading"],
      note: "Layout in the delivery format (document, web page, standard manuscript) with headings, links and metadata",
    },
  ],
  technicalConsiderations: [
    {
      aspect: "format",
      category: "constraints",
      note: "Match the conventions of the format (blog post, essay, screenplay, press release, manuscript), including structure, headings and layout",
    },
    {
      aspect: "word count",
      category: "functionalRequirements",
      note: "State a target word count with an acceptable range, and allocate words per section so the piece stays balanced",
    },
    {
      aspect: "style guide",
      category: "constraints",
      note: "Follow one style guide (AP, Chicago, a house style) for spelling variant, numbers, capitalization and citation format",
    },
    {
      aspect: "research sourcing",
      category: "functionalRequirements",
      note: "Back factual claims with credible, current sources recorded while writing, with links or citations the reader can check",
    },
    {
      aspect: "revision rounds",
      category: "preferences",
      note: "Agree how many revision rounds are included and what each round addresses (structure first, wording later)",
    },
  ],
  uxConsiderations: [
    {
      aspect: "readability",
      category: "functionalRequirements",
      note: "Write at the audience's reading level with short sentences, plain words and the active voice; check with a readability score where useful",
    },
    {
      aspect: "structure and flow",
      category: "preferences",
      note: "Use clear headings, topic sentences and transitions so readers can skim the structure and follow the argument",
    },
    {
      aspect: "call to action",
      category: "functionalRequirements",
      note: "End with a specific next step for the reader (subscribe, reply, buy, try) when the piece has a persuasive or commercial goal",
    },
    {
      aspect: "hook and opening",
      category: "preferences",
      note: "Open with a concrete hook (a question, a scene, a surprising fact) that earns the reader's attention in the first lines",
    },
  ],
  securityConsiderations: [
    {
      aspect: "plagiarism/originality",
      category: "constraints",
      note: "Write original text and quote or cite any borrowed passage; run a plagiarism check on anything that will be published",
    },
    {
      aspect: "factual accuracy",
      category: "constraints",
      note: "Verify names, dates, figures and quotes against primary sources before publication, and mark anything still unverified",
    },
    {
      aspect: "defamation and legal risk",
      category: "constraints",
      note: "Avoid unsupported claims about real people or companies, and get legal review for accusations, health claims or financial advice",
    },
    {
      aspect: "sensitive content",
      category: "preferences",
      note: "Handle sensitive topics (trauma, health, identity) with care, respectful language and content notes where appropriate",
    },
  ],
  creativeConsiderations: [
    {
      aspect: "voice and style",
      category: "preferences",
      note: "Define the voice with a few adjectives and a sample paragraph, then keep word choice and rhythm consistent with it",
    },
    {
      aspect: "originality",
      category: "preferences",
      note: "Find a fresh angle, example or structure rather than repeating the most common take on the topic",
    },
    {
      aspect: "characterization",
      category: "functionalRequirements",
      note: "Give characters or featured people distinct motivations, voices and concrete details, shown through action and dialogue",
    },
    {
      aspect: "imagery and language",
      category: "preferences",
      note: "Prefer specific, sensory details and strong verbs over abstractions, clichés and stacked adjectives",
    },
    {
      aspect: "consistency",
      category: "constraints",
      note: "Keep facts, names, tense, point of view and terminology consistent from the first page to the last",
    },
  ],
  qaConsiderations: [
    {
      aspect: "grammar and spelling",
      category: "constraints",
      note: "Check grammar, spelling and punctuation with a tool and a human read-through, in the chosen variant of the language",
    },
    {
      aspect: "fact-check",
      category: "functionalRequirements",
      note: "Fact-check every claim, statistic, quote and date against a reliable source, and record the source of each",
    },
    {
      aspect: "consistency check",
      category: "constraints",
      note: "Check that names, terms, tense, capitalization and formatting stay consistent across the whole piece",
    },
    {
      aspect: "requirement coverage",
      category: "functionalRequirements",
      note: "Confirm the draft covers every point of the brief: audience, purpose, key messages, length and call to action",
    },
    {
      aspect: "plagiarism check",
      category: "preferences",
      note: "Run published or submitted text through a plagiarism checker, and rewrite or cite any flagged passages",
    },
  ],
  constraintConsiderations: [
    {
      aspect: "length vs timeline",
      category: "constraints",
      triggerA: /\b(novel|book|manuscript|thesis|dissertation|\d{2,3},?\d{3} words|\d+ chapters)\b/i,
      triggerB:
        /\b(by tomorrow|tonight|today|overnight|in (?:a|one|two|2) days?|asap|this week(?:end)?|in (?:an|one|1|a few) hours?)\b/i,
      note: "A book-length text (a novel, a thesis, tens of thousands of words) within hours or a day or two is a known-infeasible combination for quality work — drafting alone takes far longer, before any revision, fact-checking or proofreading.",
    },
    {
      aspect: "word count vs depth",
      category: "constraints",
      triggerA: /\b(\d{2,3} words|one paragraph|one[- ]pager|tweet|short summary|brief)\b/i,
      triggerB:
        /\b(comprehensive|in[- ]depth|detailed|exhaustive|complete guide|everything about|deep dive|thorough)\b/i,
      note: "A very short word limit alongside a comprehensive, in-depth or exhaustive treatment is a known contradiction — depth needs room for evidence and nuance, so either the length grows or the scope narrows to a few key points.",
    },
  ],
};
