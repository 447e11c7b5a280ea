#pragma once

#include <string>
#include <string_view>

// The mailto: address of the recommendation mail: no recipient, a subject and
// a body of two paragraphs naming the product's web site by its bare host.
// The text goes to the shell as it is; line breaks are its only escapes.
std::string ComposeRecommendationMail(std::string_view websiteHost);
