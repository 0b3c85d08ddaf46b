// Benchmark runs only: reports the page's first contentful paint once.
(() => {
  const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.korvantaTrace;
  if (!handler) return;
  new PerformanceObserver((list, observer) => {
    if (list.getEntries().some((e) => e.name === "first-contentful-paint")) {
      observer.disconnect();
      handler.postMessage("first-paint");
    }
  }).observe({ type: "paint", buffered: true });
})();
