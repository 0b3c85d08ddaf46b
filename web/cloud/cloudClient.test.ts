import { describe, expect, it } from "vitest";
import { createCloudClient } from "./cloudClient";
import { createFakeAuth, sessionFor } from "./testing";

function recordingFetch(answer: () => Response | Promise<Response>) {
  const sent: { url: string; init: RequestInit }[] = [];
  const fetchImpl = async (url: string, init: RequestInit) => {
    sent.push({ url, init });
    return answer();
  };
  return { sent, fetchImpl };
}

const json = (status: number, body: unknown) =>
  new Response(JSON.stringify(body), { status, headers: { "Content-Type": "application/json" } });

function signedIn() {
  const auth = createFakeAuth();
  auth.session = sessionFor("a@example.com");
  return auth;
}

describe("cloudRequest", () => {
  it('without a session fails with "Not signed in." and sends nothing', async () => {
    const { sent, fetchImpl } = recordingFetch(() => json(200, {}));
    const cloud = createCloudClient(createFakeAuth(), "https://api.example", fetchImpl);
    await expect(cloud.cloudRequest("/sync")).rejects.toThrow("Not signed in.");
    expect(sent).toEqual([]);
  });

  it("sends the bearer token and JSON content type under the API base", async () => {
    const { sent, fetchImpl } = recordingFetch(() => json(200, { ok: 1 }));
    const cloud = createCloudClient(signedIn(), "https://api.example/", fetchImpl);
    expect(await cloud.cloudRequest("/sync", { method: "POST", body: "{}" })).toEqual({ ok: 1 });
    expect(sent[0].url).toBe("https://api.example/api/korvanta/sync");
    expect(sent[0].init.method).toBe("POST");
    expect(sent[0].init.headers).toEqual({ "Content-Type": "application/json", Authorization: "Bearer token-acct-1" });
  });

  it.each([
    ["the server's error text", () => json(403, { error: "Forbidden for this account" }), "Forbidden for this account"],
    ["an empty error text", () => json(500, { error: "" }), "Request failed (500)"],
    [
      "a refusal that is not JSON",
      () => new Response("<html>bad gateway</html>", { status: 502 }),
      "Request failed (502)",
    ],
    ["an error that is no text", () => json(400, { error: { code: 1 } }), "Request failed (400)"],
  ])("a refused request fails with %s", async (_name, answer, message) => {
    const { fetchImpl } = recordingFetch(answer);
    await expect(createCloudClient(signedIn(), "https://api.example", fetchImpl).cloudRequest("/x")).rejects.toThrow(
      message,
    );
  });

  it("a transport failure fails with the transport's message", async () => {
    const cloud = createCloudClient(signedIn(), "https://api.example", async () => {
      throw new TypeError("Load failed");
    });
    await expect(cloud.cloudRequest("/sync")).rejects.toThrow("Load failed");
  });

  it("an accepted answer that is not JSON fails", async () => {
    const { fetchImpl } = recordingFetch(() => new Response("not json", { status: 200 }));
    await expect(createCloudClient(signedIn(), "https://api.example", fetchImpl).cloudRequest("/x")).rejects.toThrow();
  });
});

describe("pullSync", () => {
  it.each([
    ["no since: no query", null, "https://api.example/api/korvanta/sync"],
    ["an empty since: no query", "", "https://api.example/api/korvanta/sync"],
    [
      "a plus sign and colons are percent-encoded",
      "2025-03-01T09:00:00.123+01:00",
      "https://api.example/api/korvanta/sync?since=2025-03-01T09%3A00%3A00.123%2B01%3A00",
    ],
  ])("%s", async (_name, since, url) => {
    const { sent, fetchImpl } = recordingFetch(() => json(200, {}));
    await createCloudClient(signedIn(), "https://api.example", fetchImpl).pullSync(since);
    expect(sent[0].url).toBe(url);
    expect(sent[0].init.method).toBe("GET");
  });
});
