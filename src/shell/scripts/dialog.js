// alert() of the page goes to the dialog service's message box and returns at once. confirm() stays the
// web view's own, which the shell answers with its yes/no question before the caller goes on.
(() => {
  "use strict";
  window.alert = function alert(message) {
    const text = message === undefined ? "" : String(message);
    window.__korvanta.invoke("plugin:dialog|message", { message: text }).catch(() => {});
  };
})();
