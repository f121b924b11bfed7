/*
 * Turns a link number into an address and hands it to the installed opener. OpenWebLink asks
 * LinkAddress, which prefers a valid address from the profile and otherwise builds one for the
 * local page. The opener is a single shared pointer, so SetLinkOpener has to run before a link can
 * open anything.
 */
#include "host/WebLinks.h"

#include <unistd.h>

#include <cstring>
#include <vector>

#include "host/HostSettings.h"

namespace {

// Borrowed, not owned: whoever installs an opener keeps it alive until another one or null
// replaces it.
LinkOpener* gLinkOpener = nullptr;

bool StartsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

// Only web addresses may come from the profile: a file:// or other scheme there could make the
// desktop open or run any local file.
bool IsWebAddress(const std::string& url) {
  if (!StartsWith(url, "http://") && !StartsWith(url, "https://")) return false;
  for (unsigned char c : url) {
    // Spaces, control characters and non-ASCII bytes disqualify the whole address; they must
    // already be percent-encoded in the profile.
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  return true;
}

// Works byte by byte and keeps slashes as separators: "/my game" becomes "/my%20game", since a
// space is 0x20, giving digits 2 and 0.
std::string PercentEncodePath(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string WorkingDirectory() {
  std::vector<char> buffer(4096);
  if (!getcwd(buffer.data(), buffer.size())) return ".";
  return buffer.data();
}

}  // namespace

LinkOpener* SetLinkOpener(LinkOpener* opener) {
  LinkOpener* previous = gLinkOpener;
  gLinkOpener = opener;
  return previous;
}

std::string LinkAddress(weblinks::WebLink link) {
  // An out-of-range number gives an empty string, which OpenWebLink skips.
  if (link < 0 || link >= weblinks::kWebLinkCount) return std::string();
  const weblinks::WebLinkPage& page = weblinks::kWebLinkPages[link];
  const std::string configured = ProfileSetting(page.profileKey);
  if (IsWebAddress(configured)) return configured;
  return "file://" + PercentEncodePath(WorkingDirectory() + "/" + weblinks::kPageFolder + "/" + page.file);
}

void OpenWebLink(weblinks::WebLink link) {
  if (!gLinkOpener) return;
  const std::string url = LinkAddress(link);
  if (!url.empty()) gLinkOpener->Open(url.c_str());
}

void GetFullVersionBrakmolen() { OpenWebLink(weblinks::kFullVersionBrakmolen); }
void GotoTalvorineHomePage() { OpenWebLink(weblinks::kTalvorineHomePage); }
void GotoTalvorinePellamor() { OpenWebLink(weblinks::kTalvorinePellamor); }
void GotoTalvorineGumbletwirl() { OpenWebLink(weblinks::kTalvorineGumbletwirl); }
void GotoTalvorineGames() { OpenWebLink(weblinks::kTalvorineGames); }
void GetFullVersionPellamor() { OpenWebLink(weblinks::kFullVersionPellamor); }
void GetLiteVersionPellamor() { OpenWebLink(weblinks::kLiteVersionPellamor); }
void GetFullVersionGumbletwirl() { OpenWebLink(weblinks::kFullVersionGumbletwirl); }
void GetLiteVersionGumbletwirl() { OpenWebLink(weblinks::kLiteVersionGumbletwirl); }
