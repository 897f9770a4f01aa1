/*
 * Pins down how window commands and window events turn into labels, addresses and show, hide,
 * focus or close actions. The first two tests check the plain building of labels, URLs and sizes.
 * The others send commands through the dispatcher to an App on a fake shell, then read the shell's
 * windows, hidden set and action list. Replies arrive through futures, which separates a command
 * answered at once from one that waits for a window to go. An allowed close has two steps, the
 * request and the destruction, and both are passed to on_window_event.
 */
#include "lib/window_rules.h"

#include <gtest/gtest.h>

#include "app/dispatcher.h"
#include "app/window_commands.h"
#include "lib/form_urlencoded.h"
#include "support/fake_revealer.h"
#include "support/fake_shell.h"
#include "support/test_app.h"

namespace hv {
namespace {

TEST(WindowAddresses, LabelsKeepOnlyLetterDigitDashUnderscoreAndValuesAreFormEncoded) {
  struct Case {
    std::string text, label, encoded;
  };
  // In "a b/ç" the label drops the space, the slash and both bytes of ç, leaving "ab". The encoded
  // value keeps them all: the space becomes +, the slash %2F and ç its UTF-8 bytes %C3%A7.
  const Case cases[] = {
      {"a b/ç", "ab", "a+b%2F%C3%A7"},
      {"m-1_x", "m-1_x", "m-1_x"},
      {"*.~!", "", "*.%7E%21"},
      {"", "", ""},
      {"Ärger & Co?", "rgerCo", "%C3%84rger+%26+Co%3F"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sanitize_label(c.text), c.label) << c.text;
    EXPECT_EQ(form_encode(c.text), c.encoded) << c.text;
  }
}

TEST(WindowAddresses, TheFiveWindowKinds) {
  // The label holds the sanitized id and the URL the encoded one, so only the URL lets the page
  // recover the exact matter id.
  const WindowSpec case_spec = case_window("a b/ç", "Case A");
  EXPECT_EQ(case_spec.label, "case-ab");
  EXPECT_EQ(case_spec.url, "index.html?view=case&matter=a+b%2F%C3%A7");
  EXPECT_EQ(case_spec.title, "Case A");
  EXPECT_EQ((std::array{case_spec.width, case_spec.height, case_spec.min_width, case_spec.min_height}),
            (std::array{1440, 900, 1040, 640}));

  const WindowSpec item = item_window("m1", "evidence", "E-12", "E-12 Letter");
  EXPECT_EQ(item.label, "item-m1-evidence-E-12");
  EXPECT_EQ(item.url, "index.html?view=item&matter=m1&kind=evidence&id=E-12");
  EXPECT_EQ((std::array{item.width, item.height, item.min_width, item.min_height}), (std::array{1180, 820, 720, 480}));

  const WindowSpec newcase = new_case_window();
  EXPECT_EQ(newcase.label, "newcase");
  EXPECT_EQ(newcase.url, "index.html?view=newcase");
  EXPECT_EQ(newcase.title, "New Case");
  EXPECT_EQ((std::array{newcase.width, newcase.height, newcase.min_width, newcase.min_height}),
            (std::array{1180, 780, 940, 620}));

  // An absent value leaves its parameter out of the address, while an empty string, as in the last
  // of these cases, keeps the parameter with nothing after the equals sign.
  EXPECT_EQ(prefs_window(std::nullopt, std::nullopt).url, "index.html?view=prefs");
  EXPECT_EQ(prefs_window("firm", std::nullopt).url, "index.html?view=prefs&pane=firm");
  EXPECT_EQ(prefs_window(std::nullopt, "m 1").url, "index.html?view=prefs&matter=m+1");
  EXPECT_EQ(prefs_window("files", "m1").url, "index.html?view=prefs&pane=files&matter=m1");
  EXPECT_EQ(prefs_window("", "").url, "index.html?view=prefs&pane=&matter=");
  const WindowSpec prefs = prefs_window(std::nullopt, std::nullopt);
  EXPECT_EQ(prefs.label, "prefs");
  EXPECT_EQ(prefs.title, "Settings");
  EXPECT_EQ((std::array{prefs.width, prefs.height, prefs.min_width, prefs.min_height}),
            (std::array{860, 620, 760, 520}));
}

// Runs commands and window events against one App whose shell, revealer and session parts are test
// objects. Each test starts with "main" built and visible, and changes windows through call(),
// close() and destroy().
class WindowCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { shell.build_window({"main", "index.html", "Brivan QOR", 880, 600, 720, 480}); }

  // For commands that answer before the dispatcher returns. One whose reply waits for a later
  // event needs test::record_call directly, because get() here would block on a pending future.
  Reply call(std::string command, Json args = Json::object(), std::string window = "main") {
    auto recorded = test::record_call(std::move(command), std::move(args), std::move(window));
    EXPECT_TRUE(command_dispatcher(app, recorded.call));
    EXPECT_EQ(recorded.reply.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    return recorded.reply.get();
  }
  Reply open_case(const std::string& id, const std::string& title) {
    return call("open_case", {{"matterId", id}, {"title", title}});
  }

  // A close the user asked for: refused or carried out as the window rules say.
  bool close(const std::string& label) {
    WindowEvent event{label, WindowEventKind::close_requested, false};
    on_window_event(app, event);
    // The handler answers through the event: with prevent_close set the window stays, otherwise
    // the destruction follows as a second event.
    if (!event.prevent_close) destroy(label);
    return !event.prevent_close;
  }
  void destroy(const std::string& label) {
    // The callback lets the App react to the window being gone, which is what brings "main" back
    // and starts a waiting preferences build.
    shell.destroy(label, [this](WindowEvent& event) { on_window_event(app, event); });
  }

  test::FakeShell shell;
  test::SessionParts session;
  Runtime runtime;
  test::FakeRevealer revealer;
  // Declared last because it is built from the members above; it is also destroyed before them.
  App app{shell, runtime, revealer, session.auth, session.http, session.memory_keychain, session.browser};
};

TEST_F(WindowCommandsTest, OpeningACaseTwiceFocusesTheFirstWindowAndHidesMainBothTimes) {
  EXPECT_EQ(open_case("m1", "First").value, nullptr);
  EXPECT_TRUE(shell.hidden.contains("main"));
  // Makes "main" visible again so that the second open has something to hide, and the cleared list
  // then holds that call's actions alone.
  shell.show("main");
  shell.actions.clear();
  EXPECT_EQ(open_case("m1", "Second").value, nullptr);
  // The second call only brings the existing window forward; its new title is not applied.
  EXPECT_EQ(shell.windows.at("case-m1").title, "First");
  EXPECT_EQ(shell.actions,
            (std::vector<std::string>{"unminimize case-m1", "show case-m1", "focus case-m1", "hide main"}));

  // Ids that differ only in dropped characters share one window, which keeps its first address.
  EXPECT_TRUE(call("open_case", {{"matterId", "a/b"}, {"title", "A"}}).ok);
  EXPECT_TRUE(call("open_case", {{"matterId", "ab"}, {"title", "B"}}).ok);
  EXPECT_EQ(shell.windows.at("case-ab").url, "index.html?view=case&matter=a%2Fb");
}

TEST_F(WindowCommandsTest, ArgumentsAndBuildErrorsRejectWithPlainTexts) {
  EXPECT_EQ(call("open_case", {{"matterId", 5}, {"title", "x"}}).value,
            "invalid args `matterId` for command `open_case`: invalid type: integer `5`, expected a string");
  EXPECT_EQ(call("open_item", {{"matterId", "m"}, {"kind", "k"}, {"title", "t"}}).value,
            "invalid args `id` for command `open_item`: command open_item missing required key id");
  // Both calls failed on their arguments, before the step that hides "main".
  EXPECT_FALSE(shell.hidden.contains("main"));

  // A window that cannot be built leaves "main" as it was.
  struct FailingShell : test::FakeShell {
    // A returned text means the build failed, and it becomes the value of the rejected reply.
    std::optional<std::string> build_window(const WindowSpec&) override { return "the display is gone"; }
  } failing;
  App failing_app{failing, runtime, revealer, session.auth, session.http, session.memory_keychain, session.browser};
  auto recorded = test::record_call("open_case", {{"matterId", "m1"}, {"title", "t"}});
  command_dispatcher(failing_app, recorded.call);
  const Reply reply = recorded.reply.get();
  EXPECT_FALSE(reply.ok);
  EXPECT_EQ(reply.value, "the display is gone");
  // Hiding "main" would have been recorded here, so an empty list shows that it comes after a
  // successful build.
  EXPECT_TRUE(failing.actions.empty());
}

TEST_F(WindowCommandsTest, ItemNewCasePrintAndShowCases) {
  EXPECT_TRUE(call("open_item", {{"matterId", "m1"}, {"kind", "evidence"}, {"id", "E-12"}, {"title", "E-12"}}).ok);
  EXPECT_TRUE(shell.windows.contains("item-m1-evidence-E-12"));
  // Unlike a case window, an item window leaves "main" visible.
  EXPECT_FALSE(shell.hidden.contains("main"));

  EXPECT_TRUE(call("open_new_case").ok);
  shell.actions.clear();
  EXPECT_TRUE(call("open_new_case").ok);
  EXPECT_EQ(shell.actions, (std::vector<std::string>{"unminimize newcase", "show newcase", "focus newcase"}));

  // The third argument is the window the command comes from, and that is the window printed.
  EXPECT_TRUE(call("print_window", {}, "item-m1-evidence-E-12").ok);
  EXPECT_EQ(shell.actions.back(), "print item-m1-evidence-E-12");
  EXPECT_TRUE(call("print_window", {{"orientation", "landscape"}}, "item-m1-evidence-E-12").ok);
  EXPECT_EQ(shell.actions.back(), "print item-m1-evidence-E-12 landscape");
  // A null orientation counts as one left out, whereas an unknown word is rejected.
  EXPECT_TRUE(call("print_window", {{"orientation", nullptr}}, "item-m1-evidence-E-12").ok);
  EXPECT_EQ(shell.actions.back(), "print item-m1-evidence-E-12");
  EXPECT_FALSE(call("print_window", {{"orientation", "sideways"}}, "item-m1-evidence-E-12").ok);

  shell.hide("main");
  shell.actions.clear();
  EXPECT_EQ(call("show_cases").value, nullptr);
  EXPECT_EQ(shell.actions, (std::vector<std::string>{"unminimize main", "show main", "focus main"}));
}

TEST_F(WindowCommandsTest, MainHidesWhileCaseWindowsAreOpenAndReturnsWithTheLast) {
  open_case("m1", "One");
  open_case("m2", "Two");
  // With "main" visible while two cases are open, a request to close it is refused and hides it
  // instead.
  shell.show("main");
  EXPECT_FALSE(close("main"));
  EXPECT_TRUE(shell.hidden.contains("main"));
  EXPECT_TRUE(shell.has_window("main"));

  EXPECT_TRUE(close("case-m1"));
  // One case window is still open, so "main" has to stay hidden.
  EXPECT_TRUE(shell.hidden.contains("main"));
  shell.actions.clear();
  EXPECT_TRUE(close("case-m2"));
  EXPECT_EQ(shell.actions, (std::vector<std::string>{"unminimize main", "show main", "focus main"}));

  // No case window: the close goes on, and a later show_cases finds nothing to show.
  EXPECT_TRUE(close("main"));
  EXPECT_FALSE(shell.has_window("main"));
  shell.actions.clear();
  EXPECT_TRUE(call("show_cases", {}, "newcase").ok);
  EXPECT_TRUE(shell.actions.empty());
}

TEST_F(WindowCommandsTest, AnEmptyMatterIdStillMakesACaseWindow) {
  EXPECT_TRUE(open_case("", "Untitled").ok);
  // An empty id leaves the bare prefix as the label. It must still count as a case window, or
  // "main" could be closed while it is open.
  EXPECT_TRUE(shell.windows.contains("case-"));
  EXPECT_TRUE(any_case_window_open(shell));
  EXPECT_FALSE(close("main"));
}

TEST_F(WindowCommandsTest, PreferencesAreRebuiltOnceTheOldWindowIsGone) {
  EXPECT_EQ(call("open_prefs", {{"pane", "firm"}, {"matterId", nullptr}}).value, nullptr);
  EXPECT_EQ(shell.windows.at("prefs").url, "index.html?view=prefs&pane=firm");

  // The old window is asked to close; the answer waits until it has gone.
  auto recorded = test::record_call("open_prefs", {{"pane", nullptr}, {"matterId", "m1"}});
  // Sent without call(), since this reply stays pending while the old window holds the label.
  command_dispatcher(app, recorded.call);
  EXPECT_EQ(shell.actions.back(), "close prefs");
  EXPECT_EQ(recorded.reply.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  // The destruction frees the label; the waiting build then runs with the second call's arguments
  // and completes its reply.
  destroy("prefs");
  EXPECT_EQ(recorded.reply.get().value, nullptr);
  EXPECT_EQ(shell.windows.at("prefs").url, "index.html?view=prefs&matter=m1");
}

TEST_F(WindowCommandsTest, APreferencesWindowThatDoesNotCloseGivesTheBuildError) {
  call("open_prefs");
  auto first = test::record_call("open_prefs", {{"pane", "a"}});
  command_dispatcher(app, first.call);
  auto second = test::record_call("open_prefs", {{"pane", "b"}});
  command_dispatcher(app, second.call);
  // Stops one millisecond short of the limit, where the request must still be waiting; the last
  // millisecond then ends the wait for both requests.
  shell.advance(PrefsRebuild::close_wait - std::chrono::milliseconds(1));
  EXPECT_EQ(first.reply.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
  shell.advance(std::chrono::milliseconds(1));
  const Reply a = first.reply.get();
  const Reply b = second.reply.get();
  EXPECT_FALSE(a.ok);
  EXPECT_EQ(a.value, "a window with label `prefs` already exists");
  // Both requests fail with the same text, because the old window still holds the label they need.
  EXPECT_EQ(b.value, a.value);
  // The address has no pane, so it is still the window from the first call.
  EXPECT_EQ(shell.windows.at("prefs").url, "index.html?view=prefs");

  // A window that goes later does not bring back a build nobody waits for.
  destroy("prefs");
  EXPECT_FALSE(shell.has_window("prefs"));
}

}  // namespace
}  // namespace hv
