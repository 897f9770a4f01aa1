// The page side of the desktop bridge, run at document start in the top frame of every window.
// The native side appends the call that gives it the window's label, a per-window nonce and the text of
// a refused message; the nonce stays inside this closure, so frames showing local files cannot send
// commands.
(function (window, shell) {
  "use strict";
  const channel = window.webkit.messageHandlers.halvanto;
  const listeners = new Map();

  function send(message) {
    let posted;
    try {
      posted = JSON.stringify({ ...message, nonce: shell.nonce });
    } catch {
      // A cycle, a BigInt or nesting too deep to write: the caller's promise rejects, as it would for a
      // message the native side cannot read, rather than the call throwing past its catch.
      return Promise.reject(shell.notABridgeMessage);
    }
    return channel.postMessage(posted).then((text) => {
      const reply = JSON.parse(text);
      if (reply.ok) return reply.value;
      throw reply.error;
    });
  }

  function listen(event, handler) {
    let handlers = listeners.get(event);
    if (!handlers) listeners.set(event, (handlers = new Set()));
    const entry = (payload) => handler(payload);
    handlers.add(entry);
    return () => {
      handlers.delete(entry);
    };
  }

  // Events from the native side and from other windows arrive here.
  function deliver(event, payload) {
    const handlers = listeners.get(event);
    if (!handlers) return;
    for (const handler of [...handlers]) {
      try {
        handler(payload);
      } catch (error) {
        setTimeout(() => {
          throw error;
        });
      }
    }
  }

  const bridge = Object.freeze({
    label: shell.label,
    mediaBase: shell.mediaBase,
    invoke: (command, args) => send({ kind: "command", command, args: args ?? {} }),
    service: (area, operation, args) => send({ kind: "service", area, operation, args: args ?? {} }),
    listen,
    emit: (event, payload) => send({ kind: "emit", event, payload: payload === undefined ? null : payload }),
  });
  Object.defineProperty(window, "halvanto", { value: bridge, enumerable: false, configurable: false, writable: false });
  Object.defineProperty(window, "__halvantoDeliver", { value: deliver, enumerable: false, configurable: false, writable: false });
})
