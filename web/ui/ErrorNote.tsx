import type { ClassifiedError } from "./errors";

/** A failure as the user sees it: the summary, and the raw text behind "Details" when it adds anything. */
export function ErrorNote({ error }: { error: ClassifiedError }) {
  const showDetails = error.raw !== "" && error.raw !== error.summary;
  return (
    <div className="qx-error-note" role="alert">
      <div>{error.summary}</div>
      {showDetails && (
        <details>
          <summary>Details</summary>
          <pre>{error.raw}</pre>
        </details>
      )}
    </div>
  );
}
