#include "lib/program_end.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/fake_shell.h"

namespace hv {
namespace {

using std::chrono::milliseconds;

// The end of the program with the fake shell's clock: whom it asked and how often it ended.
struct Ending {
  test::FakeShell shell;
  ProgramEnd end;
  std::vector<std::string> asked;
  int ended = 0;

  void begin(const std::vector<std::string>& holding) {
    end.begin(shell, holding, [this](std::string_view label) { asked.emplace_back(label); }, [this] { ++ended; });
  }
};

TEST(ProgramEnd, WithNoWindowHoldingItsClosesTheLoopEndsAtOnceAndNobodyIsAsked) {
  Ending e;
  e.begin({});
  EXPECT_EQ(e.ended, 1);
  EXPECT_TRUE(e.asked.empty());
  e.shell.advance(ProgramEnd::save_wait);
  EXPECT_EQ(e.ended, 1);
}

TEST(ProgramEnd, EveryHoldingWindowIsAskedAndTheLoopEndsWhenTheLastLetsGoOrGoes) {
  Ending e;
  e.begin({"case-m1", "item-m1-document-doc-1"});
  EXPECT_EQ(e.asked, (std::vector<std::string>{"case-m1", "item-m1-document-doc-1"}));
  EXPECT_EQ(e.ended, 0);
  e.end.released("main");  // never asked: changes nothing
  e.end.released("case-m1");
  e.end.released("case-m1");
  EXPECT_EQ(e.ended, 0);
  e.shell.advance(milliseconds(1'000));
  EXPECT_EQ(e.ended, 0);
  e.end.released("item-m1-document-doc-1");  // its page let go, or its window was destroyed
  EXPECT_EQ(e.ended, 1);
  // The wait that was set does not end the program a second time.
  e.shell.advance(ProgramEnd::save_wait);
  EXPECT_EQ(e.ended, 1);
}

TEST(ProgramEnd, APageThatNeverLetsGoHoldsTheEndForTheSharedWaitAndNoLonger) {
  Ending e;
  e.begin({"case-m1", "case-m2"});
  e.end.released("case-m1");
  e.shell.advance(ProgramEnd::save_wait - milliseconds(1));
  EXPECT_EQ(e.ended, 0);
  // Asked again in the meantime (a second Quit, a restart): nobody is asked twice and the wait stands.
  e.begin({"case-m2", "item-m2-document-d"});
  EXPECT_EQ(e.asked, (std::vector<std::string>{"case-m1", "case-m2"}));
  e.shell.advance(milliseconds(1));
  EXPECT_EQ(e.ended, 1);
  e.end.released("case-m2");  // too late to matter
  EXPECT_EQ(e.ended, 1);
}

}  // namespace
}  // namespace hv
