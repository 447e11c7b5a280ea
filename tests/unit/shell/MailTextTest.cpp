/*
 * Pins the exact text of the recommendation mail's link, into which the caller's host is inserted.
 */
#include "MailText.h"

#include <gtest/gtest.h>

namespace {

TEST(MailTextTest, ComposesTheRecommendationWithTheHostAndNoOtherEscapes) {
  // Spaces and apostrophes stay literal; only the line breaks are escaped, as %0d%0a.
  EXPECT_EQ(
      ComposeRecommendationMail("www.halcyra.example"),
      "mailto:?Subject=For STRESSED OUT Computer Users&body=Check this out.  It's interesting.  Could be "
      "really valuable too.  It's a solution for tension and anxiety at the computer, and it works in a way "
      "that I have never seen before.  %0d%0a%0d%0aYou can try it yourself at  www.halcyra.example "
      "%0d%0a%0d%0a");
}

}  // namespace
