/*
 * Checks the menu table itself, then what choosing its items does in an app set up on a fake
 * shell. A choice enters through the shell's menu callback, may act on windows natively, and is
 * emitted as an event that carries the id. The tests read the outcome from the actions, windows
 * and events the fake shell records.
 */
#include "app/menu.h"

#include <gtest/gtest.h>

#include <set>

#include "app/startup.h"
#include "support/fake_revealer.h"
#include "support/fake_shell.h"
#include "support/test_app.h"

namespace hv {
namespace {

// The pointers go into the table that application_menu() returns by reference, so they stay usable
// after this returns. They keep menu order, which lets a test match events to items by index.
std::vector<const MenuEntry*> id_items() {
  std::vector<const MenuEntry*> items;
  for (const auto& submenu : application_menu()) {
    for (const auto& entry : submenu.entries) {
      if (entry.kind == MenuEntry::Kind::item) items.push_back(&entry);
    }
  }
  return items;
}

TEST(ApplicationMenu, MenusInOrderWithUniqueIdsAndEllipsisTitles) {
  std::vector<std::string_view> titles;
  for (const auto& submenu : application_menu()) titles.push_back(submenu.title);
  EXPECT_EQ(titles, (std::vector<std::string_view>{"Brivan QOR", "File", "Edit", "View", "Case", "Window", "Help"}));

  std::set<std::string_view> ids;
  for (const auto* item : id_items()) {
    EXPECT_TRUE(ids.insert(item->id).second) << item->id;
    EXPECT_EQ(item->title.find("..."), std::string_view::npos) << item->title;
  }
  EXPECT_EQ(ids.size(), 30u);
  for (const char* id : {"app.preferences", "file.close_tab", "edit.find", "view.theme.dark", "case.timeline",
                         "window.prev_tab", "help.guide"}) {
    EXPECT_TRUE(ids.contains(id)) << id;
  }

  // Index 4 is the Case menu in the title order checked above. Entries of every kind are
  // collected, so an added separator would break the match too.
  const auto& cases = application_menu()[4].entries;
  std::vector<std::string_view> order;
  for (const auto& entry : cases) order.push_back(entry.accelerator);
  EXPECT_EQ(order, (std::vector<std::string_view>{"CmdOrCtrl+Shift+1", "CmdOrCtrl+Shift+2", "CmdOrCtrl+Shift+3",
                                                  "CmdOrCtrl+Shift+E", "CmdOrCtrl+Shift+4", "CmdOrCtrl+Shift+5"}));
}

TEST(ApplicationMenu, NoMenuStartsOrEndsWithASeparatorOrHasTwoInARow) {
  for (const auto& submenu : application_menu()) {
    const auto& entries = submenu.entries;
    // Stops here on an empty menu, because front() and back() below need at least one entry.
    ASSERT_FALSE(entries.empty());
    EXPECT_NE(entries.front().kind, MenuEntry::Kind::separator) << submenu.title;
    EXPECT_NE(entries.back().kind, MenuEntry::Kind::separator) << submenu.title;
    for (std::size_t i = 1; i < entries.size(); ++i) {
      EXPECT_FALSE(entries[i].kind == MenuEntry::Kind::separator && entries[i - 1].kind == MenuEntry::Kind::separator)
          << submenu.title;
    }
  }
}

class MenuEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell.build_window({"main", "index.html", "Brivan QOR", 880, 600, 720, 480});
    ASSERT_TRUE(setup_app(app, AppConfig{}));
    ASSERT_EQ(shell.menu, &application_menu());
  }
  void choose(std::string_view id) { shell.menu_chosen(id); }

  test::FakeShell shell;
  test::SessionParts session;
  Runtime runtime;
  test::FakeRevealer revealer;
  // Declared last because it is built from the members above; it is also destroyed before them.
  App app{shell, runtime, revealer, session.auth, session.http, session.memory_keychain, session.browser};
};

// Equal sizes mean one event per choice, also for items that act natively as well.
TEST_F(MenuEventTest, EveryChosenIdGoesToAllWindowsAsMenu) {
  for (const auto* item : id_items()) choose(item->id);
  const auto events = shell.events();
  ASSERT_EQ(events.size(), id_items().size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].event, "menu");
    EXPECT_EQ(events[i].payload, std::string(id_items()[i]->id));
  }
}

TEST_F(MenuEventTest, CasesNewCaseAndSettingsActNativelyFirst) {
  shell.hide("main");
  // Drops what set-up and hide() recorded, so the comparison below sees only what the choice did.
  shell.actions.clear();
  choose("file.cases");
  EXPECT_EQ(shell.actions, (std::vector<std::string>{"unminimize main", "show main", "focus main"}));

  // The second choice finds the window already open and focuses it, so a single build is recorded
  // for the two.
  choose("file.new_case");
  choose("file.new_case");
  EXPECT_EQ(shell.actions.back(), "focus newcase");
  EXPECT_EQ(std::count(shell.actions.begin(), shell.actions.end(), "build newcase"), 1);

  // With a preferences window already open, the choice asks it to close. The plain one appears
  // only once the old window's destruction is reported to app.prefs, so destroy() must come before
  // the URL is read.
  shell.build_window(prefs_window("firm", "m1"));
  choose("app.preferences");
  EXPECT_EQ(shell.actions.back(), "close prefs");
  shell.destroy("prefs", [this](WindowEvent& event) { app.prefs.window_destroyed(shell, event.label); });
  EXPECT_EQ(shell.windows.at("prefs").url, "index.html?view=prefs");

  // Ids are compared exactly: a near miss is only emitted.
  shell.actions.clear();
  choose("File.cases");
  EXPECT_TRUE(shell.actions.empty());
  EXPECT_EQ(shell.events().back().payload, "File.cases");
}

}  // namespace
}  // namespace hv
