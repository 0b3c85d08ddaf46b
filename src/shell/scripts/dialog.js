// alert() of the page goes to the dialog service's message box and returns at once. confirm() stays
// synchronous: the shell answers the web view's own request with its yes/no question, and the caller goes
// on only with the user's answer.
(() => {
  "use strict";
  window.alert = function alert(message) {
    const text = message === undefined ? "" : String(message);
    window.__korvanta.invoke("plugin:dialog|message", { message: text }).catch(() => {});
  };
})();
