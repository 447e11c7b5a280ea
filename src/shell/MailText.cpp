#include "MailText.h"

std::string ComposeRecommendationMail(std::string_view websiteHost) {
  // Two blanks after each sentence, as the mail is meant to read.
  std::string address =
      "mailto:?Subject=For STRESSED OUT Computer Users"
      "&body=Check this out.  It's interesting.  Could be really valuable too.  "
      "It's a solution for tension and anxiety at the computer, and it works "
      "in a way that I have never seen before.  %0d%0a%0d%0a"
      "You can try it yourself at  ";
  address += websiteHost;
  address += " %0d%0a%0d%0a";
  return address;
}
