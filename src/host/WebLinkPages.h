#pragma once
// The nine web links of the game. Until a link is given a real address in the profile it opens
// a small local page that the data generator writes into res/links/ and that says what the link
// stands for. Shared by the host, which opens the links, and the data generator, which writes
// the pages.

namespace weblinks {

enum WebLink {
  kFullVersionBrakmolen = 0,
  kTalvorineHomePage,
  kTalvorinePellamor,
  kTalvorineGumbletwirl,
  kTalvorineGames,
  kFullVersionPellamor,
  kLiteVersionPellamor,
  kFullVersionGumbletwirl,
  kLiteVersionGumbletwirl,
  kWebLinkCount
};

struct WebLinkPage {
  const char* profileKey;  // profile setting that gives the link a web address of its own
  const char* file;        // the local page in kPageFolder
  const char* title;
  const char* text;        // what the link stands for
};

inline constexpr const char* kPageFolder = "res/links";

inline constexpr WebLinkPage kWebLinkPages[kWebLinkCount] = {
    {"LinkFullVersionBrakmolen", "full_version_brakmolen.html", "Brakmolen: the full version",
     "This link stands for the store page where the full version of Brakmolen can be bought."},
    {"LinkTalvorineHomePage", "talvorine_home.html", "Talvorine",
     "This link stands for the home page of Talvorine, the maker of Brakmolen."},
    {"LinkTalvorinePellamor", "talvorine_pellamor.html", "Pellamor by Talvorine",
     "This link stands for Talvorine's page about its game Pellamor."},
    {"LinkTalvorineGumbletwirl", "talvorine_gumbletwirl.html", "Gumbletwirl by Talvorine",
     "This link stands for Talvorine's page about its game Gumbletwirl."},
    {"LinkTalvorineGames", "talvorine_games.html", "Games by Talvorine",
     "This link stands for Talvorine's list of its games."},
    {"LinkFullVersionPellamor", "full_version_pellamor.html", "Pellamor: the full edition",
     "This link stands for the store page of the full edition of Pellamor."},
    {"LinkLiteVersionPellamor", "lite_version_pellamor.html", "Pellamor: the lite edition",
     "This link stands for the store page of the lite edition of Pellamor."},
    {"LinkFullVersionGumbletwirl", "full_version_gumbletwirl.html", "Gumbletwirl: the full edition",
     "This link stands for the store page of the full edition of Gumbletwirl."},
    {"LinkLiteVersionGumbletwirl", "lite_version_gumbletwirl.html", "Gumbletwirl: the lite edition",
     "This link stands for the store page of the lite edition of Gumbletwirl."},
};

}  // namespace weblinks
