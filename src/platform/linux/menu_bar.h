// The application menu on GTK 3: one menu model, built once and shared by the menu bar of every
// window, and the accelerators, which each window matches before its web view sees the key.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/menu_model.h"
#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {

struct NativeWindow;

// The GTK accelerator text ("<Primary><Shift>o") of an accelerator in the shell's notation
// ("CmdOrCtrl+Shift+O"); nothing when the notation names an unknown modifier or key.
std::optional<std::string> gtk_accelerator_text(std::string_view accelerator);

// What a chosen item or a pressed accelerator does.
struct MenuAction {
  std::string id;  // empty for a system item
  SystemItem system = SystemItem::about;
};

struct Accelerator {
  guint key = 0;  // lower case, as on the key without modifiers
  GdkModifierType modifiers{};
  MenuAction action;
};

class AppMenu {
 public:
  using SystemHandler = std::function<void(NativeWindow&, SystemItem)>;

  // Gives the error text when an accelerator of the table is not one GTK knows.
  std::optional<std::string> build(const MenuBar& menu, std::function<void(std::string_view)> chosen,
                                   SystemHandler system);
  bool built() const { return model_ != nullptr; }
  GMenuModel* model() const { return G_MENU_MODEL(model_.get()); }
  const std::vector<Accelerator>& accelerators() const { return accelerators_; }

  // Puts the menu bar at the top of the window's box and connects its actions and keys.
  void attach(NativeWindow& window, GtkBox* box);
  void activate(NativeWindow& window, const MenuAction& action) const;
  // The accelerator that a key press means, if any.
  const Accelerator* match(const GdkEventKey& event) const;

 private:
  GObjectPtr<GMenu> model_;
  std::vector<Accelerator> accelerators_;  // only those the program acts on itself
  std::function<void(std::string_view)> chosen_;
  SystemHandler system_;
};

}  // namespace hv::linux_shell
