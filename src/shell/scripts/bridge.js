// The page's door to the native side; the shell adds it to the page of the window "main" at document
// start, in the top frame only, and only on the app's own origin.
//
// Contract with the front end:
//   window.__korvanta.invoke(cmd: string, args?: object | Uint8Array) => Promise<unknown>
//   - args as an object: sent as JSON with its keys unchanged (absent: an empty object). A Uint8Array
//     inside the object is sent as its list of bytes (plugin:fs|write_text_file takes { path, data }).
//   - args as a Uint8Array: sent as raw bytes.
//   - The promise resolves with the parsed JSON answer (null for a command that answers nothing) and
//     rejects with the error text, a string ("Command <name> not found", a refused service call, the
//     store's own error texts).
//   window.__korvanta.invokeText(cmd, args?) => Promise<string>
//   - The same call; resolves with the answer's JSON text as the native side produced it, for the front
//     end to parse once. The answer crosses as one string: building its values across the process
//     boundary cost many times a JSON.parse.
//   - Calls are handled one after the other on the native side in the order they are made; several may be
//     outstanding; a dialog's call settles when the user closes the dialog.
//   window.__korvanta.onClosing(handler: () => unknown) => () => void
//   - The page's last work before the window closes (an editor text not yet saved). When the user closes
//     the window, the shell calls `closing()`, which runs the handler and settles once what it returned
//     has settled; the shell waits for that a bounded time only. One handler: a later one replaces it;
//     the returned function removes it.
(() => {
  "use strict";
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.korvanta;
  if (!channel || window.__korvanta) return;
  // Bound now, before any page script runs: a page that later replaces postMessage on the handler must
  // not receive the messages, which carry the token.
  const post = channel.postMessage.bind(channel);
  const token = "@KORVANTA_BRIDGE_TOKEN@";
  const text = (error) => (error && typeof error.message === "string" ? error.message : String(error));
  const asJson = (args) =>
    JSON.stringify(args === undefined || args === null ? {} : args, (_key, value) =>
      value instanceof Uint8Array ? Array.from(value) : value,
    );

  // The native side replies [ok, text]: the answer's JSON text, or the error text.
  function invokeText(cmd, args) {
    let message;
    try {
      message =
        args instanceof Uint8Array
          ? { token, cmd: String(cmd), bytes: args }
          : { token, cmd: String(cmd), json: asJson(args) };
    } catch (error) {
      return Promise.reject(text(error));
    }
    return Promise.resolve(post(message)).then(
      (reply) =>
        reply && reply[0] === true ? String(reply[1]) : Promise.reject(reply ? String(reply[1]) : "no answer"),
      (error) => Promise.reject(text(error)),
    );
  }

  const parse = (answer) => {
    try {
      return JSON.parse(answer);
    } catch {
      return Promise.reject("the answer is not JSON");
    }
  };

  function invoke(cmd, args) {
    return invokeText(cmd, args).then(parse);
  }

  let closingHandler = null;
  function onClosing(handler) {
    closingHandler = typeof handler === "function" ? handler : null;
    return () => {
      if (closingHandler === handler) closingHandler = null;
    };
  }
  function closing() {
    const handler = closingHandler;
    if (!handler) return Promise.resolve(null);
    return new Promise((resolve) => resolve(handler())).then(
      () => null,
      () => null,
    );
  }

  Object.defineProperty(window, "__korvanta", {
    value: Object.freeze({ invoke, invokeText, onClosing, closing }),
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
