// What the command logic needs from the desktop platform, as small interfaces. The GTK/WebKitGTK
// implementations live in src/platform/linux; tests use fakes.
#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/json.h"
#include "lib/menu_model.h"

namespace hv {

// Sends an event with its payload to the pages of every window. Callable from any thread.
// The orientation a page asks to be printed in; `page_default` leaves the printer's set-up alone.
enum class PageOrientation { page_default, portrait, landscape };

class EventEmitter {
 public:
  virtual ~EventEmitter() = default;
  virtual void emit(std::string_view event, const Json& payload) = 0;
};

struct WindowSpec {
  std::string label;
  std::string url;  // an embedded page, such as "index.html?view=newcase"
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
};

// The windows of the program, known by label. Every member except `run_on_main` must be called on the
// main thread, which owns the windows.
class WindowShell : public EventEmitter {
 public:
  // Builds a window; gives the error text when it cannot (for example when the label is in use).
  virtual std::optional<std::string> build_window(const WindowSpec& spec) = 0;
  virtual bool has_window(std::string_view label) const = 0;
  virtual std::vector<std::string> window_labels() const = 0;
  virtual void show(std::string_view label) = 0;
  virtual void hide(std::string_view label) = 0;
  virtual void focus(std::string_view label) = 0;
  virtual void unminimize(std::string_view label) = 0;
  // Asks the window to close as if the user had closed it; its close handlers still run.
  virtual void request_close(std::string_view label) = 0;
  // Shows the print dialog for the window's page, its page set-up in the orientation the page asks for
  // (the engine does not take it from the page's own page rule); gives the error text when it cannot.
  virtual std::optional<std::string> print(std::string_view label, PageOrientation orientation) = 0;
  // Lets pages show the files below `folder` through the local-file scheme.
  virtual void widen_asset_scope(const std::filesystem::path& folder) = 0;
  // Runs `work` on the main thread, after the current event. Callable from any thread.
  virtual void run_on_main(std::function<void()> work) = 0;
  // Runs `work` on the main thread once `delay` has passed.
  virtual void run_on_main_after(std::chrono::milliseconds delay, std::function<void()> work) = 0;
  // Makes `menu` the menu of every window, present and future; `chosen` gets the id of every chosen
  // item that has one. Gives the error text when the menu cannot be built.
  virtual std::optional<std::string> set_application_menu(const MenuBar& menu,
                                                          std::function<void(std::string_view id)> chosen) = 0;
  // Ends the event loop; the program then exits with `code`.
  virtual void exit(int code) = 0;
};

// Shows a folder in the desktop's file manager, with one of its files selected where the file manager
// can do that. Returns once the file manager has been asked; gives the error text when it could not be.
class Revealer {
 public:
  virtual ~Revealer() = default;
  virtual std::optional<std::string> reveal(const std::filesystem::path& folder,
                                            const std::optional<std::filesystem::path>& select) = 0;
};

// The desktop's store of secrets (the Secret Service on Linux): one generic item per (service, account).
// Every member may be called from any thread and must not prompt the user: a locked or missing store
// is a failure with a text that says so. Failures are the store's own texts.
class Keychain {
 public:
  virtual ~Keychain() = default;
  // The secret of the item, or nothing when there is no such item.
  virtual std::expected<std::optional<std::string>, std::string> find(std::string_view service,
                                                                      std::string_view account) = 0;
  // Adds the item, or replaces the secret of the one that exists.
  virtual std::expected<void, std::string> store(std::string_view service, std::string_view account,
                                                 std::string_view secret) = 0;
  // Deletes the item; a missing item is a success.
  virtual std::expected<void, std::string> remove(std::string_view service, std::string_view account) = 0;
};

// Hands an address to the desktop's default handler for it (the browser for web addresses). Returns
// once the handler is started, without waiting for it to end. Callable from any thread.
class Opener {
 public:
  virtual ~Opener() = default;
  // Nothing, or the failure's text when no handler could be started.
  virtual std::optional<std::string> open(std::string_view address) = 0;
};

// The desktop services that commands use outside the windows, made by the platform layer.
struct DesktopServices {
  Revealer& revealer;
  Keychain& keychain;
  Opener& opener;
};

enum class WindowEventKind { close_requested, destroyed, focused, unfocused };

struct WindowEvent {
  std::string label;
  WindowEventKind kind = WindowEventKind::close_requested;
  bool prevent_close = false;  // set by the handler to refuse a requested close
};

enum class RunEvent { ready, exit_requested, exit };

}  // namespace hv
