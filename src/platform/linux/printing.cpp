#include "platform/linux/printing.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "lib/c_handle.h"

namespace hv::linux_shell {
namespace {

// GTK's own file printer, which writes the job to the settings' output URI.
constexpr const char* file_printer = "Print to File";

// The PDF file prints go to, or null when prints open the print dialog (always, unless the test
// environment asks otherwise).
const char* print_file_target() {
  const char* path = g_getenv("HV_PRINT_TO_FILE");
  return path && *path ? path : nullptr;
}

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

// Prints without a dialog into the file, written under a passing name until the print is whole.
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

}  // namespace

// WebKitGTK lays a print out on the set-up's paper, in its orientation and inside its margins, whatever
// the page's own print rule asks. Report pages are US letter pages with margins of their own; on the
// machine's default paper (A4, say) or inside further margins every page would spill onto a second
// sheet.
GObjectPtr<GtkPageSetup> page_setup_for(PageOrientation orientation) {
  if (orientation == PageOrientation::page_default) return GObjectPtr<GtkPageSetup>();
  GObjectPtr<GtkPageSetup> setup(gtk_page_setup_new());
  const CHandle<GtkPaperSize, gtk_paper_size_free> letter(gtk_paper_size_new(GTK_PAPER_NAME_LETTER));
  gtk_page_setup_set_paper_size(setup.get(), letter.get());
  gtk_page_setup_set_orientation(setup.get(), orientation == PageOrientation::landscape
                                                  ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                  : GTK_PAGE_ORIENTATION_PORTRAIT);
  gtk_page_setup_set_top_margin(setup.get(), 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_bottom_margin(setup.get(), 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_left_margin(setup.get(), 0, GTK_UNIT_POINTS);
  gtk_page_setup_set_right_margin(setup.get(), 0, GTK_UNIT_POINTS);
  return setup;
}

void print_view(WebKitWebView* view, GtkWindow* window, PageOrientation orientation) {
  const GObjectPtr<WebKitPrintOperation> operation(webkit_print_operation_new(view));
  if (const auto setup = page_setup_for(orientation))
    webkit_print_operation_set_page_setup(operation.get(), setup.get());
  if (const char* file = print_file_target()) {
    print_to_file(operation.get(), file);
  } else {
    webkit_print_operation_run_dialog(operation.get(), window);
  }
}

}  // namespace hv::linux_shell
