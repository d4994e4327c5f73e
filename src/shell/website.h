#pragma once
// The maker's website, opened in the default browser.

#include <string_view>

namespace vireloft::shell {

constexpr std::string_view WebsiteAddress = "https://www.lernova.example/";
constexpr std::string_view WebsiteAddressText = "www.lernova.example";

// Asks the desktop to open the maker's website; a missing browser or network is not reported.
void OpenWebsite();

}  // namespace vireloft::shell
