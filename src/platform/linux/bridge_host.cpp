#include "platform/linux/bridge_host.h"

#include "lib/text.h"

#include "app/embedded_assets.h"
#include "app/grants.h"
#include "platform/linux/shell_services.h"
#include "platform/linux/webkit_ptr.h"

namespace hv::linux_shell {
namespace {

constexpr const char* channel = "halvanto";
constexpr std::string_view page_origin = "halvanto://localhost/";

// A reply that WebKit waits for; answered once, on the main thread.
struct PendingReply {
  ScriptMessageReplyPtr reply;
  GObjectPtr<JSCContext> context;

  void send(const Reply& value) const {
    const std::string text = encode_reply(value);
    GObjectPtr<JSCValue> js(jsc_value_new_string(context.get(), text.c_str()));
    webkit_script_message_reply_return_value(reply.get(), js.get());
  }
};

void refuse(const PendingReply& pending, std::string text) { pending.send(Reply{false, std::move(text)}); }

void handle(NativeWindow& window, const std::string& text, const std::shared_ptr<PendingReply>& pending) {
  GtkShell& shell = *window.shell;
  const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
  if (!message.is_object() || message.value("nonce", "") != window.nonce) return refuse(*pending, "Refused: not a page of this window.");
  const char* uri = webkit_web_view_get_uri(window.view);
  if (!uri || !std::string_view(uri).starts_with(page_origin)) return refuse(*pending, "Refused: not an embedded page.");

  const std::string kind = message.value("kind", "");
  if (kind == "command") {
    const std::string command = message.value("command", "");
    Answer answer([&shell, pending](Reply reply) {
      shell.run_on_main([pending, reply = std::move(reply)] { pending->send(reply); });
    });
    Call call{command, message.value("args", nlohmann::json::object()), window.label, std::move(answer)};
    if (!shell.hooks().command || !shell.hooks().command(std::move(call))) {
      refuse(*pending, concat("Command ", command, " not found"));
    }
    return;
  }
  if (kind == "service") {
    const std::string area = message.value("area", "");
    const std::string operation = message.value("operation", "");
    if (!service_granted(shell.config().capability, window.label, area, operation)) {
      return refuse(*pending, concat(area, ".", operation, " not allowed in window `", window.label, "`"));
    }
    call_service(window, area, operation, message.value("args", nlohmann::json::object()),
                 [pending](const Reply& reply) { pending->send(reply); });
    return;
  }
  if (kind == "emit") {
    if (!service_granted(shell.config().capability, window.label, "event", "emit")) {
      return refuse(*pending, concat("event.emit not allowed in window `", window.label, "`"));
    }
    shell.emit(message.value("event", ""), message.value("payload", nlohmann::json()));
    return pending->send(Reply{true, nullptr});
  }
  refuse(*pending, "Refused: unknown message.");
}

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto pending = std::make_shared<PendingReply>(PendingReply{{webkit_script_message_reply_ref(reply), {}}, retain(jsc_value_get_context(value))});
  if (!jsc_value_is_string(value)) {
    refuse(*pending, "Refused: not a bridge message.");
    return TRUE;
  }
  GCharPtr text(jsc_value_to_string(value));
  handle(*window, text.get(), pending);
  return TRUE;
}

}  // namespace

void attach_bridge(GtkShell& shell, NativeWindow& window) {
  const nlohmann::json init = {{"label", window.label}, {"nonce", window.nonce}, {"mediaBase", shell.media_base()}};
  const std::string source = std::string(embedded::bridge_script) + "(window, " + init.dump() + ");";
  const char* pages[] = {"halvanto://localhost/*", nullptr};
  const UserScriptPtr script(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, pages, nullptr));
  webkit_user_content_manager_add_script(window.content.get(), script.get());
  webkit_user_content_manager_register_script_message_handler_with_reply(window.content.get(), channel, nullptr);
  g_signal_connect(window.content.get(), "script-message-with-reply-received::halvanto", G_CALLBACK(on_message), &window);
}

}  // namespace hv::linux_shell
