#include "platform/linux/print_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {
namespace {

// GTK's own file printer, which writes the job to the settings' output URI.
constexpr const char* file_printer = "Print to File";

struct FilePrint {
  std::string part;
  std::string path;
  bool failed = false;
};

void on_failed(WebKitPrintOperation*, GError* error, gpointer data) {
  static_cast<FilePrint*>(data)->failed = true;
  std::fprintf(stderr, "printing to a file failed: %s\n", error ? error->message : "unknown error");
}

// Called after "failed" too; ends the job and lets go of the operation it held.
void on_finished(WebKitPrintOperation* operation, gpointer data) {
  const std::unique_ptr<FilePrint> job(static_cast<FilePrint*>(data));
  g_signal_handlers_disconnect_by_data(operation, data);
  std::error_code error;
  if (job->failed) {
    std::filesystem::remove(job->part, error);
  } else {
    std::filesystem::rename(job->part, job->path, error);
    if (error) std::fprintf(stderr, "printing to a file: %s\n", error.message().c_str());
  }
  g_object_unref(operation);
}

}  // namespace

const char* print_file_target() {
  const char* path = g_getenv("HV_PRINT_TO_FILE");
  return path && *path ? path : nullptr;
}

void print_to_file(WebKitPrintOperation* operation, const char* path) {
  auto* job = new FilePrint{std::string(path) + ".part", path};
  const GCharPtr uri(g_filename_to_uri(job->part.c_str(), nullptr, nullptr));
  if (!uri) {
    std::fprintf(stderr, "printing to a file: %s is not an absolute path\n", path);
    delete job;
    return;
  }
  const GObjectPtr<GtkPrintSettings> settings(gtk_print_settings_new());
  gtk_print_settings_set_printer(settings.get(), file_printer);
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
  gtk_print_settings_set(settings.get(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri.get());
  webkit_print_operation_set_print_settings(operation, settings.get());
  // the print outlives the call that starts it: the job holds the operation until it has finished
  g_object_ref(operation);
  g_signal_connect(operation, "failed", G_CALLBACK(on_failed), job);
  g_signal_connect(operation, "finished", G_CALLBACK(on_finished), job);
  webkit_print_operation_print(operation);
}

}  // namespace hv::linux_shell
