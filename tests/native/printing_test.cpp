// The page set-up a print asks for: report pages, portrait or landscape, on US letter without margins
// of the set-up's own (WebKitGTK lays the print out inside them, whatever the page's rule says).
#include "platform/linux/printing.h"

#include <gtest/gtest.h>

namespace hv::linux_shell {
namespace {

TEST(PrintSetup, TheOrientationAPageAsksForIsUsLetterWithoutMargins) {
  const std::pair<PageOrientation, GtkPageOrientation> cases[] = {
      {PageOrientation::portrait, GTK_PAGE_ORIENTATION_PORTRAIT},
      {PageOrientation::landscape, GTK_PAGE_ORIENTATION_LANDSCAPE},
  };
  for (const auto& [asked, gtk] : cases) {
    const auto setup = page_setup_for(asked);
    ASSERT_TRUE(setup);
    EXPECT_EQ(gtk_page_setup_get_orientation(setup.get()), gtk);
    EXPECT_STREQ(gtk_paper_size_get_name(gtk_page_setup_get_paper_size(setup.get())), GTK_PAPER_NAME_LETTER);
    // the area a print is laid out in is the whole sheet: 11 in wide in landscape, 8.5 in in portrait
    // (GTK keeps sizes in millimetres, so within a millionth of an inch)
    const double width = gtk_page_setup_get_page_width(setup.get(), GTK_UNIT_INCH);
    const double height = gtk_page_setup_get_page_height(setup.get(), GTK_UNIT_INCH);
    EXPECT_NEAR(width, asked == PageOrientation::landscape ? 11.0 : 8.5, 1e-6);
    EXPECT_NEAR(height, asked == PageOrientation::landscape ? 8.5 : 11.0, 1e-6);
  }
}

TEST(PrintSetup, APageThatAsksForNothingLeavesThePaperToTheDialog) {
  EXPECT_FALSE(page_setup_for(PageOrientation::page_default));
}

}  // namespace
}  // namespace hv::linux_shell
