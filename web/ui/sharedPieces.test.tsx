// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { CollapsibleGroup } from "./CollapsibleGroup";
import { ErrorNote } from "./ErrorNote";
import { classifyError, genericSummary } from "./errors";
import { KindTag } from "./KindTag";

afterEach(cleanup);

describe("ErrorNote", () => {
  it("shows the summary and the raw text under Details", () => {
    const { container } = render(<ErrorNote error={classifyError("<b>boom</b>")} />);
    expect(screen.getByRole("alert").textContent).toContain(genericSummary);
    expect(screen.getByText("Details")).toBeTruthy();
    // Outside text is text, never markup.
    expect(container.querySelector("pre")?.textContent).toBe("<b>boom</b>");
    expect(container.querySelector("b")).toBeNull();
  });

  it.each([
    ["empty", { summary: "S", raw: "" }],
    ["equal to the summary", { summary: "S", raw: "S" }],
  ])("has no Details when the raw text is %s", (_l, error) => {
    render(<ErrorNote error={error} />);
    expect(screen.queryByText("Details")).toBeNull();
  });
});

describe("KindTag", () => {
  it("carries the kind as text and class", () => {
    const { container } = render(<KindTag kind="unresolved" />);
    const tag = container.querySelector("span")!;
    expect(tag.textContent).toBe("unresolved");
    expect(tag.className).toBe("qx-kind-tag qx-kind-unresolved");
  });
});

describe("CollapsibleGroup", () => {
  it("shows nothing with a count of 0", () => {
    const { container } = render(
      <CollapsibleGroup title="Favorites" count={0}>
        <p>x</p>
      </CollapsibleGroup>,
    );
    expect(container.innerHTML).toBe("");
  });

  it("toggles open and closed, showing its content only while open", () => {
    render(
      <CollapsibleGroup title="Favorites" count={2} accent="red">
        <p>inside</p>
      </CollapsibleGroup>,
    );
    const header = screen.getByRole("button");
    expect(header.textContent).toBe("▾Favorites (2)");
    expect(header.getAttribute("aria-expanded")).toBe("true");
    fireEvent.click(header);
    expect(header.textContent).toBe("▸Favorites (2)");
    expect(header.getAttribute("aria-expanded")).toBe("false");
    expect(screen.queryByText("inside")).toBeNull();
  });

  it("can start closed", () => {
    render(
      <CollapsibleGroup title="G" count={1} defaultOpen={false}>
        <p>inside</p>
      </CollapsibleGroup>,
    );
    expect(screen.queryByText("inside")).toBeNull();
  });
});
