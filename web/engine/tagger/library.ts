// The tagger library, reached through a function: unpacking its word lists is most of the page's start-up
// work, so the page's build turns this module into one that does it on the first call
// (bundling/lazyTagger.ts). Anywhere else the import is plain.
import nlp from "compromise";

export type TaggerLibrary = typeof nlp;

/** The library; the same one on every call. */
export function loadTaggerLibrary(): TaggerLibrary {
  return nlp;
}
