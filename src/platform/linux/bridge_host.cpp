/*
 * Carries calls from a window's page to native code and their answers back. attach_bridge installs
 * the script and the handler; a message then reaches on_message, which wraps WebKit's reply in an
 * Answer, and handle checks where it came from before passing it on as a command, a service call
 * or an event. An answer may be given later and on another thread, but it is sent to the page on
 * the main thread.
 */
#include "platform/linux/bridge_host.h"

#include "app/embedded_assets.h"
#include "app/grants.h"
#include "lib/bridge_message.h"
#include "lib/text.h"
#include "platform/linux/shell_services.h"
#include "platform/linux/webkit_ptr.h"

namespace hv::linux_shell {
namespace {

constexpr const char* channel = "halvanto";
// Matched as a prefix, so the closing slash counts: without it a longer host name with the same
// beginning would match too.
constexpr std::string_view page_origin = "halvanto://localhost/";

// A reply that WebKit waits for; answered once, on the main thread.
struct PendingReply {
  ScriptMessageReplyPtr reply;
  // Kept with the reply because building the answer's string needs it, perhaps long after the
  // signal handler has returned.
  GObjectPtr<JSCContext> context;

  void send(const Reply& value) const {
    const std::string text = encode_reply(value);
    GObjectPtr<JSCValue> js(jsc_value_new_string(context.get(), text.c_str()));
    webkit_script_message_reply_return_value(reply.get(), js.get());
  }
};

// The call's answer: sent at once when it comes on the main thread, else posted to it.
Answer answer_for(GtkShell& shell, std::shared_ptr<PendingReply> pending) {
  // The shell is held by reference and must outlive any answer still open. `pending` is shared
  // because the posted closure may outlive this one.
  return Answer([&shell, pending = std::move(pending)](Reply reply) {
    if (g_main_context_is_owner(g_main_context_default())) return pending->send(reply);
    shell.run_on_main([pending, reply = std::move(reply)] { pending->send(reply); });
  });
}

// The nonce and the page's current address are checked before the kind is looked at, so no
// command, service or event runs for a message that fails either. `answer` is the caller's own
// object; the branches that hand the call on move it away.
void handle(NativeWindow& window, std::string_view text, Answer& answer) {
  GtkShell& shell = *window.shell;
  auto message = read_bridge_message(text);
  if (!message) return answer.reject_text(std::string(message.error()));
  if (message->nonce != window.nonce) return answer.reject_text("Refused: not a page of this window.");
  const char* uri = webkit_web_view_get_uri(window.view);
  if (!uri || !std::string_view(uri).starts_with(page_origin))
    return answer.reject_text("Refused: not an embedded page.");

  const Capability& capability = shell.config().capability;
  if (message->kind == "command") {
    Call call{std::move(message->command), std::move(message->args), window.label, std::move(answer)};
    // The answer now lives in `call`, so an unknown command is rejected through `call.answer`; the
    // local `answer` has been moved from.
    if (!shell.hooks().command || !shell.hooks().command(call)) {
      call.answer.reject_text(concat("Command ", call.command, " not found"));
    }
    return;
  }
  if (message->kind == "service") {
    const std::string& area = message->area;
    const std::string& operation = message->operation;
    if (!service_granted(capability, window.label, area, operation)) {
      return answer.reject_text(concat(area, ".", operation, " not allowed in window `", window.label, "`"));
    }
    return call_service(window, area, operation, std::move(message->args), std::move(answer));
  }
  if (message->kind == "emit") {
    // Events have a message kind of their own but are granted like a service, under the area
    // "event" and the operation "emit".
    if (!service_granted(capability, window.label, "event", "emit")) {
      return answer.reject_text(concat("event.emit not allowed in window `", window.label, "`"));
    }
    shell.emit(message->event, message->payload);
    return answer.resolve(nullptr);
  }
  answer.reject_text("Refused: unknown message.");
}

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto pending = std::make_shared<PendingReply>(
      PendingReply{{webkit_script_message_reply_ref(reply), {}}, retain(jsc_value_get_context(value))});
  Answer answer = answer_for(*window->shell, std::move(pending));
  guarded(answer, [&] {
    if (!jsc_value_is_string(value)) return answer.reject_text(std::string(not_a_bridge_message));
    GCharPtr text(jsc_value_to_string(value));
    handle(*window, text.get(), answer);
  });
  // Ends the signal's emission here; the reply, kept by its own reference, may still be
  // unanswered.
  return TRUE;
}

}  // namespace

void attach_bridge(GtkShell& shell, NativeWindow& window) {
  const Json init = {{"label", window.label},
                     {"nonce", window.nonce},
                     {"mediaBase", shell.media_base()},
                     {"notABridgeMessage", not_a_bridge_message}};
  // The script text must evaluate to a function: it is called on the spot with the page's window
  // and the JSON object.
  const std::string source = std::string(embedded::bridge_script) + "(window, " + init.dump() + ");";
  const char* pages[] = {"halvanto://localhost/*", nullptr};
  const UserScriptPtr script(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, pages, nullptr));
  webkit_user_content_manager_add_script(window.content.get(), script.get());
  webkit_user_content_manager_register_script_message_handler_with_reply(window.content.get(), channel, nullptr);
  // The signal's detail must equal `channel`, or no message arrives. The window is passed by
  // address, so it must not move or go while the content manager can still signal.
  g_signal_connect(window.content.get(), "script-message-with-reply-received::halvanto", G_CALLBACK(on_message),
                   &window);
}

}  // namespace hv::linux_shell
