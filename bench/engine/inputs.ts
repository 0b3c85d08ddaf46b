// Benchmark inputs shared by the engine and compile-flow benchmarks.

// Sentences that touch several domains, modal clauses, negations and checklist words, so every stage works.
const sentences = [
  "Build a responsive website for my bakery with an online store and a checkout.",
  "It must load in under two seconds on a phone and should not use tracking cookies.",
  "We need a dashboard that shows daily orders, and the API has to support React on the frontend.",
  "Make a multiplayer horror game in Unity for PC with a save system.",
  "The brand needs a logo, a color palette and a style guide for print collateral.",
  "Users must be able to sign up with email, but there is no login for guests.",
  "Write a blog post about our new seasonal menu for the coffee shop.",
  "Budget is limited, the deadline is next month, and the audience is local families.",
];

export function inputOfSize(bytes: number): string {
  let text = "";
  for (let i = 0; text.length < bytes; i += 1) text += `${sentences[i % sentences.length]} `;
  return text.slice(0, bytes).trim();
}
