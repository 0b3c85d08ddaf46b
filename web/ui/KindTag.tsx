/** The label of an item's kind; the text is the kind itself, upper-cased by its class. */
export function KindTag({ kind }: { kind: string }) {
  return <span className={`qx-kind-tag qx-kind-${kind}`}>{kind}</span>;
}
