// Requests to the cloud API, authorised by the signed-in account's access token.
import type { Compile, Project, Prompt, Template } from "../bridge/records";
import type { AuthApi } from "./authApi";

export interface SyncPayload {
  projects: Project[];
  templates: Template[];
  prompts: Prompt[];
  compiles: Compile[];
}

/** The pull answer as it arrives: lists of records in the store's form and the service's time. */
export interface PullAnswer {
  projects: unknown;
  templates: unknown;
  prompts: unknown;
  compiles: unknown;
  serverTime: unknown;
}

export interface CloudClient {
  getAccessToken(): Promise<string | null>;
  /** The signed-in account's id, or null; sync uses it to keep one account's library out of another's. */
  getAccountId(): Promise<string | null>;
  cloudRequest(path: string, options?: { method?: string; body?: string }): Promise<unknown>;
  pullSync(since: string | null): Promise<PullAnswer>;
  pushSync(payload: SyncPayload): Promise<void>;
}

export type Fetch = (url: string, init: RequestInit) => Promise<Response>;

/** `apiHost` is the cloud API host's address; requests go under "<host>/api/korvanta". */
export function createCloudClient(auth: AuthApi, apiHost: string, fetchImpl: Fetch = fetch): CloudClient {
  const base = `${apiHost.replace(/\/+$/, "")}/api/korvanta`;

  async function currentSession() {
    const { data } = await auth.getSession();
    return data?.session ?? null;
  }

  async function cloudRequest(path: string, options: { method?: string; body?: string } = {}): Promise<unknown> {
    const token = (await currentSession())?.access_token;
    if (!token) throw new Error("Not signed in.");
    const response = await fetchImpl(base + path, {
      method: options.method ?? "GET",
      body: options.body,
      headers: { "Content-Type": "application/json", Authorization: `Bearer ${token}` },
    });
    if (response.status < 200 || response.status > 299) {
      let answer: unknown = {};
      try {
        answer = await response.json();
      } catch {
        answer = {};
      }
      const error = answer !== null && typeof answer === "object" ? (answer as { error?: unknown }).error : undefined;
      throw new Error(typeof error === "string" && error !== "" ? error : `Request failed (${response.status})`);
    }
    return response.json();
  }

  return {
    async getAccessToken() {
      return (await currentSession())?.access_token ?? null;
    },
    async getAccountId() {
      const id = (await currentSession())?.user?.id;
      return typeof id === "string" && id !== "" ? id : null;
    },
    cloudRequest,
    async pullSync(since) {
      const query = typeof since === "string" && since !== "" ? `?since=${encodeURIComponent(since)}` : "";
      return (await cloudRequest(`/sync${query}`)) as PullAnswer;
    },
    async pushSync(payload) {
      await cloudRequest("/sync", { method: "POST", body: JSON.stringify(payload) });
    },
  };
}
