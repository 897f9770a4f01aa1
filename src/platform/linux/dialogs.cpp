/*
 * Shows the open, save and message dialogs that a page asks for. The three entry points share
 * show_dialog, which reads the arguments into one Request and then lets either the file named by
 * HV_DIALOG_ANSWERS or the user answer. Nothing here blocks while a dialog is up: the Answer moves
 * into a heap object tied to the dialog's response signal, and it is resolved when the user
 * responds.
 */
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

// One shape for all three dialogs. A field that a dialog has no use for, such as `message` in a
// file chooser, is still read and logged but has no effect.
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

// A null argument takes its default: empty text, false, or "info" for the kind. A null `filters`
// means no filters, while any other value that is not a list fails the request.
std::expected<Request, std::string> read_request(std::string_view operation, const Args& args) {
  Request request;
  request.operation = std::string(operation);
  request.title = args.text_or_null("title").value_or("");
  request.default_path = args.text_or_null("defaultPath").value_or("");
  request.multiple = args.boolean_or_null("multiple").value_or(false);
  request.directory = args.boolean_or_null("directory").value_or(false);
  request.message = args.text_or_null("message").value_or("");
  request.kind = args.text_or_null("kind").value_or("info");
  const Json& filters = args.json("filters");
  if (filters.is_null()) return request;
  if (!filters.is_array()) return std::unexpected(concat("dialog.", operation, ": `filters` must be a list"));
  for (const auto& filter : filters) {
    // The default iterators are placeholders for a filter that is not an object. The test below
    // asks is_object first, so they are never compared with `filter.end()`, which would not be
    // valid for iterators of different values.
    const auto name = filter.is_object() ? filter.find("name") : Json::const_iterator();
    const auto extensions = filter.is_object() ? filter.find("extensions") : Json::const_iterator();
    if (!filter.is_object() || extensions == filter.end() || !extensions->is_array()) {
      return std::unexpected(concat("dialog.", operation, ": a filter needs `name` and `extensions`"));
    }
    // Within a filter, a missing or non-text name becomes empty and extensions that are not text
    // are dropped.
    Filter f{name != filter.end() && name->is_string() ? name->get<std::string>() : std::string(), {}};
    for (const auto& extension : *extensions) {
      if (extension.is_string()) f.extensions.push_back(extension.get<std::string>());
    }
    request.filters.push_back(std::move(f));
  }
  return request;
}

Json request_json(const Request& request) {
  Json filters = Json::array();
  for (const auto& f : request.filters) filters.push_back({{"name", f.name}, {"extensions", f.extensions}});
  return {{"operation", request.operation},      {"title", request.title},
          {"defaultPath", request.default_path}, {"multiple", request.multiple},
          {"directory", request.directory},      {"filters", filters},
          {"message", request.message},          {"kind", request.kind}};
}

// The answer that the answers file gives for this kind of dialog (null when it names none).
void scripted_answer(const std::string& file, const Request& request, Answer answer) {
  {
    // The block closes the log before the answers are read, so the request is written out even
    // when the answers turn out to be unusable. The log gets one JSON object per line.
    std::ofstream log(file + ".requests", std::ios::app);
    log << request_json(request).dump() << '\n';
  }
  std::ifstream in(file);
  // Parsing does not throw here: a missing file reads as empty text, which gives a discarded
  // value, and that is not an object, so it ends in the rejection below.
  const auto answers = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
  if (!answers.is_object()) return answer.reject_text(concat("the dialog answers in ", file, " are not a JSON object"));
  const auto it = answers.find(request.operation);
  // The value goes back as it stands, without being matched against the request. With {"save":
  // "/tmp/a.txt"} in the file, a save is answered with that path and an open with null.
  answer.resolve(it == answers.end() ? Json() : *it);
}

// Keeps an open chooser alive: GTK does not hold a native chooser by itself, so this reference
// must last until the response.
struct FileChooser {
  GObjectPtr<GtkFileChooserNative> chooser;
  // Needed again at the response, where `multiple` decides the shape of the answer.
  Request request;
  Answer answer;
};

void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  // Takes back the object that show_file_chooser released to the signal, so every return below
  // frees it along with its hold on the chooser.
  std::unique_ptr<FileChooser> owned(static_cast<FileChooser*>(data));
  // `data` is freed when this call ends, so a further response must not reach this handler.
  g_signal_handlers_disconnect_by_data(dialog, data);
  // Cancelling or closing the dialog is a normal outcome: the page gets null, not a rejection.
  if (response != GTK_RESPONSE_ACCEPT) return owned->answer.resolve(nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  // With `multiple`, even a single choice comes back as a list: ["/a/b.pdf"] rather than
  // "/a/b.pdf".
  if (owned->request.multiple) {
    Json paths = Json::array();
    const GStringList files(gtk_file_chooser_get_filenames(chooser));
    for (GSList* file = files.get(); file; file = file->next) paths.push_back(static_cast<char*>(file->data));
    return owned->answer.resolve(std::move(paths));
  }
  // Null when the choice has no local path; the page then sees the same answer as for a cancel.
  GCharPtr path(gtk_file_chooser_get_filename(chooser));
  owned->answer.resolve(path ? Json(path.get()) : Json());
}

void show_file_chooser(NativeWindow& window, Request request, Answer answer) {
  const bool save = request.operation == "save";
  // `save` is tested before `directory` here, in the title and in the button's label, so a save
  // request ignores `directory`.
  const GtkFileChooserAction action = save                ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                          : GTK_FILE_CHOOSER_ACTION_OPEN;
  const std::string title = !request.title.empty() ? request.title
                            : save                 ? "Save"
                            : request.directory    ? "Choose a Folder"
                                                   : "Open";
  GtkFileChooserNative* raw = gtk_file_chooser_native_new(title.c_str(), GTK_WINDOW(window.window), action,
                                                          save                ? "_Save"
                                                          : request.directory ? "_Choose"
                                                                              : "_Open",
                                                          "_Cancel");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(raw);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(raw), TRUE);
  // GTK does not allow multiple selection in a save chooser.
  gtk_file_chooser_set_select_multiple(chooser, request.multiple && !save);
  // GTK 3 replaces an existing file without asking unless this is set.
  if (save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  for (const auto& f : request.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();  // the chooser takes it over
    gtk_file_filter_set_name(filter, f.name.c_str());
    // Extensions are expected without their dot: "pdf" becomes the pattern "*.pdf".
    for (const auto& extension : f.extensions) gtk_file_filter_add_pattern(filter, ("*." + extension).c_str());
    gtk_file_chooser_add_filter(chooser, filter);
  }
  if (!request.default_path.empty()) {
    const fs::path path(request.default_path);
    std::error_code error;
    // An existing folder is opened as it is. Otherwise "/data/x.pdf" opens "/data" and, for a
    // save, proposes the name "x.pdf"; a bare "x.pdf" gives only the proposed name, and an open
    // ignores it. The error code makes a path that cannot be examined count as no folder instead
    // of throwing.
    if (fs::is_directory(path, error)) {
      gtk_file_chooser_set_current_folder(chooser, path.c_str());
    } else {
      if (path.has_parent_path() && path.is_absolute())
        gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
      if (save) gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
    }
  }
  // From here the response handler owns the object. `raw` stays usable below because the object
  // holds the chooser.
  auto* pending = new FileChooser{GObjectPtr<GtkFileChooserNative>(raw), std::move(request), std::move(answer)};
  g_signal_connect(raw, "response", G_CALLBACK(on_chooser_response), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(raw));
}

void show_message(NativeWindow& window, const Request& request, Answer answer) {
  const GtkMessageType type = request.kind == "error"     ? GTK_MESSAGE_ERROR
                              : request.kind == "warning" ? GTK_MESSAGE_WARNING
                                                          : GTK_MESSAGE_INFO;
  // The text is passed through "%s" so that a percent sign in it is shown, not read as a format.
  GtkWidget* dialog = gtk_message_dialog_new(
      GTK_WINDOW(window.window), static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), type,
      GTK_BUTTONS_OK, "%s", request.message.c_str());
  if (!request.title.empty()) gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
  // Held until the signal goes with the dialog; an answer not given by then rejects as dropped.
  auto* pending = new Answer(std::move(answer));
  g_signal_connect_data(
      dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint, gpointer data) {
        // Any response, the OK button or closing the box, resolves to null; the check keeps a
        // second response from answering again.
        if (auto* held = static_cast<Answer*>(data); held->open()) held->resolve(nullptr);
        // A message dialog does not go away by itself on a response. Destroying it also drops the
        // signal's closure, which deletes the held Answer, so `held` must not be used after this.
        gtk_widget_destroy(GTK_WIDGET(d));
      }),
      pending, [](gpointer data, GClosure*) { delete static_cast<Answer*>(data); }, GConnectFlags{});
  gtk_widget_show(dialog);
}

// Reads the request, then lets the answers file or the user answer.
void show_dialog(NativeWindow& window, std::string_view operation, const Args& args, Answer answer) {
  auto request = read_request(operation, args);
  if (!request) return answer.reject_text(std::move(request.error()));
  // Comes after the arguments are read, so malformed ones are rejected alike with or without the
  // answers file. No dialog is shown on this path.
  if (const char* answers = g_getenv("HV_DIALOG_ANSWERS")) return scripted_answer(answers, *request, std::move(answer));
  if (operation == "message") return show_message(window, *request, std::move(answer));
  show_file_chooser(window, std::move(*request), std::move(answer));
}

}  // namespace

// The operation's name selects the dialog, appears in argument errors and is the key looked up in
// the answers file, so renaming it here changes what that file must contain.
void open_dialog(NativeWindow& window, const Args& args, Answer answer) {
  show_dialog(window, "open", args, std::move(answer));
}
void save_dialog(NativeWindow& window, const Args& args, Answer answer) {
  show_dialog(window, "save", args, std::move(answer));
}
void message_dialog(NativeWindow& window, const Args& args, Answer answer) {
  show_dialog(window, "message", args, std::move(answer));
}

}  // namespace hv::linux_shell
