/*
 * Turns the img elements of an atlas into Quad records for the tests to check. ReadAtlas appends
 * to the caller's list, which lets AllAtlasQuads gather several atlases into one; it ignores the
 * results, so an atlas that cannot be read adds nothing there.
 */
#pragma once
// Reads a generated atlas XML from the run folder's "res" with TinyXML, as the game does.
#include <tinyxml.h>

#include <string>
#include <vector>

namespace datatest {

struct Quad {
  std::string name, texture;
  // These values stand when the XML leaves an attribute out, since the query calls in ReadAtlas
  // then do not write to their target.
  double x = 0, y = 0, w = 16, h = 16, hotX = 0, hotY = 0, regX = 0, regY = 0;
};

inline bool ReadAtlas(const std::string& atlas, std::vector<Quad>& quads) {
  TiXmlDocument doc((std::string(BRAK_RUN_DIR) + "/res/" + atlas).c_str());
  if (!doc.LoadFile()) return false;
  const TiXmlElement* root = doc.FirstChildElement("resource");
  if (!root) return false;
  for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (std::string(e->Value()) != "img") continue;
    Quad q;
    const char* name = e->Attribute("name");
    const char* tex = e->Attribute("texture");
    // Attribute gives null when it is absent, and a std::string must not be assigned from null.
    if (!name || !tex) continue;
    q.name = name;
    q.texture = tex;
    e->QueryDoubleAttribute("x", &q.x);
    e->QueryDoubleAttribute("y", &q.y);
    e->QueryDoubleAttribute("w", &q.w);
    e->QueryDoubleAttribute("h", &q.h);
    e->QueryDoubleAttribute("hotspot.x", &q.hotX);
    e->QueryDoubleAttribute("hotspot.y", &q.hotY);
    e->QueryDoubleAttribute("reg.x", &q.regX);
    e->QueryDoubleAttribute("reg.y", &q.regY);
    quads.push_back(q);
  }
  return true;
}

// All quads of the four game atlases.
inline std::vector<Quad> AllAtlasQuads() {
  std::vector<Quad> all;
  for (const char* atlas : {"ImgMenu.xml", "ImgMenuExtra.xml", "ImgGameLev1.xml", "ImgEditor.xml"})
    ReadAtlas(atlas, all);
  return all;
}

}  // namespace datatest
