// The batch run and the compile of one input in a chosen mode, free of rendering so they test alone.

import type { BackendClient } from "../../bridge/backendClient";
import type { CompileMode } from "../../bridge/records";
import { runInMode, type CompiledRecord, type CompileEngine } from "../compileEngine";
import { classifyError } from "../errors";
import { batchTitle } from "./texts";

/**
 * One compile of `text` exactly as given, in `mode`: no domain is forced and no stage is reported, so
 * the studio's domain override and stage displays play no part.
 */
export function compileInMode(engine: CompileEngine, mode: string, text: string, maxRounds: number): CompiledRecord {
  return runInMode(engine, mode, text, { maxRounds }).compiled;
}

export interface BatchResult {
  line: string;
  status: "success" | "failure";
  /** The classified summary of a failure. */
  message?: string;
}

export interface BatchRunOptions {
  client: BackendClient;
  engine: CompileEngine;
  mode: CompileMode;
  maxRounds: number;
  /** Called after each line with the number of lines done. */
  onProgress(done: number): void;
  /** Lets the page draw between lines (each compile holds the page while it runs). */
  pause(): Promise<void>;
  /** Ends the run before the next line (the dialog is gone). */
  stopped?(): boolean;
}

/**
 * Compiles the lines one after another, each stored as a new prompt with one compile. A failing line is
 * recorded with its summary and the run goes on; a prompt whose compile could not be saved stays stored.
 */
export async function runBatch(lines: readonly string[], options: BatchRunOptions): Promise<BatchResult[]> {
  const { client, engine, mode, maxRounds } = options;
  const results: BatchResult[] = [];
  for (const line of lines) {
    if (options.stopped?.()) break;
    try {
      const compiled = compileInMode(engine, mode, line, maxRounds);
      const prompt = await client.createPrompt(batchTitle(line), line);
      await client.saveCompile(prompt.id, mode, engine.toCompactJson(compiled));
      results.push({ line, status: "success" });
    } catch (e) {
      results.push({ line, status: "failure", message: classifyError(e).summary });
    }
    options.onProgress(results.length);
    await options.pause();
  }
  return results;
}
