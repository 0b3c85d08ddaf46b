// Link takeover of the URL opener: a primary-button click on a link that would open a new window (target
// "_blank", or Ctrl or Shift held) to an http, https, mailto or tel address goes to the system's default
// handler, and the page stays. Every other click keeps the web view's own behaviour.
(() => {
  "use strict";
  const schemes = new Set(["http:", "https:", "mailto:", "tel:"]);
  window.addEventListener("click", (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.altKey || event.metaKey) return;
    const link = event.composedPath().find((node) => node instanceof Element && node.localName === "a");
    if (!link) return;
    const raw = link.getAttribute("href") ?? link.getAttribute("xlink:href");
    if (!raw) return;
    if (link.getAttribute("target") !== "_blank" && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(raw, document.baseURI);
    } catch {
      return;
    }
    if (!schemes.has(url.protocol)) return;
    event.preventDefault();
    window.__korvanta.invoke("plugin:opener|open_url", { url: url.href }).catch(() => {});
  });
})();
