#include "platform/linux/dialogs.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "lib/text.h"

namespace hv::linux_shell {
namespace {

namespace fs = std::filesystem;

struct Filter {
  std::string name;
  std::vector<std::string> extensions;
};

struct Request {
  std::string operation;
  std::string title;
  std::string default_path;
  bool multiple = false;
  bool directory = false;
  std::vector<Filter> filters;
  std::string message;
  std::string kind;  // "info", "warning" or "error"
};

std::string text_or(const nlohmann::json& args, const char* key, std::string fallback = {}) {
  const auto it = args.find(key);
  return it != args.end() && it->is_string() ? it->get<std::string>() : std::move(fallback);
}

bool flag(const nlohmann::json& args, const char* key) {
  const auto it = args.find(key);
  return it != args.end() && it->is_boolean() && it->get<bool>();
}

std::expected<Request, std::string> read_request(std::string_view operation, const nlohmann::json& args) {
  Request request;
  request.operation = std::string(operation);
  request.title = text_or(args, "title");
  request.default_path = text_or(args, "defaultPath");
  request.multiple = flag(args, "multiple");
  request.directory = flag(args, "directory");
  request.message = text_or(args, "message");
  request.kind = text_or(args, "kind", "info");
  if (const auto filters = args.find("filters"); filters != args.end() && !filters->is_null()) {
    if (!filters->is_array()) return std::unexpected(concat("dialog.", operation, ": `filters` must be a list"));
    for (const auto& filter : *filters) {
      if (!filter.is_object() || !filter.contains("extensions") || !filter["extensions"].is_array()) {
        return std::unexpected(concat("dialog.", operation, ": a filter needs `name` and `extensions`"));
      }
      Filter f{text_or(filter, "name"), {}};
      for (const auto& extension : filter["extensions"]) {
        if (extension.is_string()) f.extensions.push_back(extension.get<std::string>());
      }
      request.filters.push_back(std::move(f));
    }
  }
  return request;
}

nlohmann::json request_json(const Request& request) {
  nlohmann::json filters = nlohmann::json::array();
  for (const auto& f : request.filters) filters.push_back({{"name", f.name}, {"extensions", f.extensions}});
  return {{"operation", request.operation}, {"title", request.title},       {"defaultPath", request.default_path},
          {"multiple", request.multiple},   {"directory", request.directory}, {"filters", filters},
          {"message", request.message},     {"kind", request.kind}};
}

// The answer that the answers file gives for this kind of dialog (null when it names none).
Reply scripted_answer(const std::string& file, const Request& request) {
  {
    std::ofstream log(file + ".requests", std::ios::app);
    log << request_json(request).dump() << '\n';
  }
  std::ifstream in(file);
  const auto answers = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
  if (!answers.is_object()) return Reply{false, concat("the dialog answers in ", file, " are not a JSON object")};
  return Reply{true, answers.value(request.operation, nlohmann::json())};
}

struct FileChooser {
  GObjectPtr<GtkFileChooserNative> chooser;
  Request request;
  std::function<void(Reply)> done;
};

void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<FileChooser> owned(static_cast<FileChooser*>(data));
  g_signal_handlers_disconnect_by_data(dialog, data);
  if (response != GTK_RESPONSE_ACCEPT) return owned->done(Reply{true, nullptr});
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  if (owned->request.multiple) {
    nlohmann::json paths = nlohmann::json::array();
    const GStringList files(gtk_file_chooser_get_filenames(chooser));
    for (GSList* file = files.get(); file; file = file->next) paths.push_back(static_cast<char*>(file->data));
    return owned->done(Reply{true, paths});
  }
  GCharPtr path(gtk_file_chooser_get_filename(chooser));
  owned->done(Reply{true, path ? nlohmann::json(path.get()) : nlohmann::json()});
}

void show_file_chooser(NativeWindow& window, Request request, std::function<void(Reply)> done) {
  const bool save = request.operation == "save";
  const GtkFileChooserAction action = save ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                          : GTK_FILE_CHOOSER_ACTION_OPEN;
  const std::string title = !request.title.empty() ? request.title : save ? "Save" : request.directory ? "Choose a Folder" : "Open";
  GtkFileChooserNative* raw = gtk_file_chooser_native_new(title.c_str(), GTK_WINDOW(window.window), action,
                                                          save ? "_Save" : request.directory ? "_Choose" : "_Open", "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(raw);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(raw), TRUE);
  gtk_file_chooser_set_select_multiple(chooser, request.multiple && !save);
  if (save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  for (const auto& f : request.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();  // the chooser takes it over
    gtk_file_filter_set_name(filter, f.name.c_str());
    for (const auto& extension : f.extensions) gtk_file_filter_add_pattern(filter, ("*." + extension).c_str());
    gtk_file_chooser_add_filter(chooser, filter);
  }
  if (!request.default_path.empty()) {
    const fs::path path(request.default_path);
    std::error_code error;
    if (fs::is_directory(path, error)) {
      gtk_file_chooser_set_current_folder(chooser, path.c_str());
    } else {
      if (path.has_parent_path() && path.is_absolute()) gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
      if (save) gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
    }
  }
  auto* pending = new FileChooser{GObjectPtr<GtkFileChooserNative>(raw), std::move(request), std::move(done)};
  g_signal_connect(raw, "response", G_CALLBACK(on_chooser_response), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(raw));
}

void show_message(NativeWindow& window, const Request& request, std::function<void(Reply)> done) {
  const GtkMessageType type = request.kind == "error"     ? GTK_MESSAGE_ERROR
                              : request.kind == "warning" ? GTK_MESSAGE_WARNING
                                                          : GTK_MESSAGE_INFO;
  GtkWidget* dialog = gtk_message_dialog_new(GTK_WINDOW(window.window), static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             type, GTK_BUTTONS_OK, "%s", request.message.c_str());
  if (!request.title.empty()) gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
  auto* pending = new std::function<void(Reply)>(std::move(done));
  g_signal_connect_data(
      dialog, "response",
      G_CALLBACK(+[](GtkDialog* d, gint, gpointer data) {
        (*static_cast<std::function<void(Reply)>*>(data))(Reply{true, nullptr});
        gtk_widget_destroy(GTK_WIDGET(d));
      }),
      pending, [](gpointer data, GClosure*) { delete static_cast<std::function<void(Reply)>*>(data); }, GConnectFlags{});
  gtk_widget_show(dialog);
}

}  // namespace

void dialog_service(NativeWindow& window, std::string_view operation, const nlohmann::json& args,
                    std::function<void(Reply)> done) {
  if (operation != "open" && operation != "save" && operation != "message") {
    return done(Reply{false, concat("dialog.", operation, " is not available")});
  }
  auto request = read_request(operation, args);
  if (!request) return done(Reply{false, request.error()});
  if (const char* answers = g_getenv("HV_DIALOG_ANSWERS")) return done(scripted_answer(answers, *request));
  if (operation == "message") return show_message(window, *request, std::move(done));
  show_file_chooser(window, std::move(*request), std::move(done));
}

}  // namespace hv::linux_shell
