// The local pages behind the game's nine web links (res/links/*.html): each says what its
// link stands for and how to point the link at a real address.
#include <string>

#include "Gen.h"
#include "host/WebLinkPages.h"

namespace {

std::string Page(const weblinks::WebLinkPage& page) {
  std::string html;
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  html += page.title;
  html += "</title>\n<style>\n"
          "body { font-family: sans-serif; max-width: 36em; margin: 4em auto; padding: 0 1em;"
          " color: #3a2a1a; background: #f3ead8; line-height: 1.5; }\n"
          "h1 { font-size: 1.6em; color: #7a3b12; }\n"
          "code { background: #e6d8bc; padding: 0 0.3em; }\n"
          "</style>\n</head>\n<body>\n<h1>";
  html += page.title;
  html += "</h1>\n<p>";
  html += page.text;
  html += "</p>\n<p>This page came with Brakmolen and stands in for that page. To open a web page "
          "instead, set the profile key <code>";
  html += page.profileKey;
  html += "</code> in <code>profile/profile.xml</code> to an <code>http://</code> or "
          "<code>https://</code> address.</p>\n</body>\n</html>\n";
  return html;
}

bool WriteLinkPages(const gen::Context& ctx) {
  bool ok = true;
  for (const weblinks::WebLinkPage& page : weblinks::kWebLinkPages) {
    ok = ctx.WriteFile(std::string(weblinks::kPageFolder) + "/" + page.file, Page(page)) && ok;
  }
  return ok;
}

}  // namespace

BRAKGEN_STEP("links", WriteLinkPages);
