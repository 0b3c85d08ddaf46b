export { compromiseTagger, SENTENCE_CAP, VERB_PHRASE_CAP, type Tagger, type VerbPhrase } from "./tagger";
export { nlpSentences, nlpFirstVerb, nlpFirstPhraseNegated, prepareTagger } from "./nlp";
