#pragma once
// Opening the game's web links in the user's browser. The start and end screens and the
// advertisement screen of the menus call these; nothing is reported when no browser opens.
#include <string>

#include "host/WebLinkPages.h"

// Something that hands a web address to the browser. The host installs the system one; tests
// install a recorder.
class LinkOpener {
 public:
  virtual ~LinkOpener() {}
  virtual void Open(const char* url) = 0;
};

// Installs the opener used by the link operations (null: links do nothing); returns the previous.
LinkOpener* SetLinkOpener(LinkOpener* opener);

// The address a link opens: the profile's http or https address for it when one is set, else
// the file:// address of its local page under the working directory.
std::string LinkAddress(weblinks::WebLink link);

// Opens one link with the installed opener.
void OpenWebLink(weblinks::WebLink link);

void GetFullVersionBrakmolen();
void GotoTalvorineHomePage();
void GotoTalvorinePellamor();
void GotoTalvorineGumbletwirl();
void GotoTalvorineGames();
void GetFullVersionPellamor();
void GetLiteVersionPellamor();
void GetFullVersionGumbletwirl();
void GetLiteVersionGumbletwirl();
