// The user's explicit requirement clauses: every "must", "should", "need(s) to" and "require(s)" phrase
// of the raw input, up to the end of its sentence or line, each with whether it excludes what it names.

import { compromiseTagger, nlpFirstPhraseNegated, type Tagger } from "../tagger";
import { allMatches, testPattern } from "./common";

export type ModalName = "must" | "should" | "need to" | "requires";

export interface ModalClause {
  readonly modal: ModalName;
  readonly negated: boolean;
  readonly text: string;
}

// Kept without the global flag so no shared pattern carries a position between calls; every search runs
// on a fresh global copy (see allMatches).
export const modalClausePatterns: ReadonlyArray<{ readonly modal: ModalName; readonly regex: RegExp }> = [
  { modal: "must", regex: /\bmust\b[^.!?\n]{0,200}/i },
  { modal: "should", regex: /\bshould\b[^.!?\n]{0,200}/i },
  { modal: "need to", regex: /\bneeds?\s+to\b[^.!?\n]{0,200}/i },
  { modal: "requires", regex: /\brequires?\b[^.!?\n]{0,200}/i },
];

export const clauseNegationPattern = /\b(not|never|without|no)\b/i;

/** Used only when the clause extraction itself fails; they also take the words before the modal. */
export const fallbackClausePatterns: readonly RegExp[] = [
  /[^.!?\n]{0,200}\bmust\b[^.!?\n]{0,200}/i,
  /[^.!?\n]{0,200}\bneeds? to\b[^.!?\n]{0,200}/i,
  /[^.!?\n]{0,200}\bshould\b[^.!?\n]{0,200}/i,
  /[^.!?\n]{0,200}\brequires?\b[^.!?\n]{0,200}/i,
];

/**
 * The modal clauses of a text: all "must" clauses in text order, then "should", "need to", "requires".
 * A clause already taken in any letter case is skipped. Negation is the negation pattern, or else the
 * tagger's verdict on the clause's first verb phrase; a tagger failure leaves the pattern's verdict.
 */
export function extractModalClauses(text: string, tagger: Tagger = compromiseTagger): ModalClause[] {
  if (typeof text !== "string" || text === "") return [];
  const taken = new Set<string>();
  const clauses: ModalClause[] = [];
  for (const row of modalClausePatterns) {
    for (const match of allMatches(row.regex, text)) {
      const clause = match.trim();
      if (clause === "") continue;
      const lower = clause.toLowerCase();
      if (taken.has(lower)) continue;
      taken.add(lower);
      // The tagger can only turn a clause negated, so it is asked only when the pattern said no.
      const negated = testPattern(clauseNegationPattern, clause) || nlpFirstPhraseNegated(clause, tagger);
      clauses.push({ modal: row.modal, negated, text: clause });
    }
  }
  return clauses;
}
