// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { SignInScreen } from "./SignInScreen";
import { createFakeAuth, sessionFor } from "./testing";

afterEach(cleanup);

function setup() {
  const auth = createFakeAuth();
  const onAuthenticated = vi.fn();
  render(<SignInScreen auth={auth} onAuthenticated={onAuthenticated} />);
  const type = (label: string, value: string) => fireEvent.change(screen.getByLabelText(label), { target: { value } });
  const submit = () =>
    act(async () => void fireEvent.click(screen.getAllByRole("button", { name: /^Sign (In|Up)$/ })[2]));
  return { auth, onAuthenticated, type, submit };
}

describe("SignInScreen", () => {
  it.each([
    ["sign-in with a blank e-mail", "Sign In", "   ", "secret", "Enter your email and password."],
    ["sign-in without a password", "Sign In", "a@example.com", "", "Enter your email and password."],
    [
      "sign-up with a 5-character password",
      "Sign Up",
      "a@example.com",
      "12345",
      "Password must be at least 6 characters.",
    ],
  ])("%s is refused without a call", async (_name, mode, email, password, message) => {
    const { auth, type, submit } = setup();
    fireEvent.click(screen.getAllByRole("button", { name: mode })[0]);
    type("Email", email);
    type("Password", password);
    await submit();
    expect(screen.getByRole("alert").textContent).toContain(message);
    expect(auth.calls).toEqual([]);
  });

  it("signs in with the trimmed e-mail and the password as typed, then reports success", async () => {
    const { auth, onAuthenticated, type, submit } = setup();
    type("Email", "  a@example.com ");
    type("Password", " 12 ");
    await submit();
    expect(auth.calls).toEqual(["signInWithPassword a@example.com  12 "]);
    expect(onAuthenticated).toHaveBeenCalledTimes(1);
  });

  it("shows the mapped error and returns the button's label", async () => {
    const { auth, type, submit } = setup();
    auth.signInError = { message: "Invalid login credentials", status: 400 };
    type("Email", "a@example.com");
    type("Password", "bad");
    await submit();
    expect(screen.getByRole("alert").textContent).toContain("Wrong email or password.");
    expect(screen.getAllByRole("button", { name: "Sign In" })).toHaveLength(2);
  });

  it("a sign-up without a session asks to check the e-mail; back keeps the fields", async () => {
    const { auth, onAuthenticated, type, submit } = setup();
    fireEvent.click(screen.getAllByRole("button", { name: "Sign Up" })[0]);
    type("Email", " new@example.com ");
    type("Password", "123456");
    await submit();
    expect(auth.calls).toEqual(["signUp new@example.com 123456"]);
    expect(onAuthenticated).not.toHaveBeenCalled();
    expect(screen.getByText("Check your email")).toBeTruthy();
    expect(screen.getByText("new@example.com").tagName).toBe("STRONG");
    fireEvent.click(screen.getByRole("button", { name: "Back to sign in" }));
    expect((screen.getByLabelText("Email") as HTMLInputElement).value).toBe("new@example.com");
    expect((screen.getByLabelText("Password") as HTMLInputElement).autocomplete).toBe("current-password");
  });

  it("a sign-up that signs in at once reports success", async () => {
    const { auth, onAuthenticated, type, submit } = setup();
    auth.signUpSession = sessionFor("n@example.com");
    fireEvent.click(screen.getAllByRole("button", { name: "Sign Up" })[0]);
    type("Email", "n@example.com");
    type("Password", "123456");
    await submit();
    expect(onAuthenticated).toHaveBeenCalledTimes(1);
  });

  it("the sign-in link needs only the e-mail", async () => {
    const { auth, type } = setup();
    type("Email", "  ");
    fireEvent.click(screen.getByRole("button", { name: "Email me a sign-in link" }));
    expect(screen.getByRole("alert").textContent).toContain("Enter your email first.");
    type("Email", " a@example.com ");
    await act(async () => void fireEvent.click(screen.getByRole("button", { name: "Email me a sign-in link" })));
    expect(auth.calls).toEqual(["signInWithOtp a@example.com"]);
    expect(screen.getByText(/We sent a sign-in link to a@example.com\./)).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(screen.getByLabelText("Email")).toBeTruthy();
  });

  it("choosing a mode clears the error", async () => {
    const { submit } = setup();
    await submit();
    expect(screen.queryByRole("alert")).not.toBeNull();
    fireEvent.click(screen.getAllByRole("button", { name: "Sign Up" })[0]);
    expect(screen.queryByRole("alert")).toBeNull();
  });
});
