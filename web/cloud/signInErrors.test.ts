import { describe, expect, it } from "vitest";
import { mapSignInError } from "./signInErrors";

describe("mapSignInError", () => {
  it.each([
    ["wrong credentials", { message: "Invalid login credentials" }, "Wrong email or password."],
    [
      "unconfirmed",
      { message: "Email not confirmed" },
      "Please confirm your email before signing in — check your inbox.",
    ],
    [
      "fetch failure",
      new TypeError("Failed to fetch"),
      "Couldn't reach the server. Check your connection and try again.",
    ],
    [
      "WebKit's load failure",
      new TypeError("Load failed"),
      "Couldn't reach the server. Check your connection and try again.",
    ],
    [
      "a network word",
      { message: "NetworkError when attempting" },
      "Couldn't reach the server. Check your connection and try again.",
    ],
    ["anything else", { message: "User already registered" }, "Something went wrong. Please try again."],
    ["a plain text", "Invalid login credentials", "Wrong email or password."],
  ])("%s", (_name, error, summary) => {
    const mapped = mapSignInError(error);
    expect(mapped.summary).toBe(summary);
  });

  it("keeps the raw text, or the value's own text when its message is missing", () => {
    expect(mapSignInError({ message: "Invalid login credentials" }).raw).toBe("Invalid login credentials");
    expect(mapSignInError({ message: null }).raw).toBe("[object Object]");
    expect(mapSignInError("plain").raw).toBe("plain");
  });
});
