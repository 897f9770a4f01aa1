#include "app/menu.h"

#include "lib/text.h"
#include "lib/window_rules.h"

namespace hv {
namespace {

using Kind = MenuEntry::Kind;

MenuEntry item(std::string_view id, std::string_view title, std::string_view accelerator = {}) {
  return {Kind::item, id, title, accelerator, {}};
}
MenuEntry separator() { return {Kind::separator, {}, {}, {}, {}}; }
MenuEntry system(SystemItem which) { return {Kind::system, {}, {}, {}, which}; }

// The Mac's Services submenu and its Hide, Hide Others and Show All items have no counterpart on a Linux
// desktop (the desktop's own panels hide and show windows), so they are left out, and with them the
// separators that only set them apart. The accelerators keep the Mac's key names on purpose, so the
// table reads the same as the Mac build's; "Cmd" has no key of its own here: it is Ctrl, as "CmdOrCtrl" is.
MenuBar build_menu() {
  return {
      {"Brivan QOR",
       {system(SystemItem::about), separator(), item("app.preferences", "Settings…", "Cmd+,"), separator(),
        system(SystemItem::quit)}},
      {"File",
       {item("file.cases", "Cases", "CmdOrCtrl+Shift+O"), item("file.new_case", "New Case…", "CmdOrCtrl+Shift+N"),
        separator(), item("file.read_in", "Read In a Pleading…"), separator(),
        item("file.reports", "Reports…", "CmdOrCtrl+Shift+R"), item("file.export_case", "Export Case…"),
        item("file.print", "Print…", "CmdOrCtrl+P"), separator(), item("file.close_tab", "Close Tab", "CmdOrCtrl+W"),
        item("file.close_window", "Close Window", "CmdOrCtrl+Shift+W"), separator(),
        item("file.sign_out", "Sign Out")}},
      {"Edit",
       {item("edit.undo", "Undo", "CmdOrCtrl+Z"), item("edit.redo", "Redo", "CmdOrCtrl+Shift+Z"), separator(),
        system(SystemItem::cut), system(SystemItem::copy), system(SystemItem::paste), system(SystemItem::select_all),
        separator(), item("edit.find", "Find in Case…", "CmdOrCtrl+K")}},
      {"View",
       {item("view.navigator", "Show or Hide Navigator", "CmdOrCtrl+0"),
        item("view.inspector", "Show or Hide Inspector", "CmdOrCtrl+Alt+0"),
        item("view.ask_ai", "Ask AI", "CmdOrCtrl+J"), separator(), item("view.theme.system", "Match System Appearance"),
        item("view.theme.light", "Light"), item("view.theme.dark", "Dark"), separator(),
        item("view.reload", "Refresh", "CmdOrCtrl+R")}},
      {"Case",
       {item("case.overview", "Overview", "CmdOrCtrl+Shift+1"), item("case.counts", "Counts", "CmdOrCtrl+Shift+2"),
        item("case.facts", "Facts", "CmdOrCtrl+Shift+3"), item("case.evidence", "Evidence", "CmdOrCtrl+Shift+E"),
        item("case.witnesses", "Witnesses", "CmdOrCtrl+Shift+4"),
        item("case.timeline", "Timeline", "CmdOrCtrl+Shift+5")}},
      {"Window",
       {system(SystemItem::minimize), system(SystemItem::zoom), separator(), item("window.audit", "Audit Log"),
        separator(), item("window.next_tab", "Show Next Tab", "Ctrl+Tab"),
        item("window.prev_tab", "Show Previous Tab", "Ctrl+Shift+Tab")}},
      {"Help", {item("help.guide", "Brivan QOR Guide")}},
  };
}

}  // namespace

const MenuBar& application_menu() {
  static const MenuBar menu = build_menu();
  return menu;
}

void on_menu_event(App& app, std::string_view id) {
  if (id == "file.cases") {
    focus_main_window(app.shell);
  } else if (id == "file.new_case") {
    open_or_focus_window(app.shell, new_case_window());
  } else if (id == "app.preferences") {
    app.prefs.request(app.shell, prefs_window(std::nullopt, std::nullopt), [](const std::optional<std::string>&) {});
  }
  app.shell.emit("menu", std::string(id));
}

}  // namespace hv
