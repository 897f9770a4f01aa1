/*
 * Turns the toolkit-free menu description into a GTK menu model and a table of accelerators, and
 * carries out what the user picks. Menu clicks arrive as actions with a string target, key presses
 * through a handler on the window; both end in the same activate call, which goes to the program's
 * callback or to the system handler. The model and the table belong to one AppMenu that serves all
 * windows, while each attached window gets a small record tying its signals to itself and that
 * menu. Building comes before attaching, since the bar is made from the model.
 */
#include "platform/linux/menu_bar.h"

#include <cctype>

#include "lib/text.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {
namespace {

// One row per system item. The name travels as the action's target and is looked up again when the
// item is chosen, so names must be unique. Quit is the only row that the window matches itself.
struct SystemTraits {
  SystemItem item;
  const char* name;         // the action target
  const char* title;        // this desktop's own wording
  const char* accelerator;  // shell notation; empty for none
  bool grabbed;             // matched by the window; otherwise the web view's own key binding acts
};

// Cut, Copy, Paste and Select All show their keys but leave them to the web view, whose own bindings
// do the same in text fields, editors and the page alike.
constexpr SystemTraits system_traits[] = {
    {SystemItem::about, "about", "About Brivan QOR", "", false},
    {SystemItem::quit, "quit", "Quit", "Ctrl+Q", true},
    {SystemItem::cut, "cut", "Cut", "Ctrl+X", false},
    {SystemItem::copy, "copy", "Copy", "Ctrl+C", false},
    {SystemItem::paste, "paste", "Paste", "Ctrl+V", false},
    {SystemItem::select_all, "select-all", "Select All", "Ctrl+A", false},
    {SystemItem::minimize, "minimize", "Minimize", "", false},
    {SystemItem::zoom, "zoom", "Maximize", "", false},
};

const SystemTraits& traits(SystemItem item) {
  for (const auto& t : system_traits) {
    if (t.item == item) return t;
  }
  // An item without a row would be shown as the first one, so a new SystemItem needs a row here.
  return system_traits[0];
}

std::optional<SystemItem> system_by_name(std::string_view name) {
  for (const auto& t : system_traits) {
    if (name == t.name) return t.item;
  }
  return std::nullopt;
}

// Gives the key's name as GTK spells it: "O" becomes "o" and "," becomes "comma". Anything else,
// an empty key included, gives nothing, which makes build fail with an error text.
std::optional<std::string> key_name(std::string_view key) {
  if (key.size() == 1) {
    // std::isalnum is undefined for negative values, which a plain char above 127 can have.
    const auto c = static_cast<unsigned char>(key[0]);
    if (std::isalnum(c)) return std::string(1, static_cast<char>(std::tolower(c)));
    if (c == ',') return "comma";
    if (c == '.') return "period";
    return std::nullopt;
  }
  if (key == "Tab" || key == "Escape" || key == "Delete") return std::string(key);
  return std::nullopt;
}

struct Source {
  NativeWindow* window;
  const AppMenu* menu;
};

void on_choose(GSimpleAction*, GVariant* parameter, gpointer data) {
  const auto* source = static_cast<Source*>(data);
  source->menu->activate(*source->window, {g_variant_get_string(parameter, nullptr), {}});
}

void on_system(GSimpleAction*, GVariant* parameter, gpointer data) {
  const auto* source = static_cast<Source*>(data);
  if (auto item = system_by_name(g_variant_get_string(parameter, nullptr)))
    source->menu->activate(*source->window, {{}, *item});
}

gboolean on_key_press(GtkWidget*, GdkEventKey* event, gpointer data) {
  const auto* source = static_cast<Source*>(data);
  const Accelerator* accelerator = source->menu->match(*event);
  // FALSE passes the key on to the web view; TRUE below ends its handling here, so the page never
  // sees a matched key.
  if (!accelerator) return FALSE;
  source->menu->activate(*source->window, accelerator->action);
  return TRUE;
}

}  // namespace

// Cuts one modifier off the front at each turn until no "+" is left, and takes the rest as the
// key. "Alt+Shift+," loses "Alt", then "Shift", leaves "," and gives "<Alt><Shift>comma". Modifier
// names are case-sensitive.
std::optional<std::string> gtk_accelerator_text(std::string_view accelerator) {
  std::string modifiers;
  for (;;) {
    const auto plus = accelerator.find('+', 1);  // a key may itself be "+"
    if (plus == std::string_view::npos) break;
    const auto part = accelerator.substr(0, plus);
    accelerator.remove_prefix(plus + 1);
    // No Command key here: the Mac's Command shortcuts are Control shortcuts.
    if (part == "CmdOrCtrl" || part == "Cmd" || part == "CommandOrControl") {
      modifiers += "<Primary>";
    } else if (part == "Ctrl" || part == "Control") {
      modifiers += "<Control>";
    } else if (part == "Shift") {
      modifiers += "<Shift>";
    } else if (part == "Alt" || part == "Option") {
      modifiers += "<Alt>";
    } else {
      return std::nullopt;
    }
  }
  const auto key = key_name(accelerator);
  if (!key) return std::nullopt;
  return modifiers + *key;
}

// Works on local values and replaces the members only at the end, so an error leaves the earlier
// menu and its accelerators as they were.
std::optional<std::string> AppMenu::build(const MenuBar& menu, std::function<void(std::string_view)> chosen,
                                          SystemHandler system) {
  GObjectPtr<GMenu> bar(g_menu_new());
  std::vector<Accelerator> accelerators;
  for (const auto& submenu : menu) {
    GObjectPtr<GMenu> items(g_menu_new());
    GObjectPtr<GMenu> section(g_menu_new());
    auto close_section = [&] {
      // Separators become borders between sections. Empty sections are dropped, so a separator at
      // the start or end of a submenu, or two in a row, adds nothing.
      if (g_menu_model_get_n_items(G_MENU_MODEL(section.get())) > 0)
        g_menu_append_section(items.get(), nullptr, G_MENU_MODEL(section.get()));
      section.reset(g_menu_new());
    };
    for (const auto& entry : submenu.entries) {
      if (entry.kind == MenuEntry::Kind::separator) {
        close_section();
        continue;
      }
      const bool is_system = entry.kind == MenuEntry::Kind::system;
      const SystemTraits& t = traits(entry.system);
      const std::string title(is_system ? std::string_view(t.title) : entry.title);
      const std::string_view notation = is_system ? std::string_view(t.accelerator) : entry.accelerator;
      GObjectPtr<GMenuItem> item(g_menu_item_new(title.c_str(), nullptr));
      if (is_system) {
        // The "menu." prefix must equal the group name used in attach, and the string target the
        // "s" type that the actions declare there.
        g_menu_item_set_action_and_target_value(item.get(), "menu.system", g_variant_new_string(t.name));
      } else {
        g_menu_item_set_action_and_target_value(item.get(), "menu.choose",
                                                g_variant_new_string(std::string(entry.id).c_str()));
      }
      if (!notation.empty()) {
        const auto text = gtk_accelerator_text(notation);
        guint key = 0;
        GdkModifierType modifiers{};
        if (text) gtk_accelerator_parse(text->c_str(), &key, &modifiers);
        // gtk_accelerator_parse reports failure by setting the key to 0.
        if (!text || key == 0) return concat("the menu item `", title, "` has an unknown accelerator `", notation, "`");
        g_menu_item_set_attribute(item.get(), "accel", "s", text->c_str());
        if (!is_system || t.grabbed) {
          // activate tells the two kinds apart by the id alone, so a system entry must have an
          // empty id and any other entry a non-empty one.
          accelerators.push_back({gdk_keyval_to_lower(key), modifiers, {std::string(entry.id), entry.system}});
        }
      }
      g_menu_append_item(section.get(), item.get());
    }
    close_section();
    g_menu_append_submenu(bar.get(), std::string(submenu.title).c_str(), G_MENU_MODEL(items.get()));
  }
  model_ = std::move(bar);
  accelerators_ = std::move(accelerators);
  chosen_ = std::move(chosen);
  system_ = std::move(system);
  return std::nullopt;
}

void AppMenu::attach(NativeWindow& window, GtkBox* box) {
  // Shared by both actions and the key handler, but freed only once, when the key handler is
  // disconnected. It holds plain pointers, so the window record and this menu must stay in place
  // until then.
  auto* source = new Source{&window, this};
  GObjectPtr<GSimpleActionGroup> actions(g_simple_action_group_new());
  const GActionEntry entries[] = {
      {"choose", on_choose, "s", nullptr, nullptr, {}},
      {"system", on_system, "s", nullptr, nullptr, {}},
  };
  g_action_map_add_action_entries(G_ACTION_MAP(actions.get()), entries, G_N_ELEMENTS(entries), source);
  gtk_widget_insert_action_group(window.window, "menu", G_ACTION_GROUP(actions.get()));
  window.menubar = gtk_menu_bar_new_from_model(model());
  gtk_box_pack_start(box, window.menubar, FALSE, FALSE, 0);
  // Packing puts the bar after the children already in the box; this moves it to the top.
  gtk_box_reorder_child(box, window.menubar, 0);
  gtk_widget_show_all(window.menubar);
  // Before the window's own handler, which hands the key to the web view.
  g_signal_connect_data(
      window.window, "key-press-event", G_CALLBACK(on_key_press), source,
      [](gpointer data, GClosure*) { delete static_cast<Source*>(data); }, GConnectFlags{});
}

void AppMenu::activate(NativeWindow& window, const MenuAction& action) const {
  if (!action.id.empty()) {
    if (chosen_) chosen_(action.id);
    return;
  }
  if (system_) system_(window, action.system);
}

// The pointer leads into accelerators_ and goes stale with the next build.
const Accelerator* AppMenu::match(const GdkEventKey& event) const {
  guint key = 0;
  // The key as it is without modifiers, so Shift+1 is "1" and Shift+Tab is "Tab".
  if (!gdk_keymap_translate_keyboard_state(gdk_keymap_get_for_display(gdk_window_get_display(event.window)),
                                           event.hardware_keycode, GdkModifierType{}, static_cast<gint>(event.group),
                                           &key, nullptr, nullptr, nullptr)) {
    return nullptr;
  }
  key = gdk_keyval_to_lower(key);
  // The mask drops Caps Lock, Num Lock and mouse buttons, which would otherwise spoil the
  // comparison.
  const auto modifiers = static_cast<GdkModifierType>(event.state & gtk_accelerator_get_default_mod_mask());
  for (const auto& accelerator : accelerators_) {
    // The modifiers must be equal, not merely included: Ctrl+Shift+Q does not set off Ctrl+Q. If
    // two entries share an accelerator, the earlier one in the menu wins.
    if (accelerator.key == key && accelerator.modifiers == modifiers) return &accelerator;
  }
  return nullptr;
}

}  // namespace hv::linux_shell
