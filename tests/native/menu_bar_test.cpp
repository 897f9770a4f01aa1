// The menu on GTK: every accelerator is one GTK knows and no two share a key, and a key press finds its
// item before the web view could see it.
#include "platform/linux/menu_bar.h"

#include <gtest/gtest.h>

#include <set>

#include "app/menu.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {
namespace {

TEST(GtkAccelerators, TheShellNotationBecomesGtkText) {
  const std::pair<const char*, const char*> cases[] = {
      {"CmdOrCtrl+Shift+O", "<Primary><Shift>o"}, {"Cmd+,", "<Primary>comma"},
      {"CmdOrCtrl+Alt+0", "<Primary><Alt>0"},     {"Ctrl+Shift+Tab", "<Control><Shift>Tab"},
      {"CmdOrCtrl+Shift+1", "<Primary><Shift>1"},
  };
  for (const auto& [notation, gtk] : cases) EXPECT_EQ(gtk_accelerator_text(notation), gtk) << notation;
  for (const char* bad : {"Hyper+K", "CmdOrCtrl+", "CmdOrCtrl+F13", ""}) EXPECT_FALSE(gtk_accelerator_text(bad)) << bad;
}

TEST(GtkAccelerators, EveryAcceleratorOfTheMenuParsesAndIsUnique) {
  std::set<std::pair<guint, unsigned>> seen;
  int count = 0;
  for (const auto& submenu : application_menu()) {
    for (const auto& entry : submenu.entries) {
      if (entry.accelerator.empty()) continue;
      const auto text = gtk_accelerator_text(entry.accelerator);
      ASSERT_TRUE(text) << entry.id;
      guint key = 0;
      GdkModifierType modifiers{};
      gtk_accelerator_parse(text->c_str(), &key, &modifiers);
      EXPECT_NE(key, 0u) << *text;
      // GTK keeps Tab out of its accelerator groups for focus moves; the window matches Ctrl+Tab itself,
      // before focus handling (see KeysFindTheirItems).
      if (key != GDK_KEY_Tab) {
        EXPECT_TRUE(gtk_accelerator_valid(key, modifiers)) << *text;
      }
      EXPECT_TRUE(seen.insert({key, modifiers}).second) << entry.id << " shares " << *text;
      ++count;
    }
  }
  EXPECT_EQ(count, 22);
}

class KeyPressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gtk_init_check(nullptr, nullptr)) GTEST_SKIP() << "needs a display";
    ASSERT_FALSE(menu.build(application_menu(), [this](std::string_view id) { chosen.emplace_back(id); }, {}));
    window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_widget_realize(window);
  }
  void TearDown() override {
    if (window) gtk_widget_destroy(window);
  }

  // The item a press of the key (as the keyboard's unshifted key) with the modifiers means.
  std::string pressed(guint keyval, unsigned modifiers) {
    GdkKeymapKey* keys = nullptr;
    gint n = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys, &n);
    if (n == 0) return "no such key";
    GdkEventKey event{};
    event.type = GDK_KEY_PRESS;
    event.window = gtk_widget_get_window(window);
    event.state = modifiers;
    event.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    event.group = static_cast<guint8>(keys[0].group);
    g_free(keys);
    const Accelerator* match = menu.match(event);
    return match ? (match->action.id.empty() ? "system" : match->action.id) : "";
  }

  AppMenu menu;
  std::vector<std::string> chosen;
  GtkWidget* window = nullptr;
};

TEST_F(KeyPressTest, KeysFindTheirItems) {
  const auto ctrl = GDK_CONTROL_MASK;
  const auto shift = GDK_SHIFT_MASK;
  EXPECT_EQ(pressed(GDK_KEY_w, ctrl), "file.close_tab");
  EXPECT_EQ(pressed(GDK_KEY_w, ctrl | shift), "file.close_window");
  EXPECT_EQ(pressed(GDK_KEY_z, ctrl), "edit.undo");
  EXPECT_EQ(pressed(GDK_KEY_z, ctrl | shift), "edit.redo");
  EXPECT_EQ(pressed(GDK_KEY_1, ctrl | shift), "case.overview");
  EXPECT_EQ(pressed(GDK_KEY_e, ctrl | shift), "case.evidence");
  EXPECT_EQ(pressed(GDK_KEY_Tab, ctrl), "window.next_tab");
  EXPECT_EQ(pressed(GDK_KEY_Tab, ctrl | shift), "window.prev_tab");
  EXPECT_EQ(pressed(GDK_KEY_0, ctrl | GDK_MOD1_MASK), "view.inspector");
  EXPECT_EQ(pressed(GDK_KEY_comma, ctrl), "app.preferences");
  EXPECT_EQ(pressed(GDK_KEY_q, ctrl), "system");
  // Caps Lock and Num Lock change nothing; keys the page keeps are not taken.
  EXPECT_EQ(pressed(GDK_KEY_k, ctrl | GDK_LOCK_MASK | GDK_MOD2_MASK), "edit.find");
  EXPECT_EQ(pressed(GDK_KEY_c, ctrl), "");
  EXPECT_EQ(pressed(GDK_KEY_w, 0), "");
}

}  // namespace
}  // namespace hv::linux_shell
