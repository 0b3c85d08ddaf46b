/** First-run introduction; only "Got it" closes it. */
export function WelcomeOverlay({ onDismiss }: { onDismiss(): void }) {
  return (
    <div className="qx-backdrop qx-welcome-backdrop">
      <div className="qx-welcome" role="dialog" aria-modal="true" aria-labelledby="qx-welcome-heading">
        <div className="qx-label">Welcome</div>
        <h2 id="qx-welcome-heading">Korvanta, in brief</h2>
        <p>
          The left rail switches between workspaces — <strong>Home</strong> for recents and quick actions,{" "}
          <strong>Diroda Duzaru</strong> to compose and compile, <strong>Projects</strong> to group related prompts,{" "}
          <strong>Templates</strong> and <strong>Library</strong> for reusable starting points, and{" "}
          <strong>History</strong> for everything you've compiled. Press <strong>⌘/Ctrl+K</strong> anywhere to jump
          straight to a command or prompt.
        </p>
        <p>
          In Diroda Duzaru: describe what you want, plainly — Korvanta turns it into a structured, verifiable prompt.
          Pick a mode: <strong>ARCHITECT</strong> runs the full multi-specialist pipeline for a thorough compile;{" "}
          <strong>QUICK</strong> is a fast single-pass compile for simple requests; <strong>MASTER</strong> runs a
          deliberation loop across specialists to resolve conflicts before producing a final output. Compile, then
          review the structured output, its Architecture tree, and any unresolved questions in the decisions panel.
        </p>
        <div className="qx-welcome-actions">
          <button type="button" className="qx-primary" onClick={onDismiss}>
            Got it
          </button>
        </div>
      </div>
    </div>
  );
}
