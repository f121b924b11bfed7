/*
 * Keeps one session's textures, quads, sub-quads and sprites, owns them all, and hands them out by
 * name or by index into its vectors. Two loaders fill it, one for XML atlases and one for
 * token-based sprite sheets; each sets mCurrentFolder, reads the file into memory and passes the
 * bytes to a parser that calls the create methods. Lookups by name come first, so a repeated name
 * yields the object already held. Textures must exist before the quads cut from them, and quads
 * before the sprite frames that name them. Failures do not stop a load: their paths gather in
 * mIncompleteFiles while whatever could be built stays usable.
 */
#include "engine/JResourceManager.h"

#include <tinyxml.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JSprite.h"
#include "engine/XmlText.h"

namespace {

constexpr size_t kMaxToken = 127;  // longer runs of text are read as several tokens
constexpr size_t kMaxName = 63;    // picture, sprite and animation names are cut to this

// Reads whitespace-separated tokens out of a sprite sheet held in memory.
class TokenReader {
 public:
  // Holds a reference, not a copy, so the text must outlive the reader.
  explicit TokenReader(const std::string& text) : mText(text) {}
  // The next token, or false at the end of the text.
  bool Next(std::string* token) {
    while (mPos < mText.size() && IsSpace(mText[mPos])) ++mPos;
    if (mPos >= mText.size()) return false;
    size_t start = mPos;
    while (mPos < mText.size() && !IsSpace(mText[mPos]) && mPos - start < kMaxToken) ++mPos;
    // Never empty here, since the whitespace is already behind. A run of 300 characters comes out
    // as tokens of 127, 127 and 46.
    token->assign(mText, start, mPos - start);
    return true;
  }
  bool Skip() {
    std::string t;
    return Next(&t);
  }
  // Moves past whitespace but takes no token, so when it returns false the following Next is sure
  // to succeed; the list loops rely on this.
  bool AtEnd() {
    while (mPos < mText.size() && IsSpace(mText[mPos])) ++mPos;
    return mPos >= mText.size();
  }

 private:
  static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
  const std::string& mText;
  size_t mPos = 0;
};

// A decimal float at the start of the text; 0 when there is none or it is not finite.
float ParseFloat(const char* text) {
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text, &end);
  // strtod also accepts "inf" and "nan" and returns infinity on overflow. The 1e30 bound keeps the
  // cast within float range. Trailing text is ignored, so "12px" gives 12.
  if (end == text || !std::isfinite(v) || std::fabs(v) > 1e30) return 0.0f;
  return static_cast<float>(v);
}

// A decimal integer at the start of the text, clamped to int; 0 when there is none.
int ParseInt(const char* text) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (end == text) return 0;
  // Where long is wider than int, "3000000000" arrives here intact and becomes INT_MAX; strtol
  // itself saturates beyond the range of long.
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

// The sheet parser applies the same cut when it stores a name and when it looks one up, so long
// names still match. Two names that share their first 63 characters count as one.
std::string Name(const std::string& token) { return token.size() > kMaxName ? token.substr(0, kMaxName) : token; }

// The text after a fixed-width label glued to the front of a token; empty when too short.
std::string AfterLabel(const std::string& token, size_t labelLength) {
  // The label's text is not checked, just its width: with a width of 8, a ten-character token
  // yields its last two characters.
  return token.size() > labelLength ? token.substr(labelLength) : std::string();
}

bool EndsWithPvr(const std::string& name) { return name.size() >= 3 && name.compare(name.size() - 3, 3, "pvr") == 0; }

// Whether a sprite sheet was read whole: every picture it names was had, and the text held every
// sprite, animation and number its counts promised (a sheet cut short misses some).
class SheetCheck {
 public:
  // Must run before Promise, which overwrites the counters: a new picture is the last chance to
  // see that the previous one's sprites and animations all arrived. Three promised sprites with
  // two read leave mSpritesLeft at 1 and the sheet is no longer whole.
  void Picture(bool had) {
    mSawPicture = true;
    mWhole = mWhole && had && mSpritesLeft <= 0 && mAnimationsLeft <= 0;
  }
  void Promise(int sprites, int animations) {
    mSpritesLeft = sprites;
    mAnimationsLeft = animations;
  }
  void Sprite(bool made) {
    mWhole = mWhole && made;
    --mSpritesLeft;
  }
  void Animation() { --mAnimationsLeft; }
  // Passes on whether a token was there, noting a missing one.
  bool Took(bool there) {
    // Once false, mWhole stays false for the rest of the sheet.
    mWhole = mWhole && there;
    return there;
  }
  // A text without any picture header is not whole either. Counters below zero pass, so more
  // entries than promised do no harm to the result.
  bool Whole() const { return mSawPicture && mWhole && mSpritesLeft <= 0 && mAnimationsLeft <= 0; }

 private:
  bool mSawPicture = false;
  bool mWhole = true;
  int mSpritesLeft = 0;
  int mAnimationsLeft = 0;
};

// A float attribute; the default stays when it is missing, not a number or not finite.
void QueryFloat(const TiXmlElement* e, const char* name, float* value) {
  double v = 0.0;
  // The target is written only on success, which lets a caller preset a default or query two
  // attribute names into one variable.
  if (e->QueryDoubleAttribute(name, &v) == TIXML_SUCCESS && std::isfinite(v) && std::fabs(v) < 1e30)
    *value = static_cast<float>(v);
}

}  // namespace

JResourceManager* JResourceManager::sInstance = nullptr;

JResourceManager* JResourceManager::GetInstance() {
  if (!sInstance) sInstance = new JResourceManager();
  return sInstance;
}

void JResourceManager::Destroy() {
  delete sInstance;
  sInstance = nullptr;
}

bool JResourceManager::HasInstance() { return sInstance != nullptr; }

JResourceManager::~JResourceManager() { RemoveAll(); }

// Users are deleted before what they point at: sprites refer to quads, and quads to textures.
// Every pointer and index handed out earlier is invalid afterwards. mCurrentFolder keeps its
// value.
void JResourceManager::RemoveAll() {
  for (JSprite* s : mSession.sprites) delete s;
  for (JQuad* q : mSession.subQuads) delete q;
  for (JQuad* q : mSession.quads) delete q;
  for (JTexture* t : mSession.textures) delete t;
  mSession = ResourceSession();
  mIncompleteFiles.clear();
}

bool JResourceManager::CreateNamedTexture(const std::string& textureName) {
  if (CreateTexture(textureName) >= 0) return true;
  NoteIncomplete(textureName);
  return false;
}

int JResourceManager::CreateTexture(const std::string& textureName, const char* folder, bool compressed) {
  // The folder stays in force for later calls that pass none, even when the name below turns out
  // to be loaded already.
  if (folder) mCurrentFolder = folder;
  auto it = mSession.textureNames.find(textureName);
  // The name alone is the key, so the same name asked for with another folder returns the first
  // texture.
  if (it != mSession.textureNames.end()) return it->second;
  if (!IsSafeFileName(textureName)) return -1;  // a name from a file never leads out of the folder
  JRenderer* renderer = JRenderer::GetInstance();
  JTexture* texture = (compressed || EndsWithPvr(textureName))
                          ? renderer->LoadPVRTexture(textureName.c_str(), mCurrentFolder.c_str())
                          : renderer->LoadTexture(textureName.c_str(), mCurrentFolder.c_str());
  if (!texture) return -1;  // nothing recorded: a later request tries again
  const int index = static_cast<int>(mSession.textures.size());
  mSession.textures.push_back(texture);
  mSession.textureNames[textureName] = index;
  return index;
}

JTexture* JResourceManager::GetTexture(const std::string& textureName) const {
  auto it = mSession.textureNames.find(textureName);
  return it == mSession.textureNames.end() ? nullptr : mSession.textures[it->second];
}

JTexture* JResourceManager::GetTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(mSession.textures.size())) return nullptr;
  return mSession.textures[index];
}

// Takes ownership of the quad. Callers check beforehand that the name is free, because this would
// point an existing name at the new slot.
int JResourceManager::AppendQuad(const std::string& quadName, JQuad* quad) {
  const int index = static_cast<int>(mSession.quads.size());
  mSession.quads.push_back(quad);
  mSession.quadNames[quadName] = index;
  return index;
}

int JResourceManager::CreateQuad(const std::string& quadName, const std::string& textureName, float x, float y,
                                 float width, float height) {
  auto it = mSession.quadNames.find(quadName);
  if (it != mSession.quadNames.end()) return it->second;
  JTexture* texture = GetTexture(textureName);
  if (!texture) {
    // A failure here is returned but not noted in mIncompleteFiles; CreateNamedTexture is the
    // variant that notes it.
    const int t = CreateTexture(textureName);
    if (t < 0) return -1;
    texture = mSession.textures[t];
  }
  return AppendQuad(quadName, new JQuad(texture, x, y, width, height));
}

int JResourceManager::CreateQuad(const std::string& quadName, JQuad* masterQuad, float x, float y, float width,
                                 float height) {
  auto it = mSession.quadNames.find(quadName);
  if (it != mSession.quadNames.end()) return it->second;
  if (!masterQuad) return -1;
  // The position is relative to the master: a master at (100, 40) with x = 8 and y = 4 gives a
  // quad at (108, 44) on the same texture. The size is not clipped to the master's.
  return AppendQuad(quadName, new JQuad(masterQuad->mTex, masterQuad->mX + x, masterQuad->mY + y, width, height));
}

JQuad* JResourceManager::GetQuad(const std::string& quadName) const {
  auto it = mSession.quadNames.find(quadName);
  return it == mSession.quadNames.end() ? nullptr : mSession.quads[it->second];
}

JQuad* JResourceManager::GetQuad(int index) const {
  if (index < 0 || index >= static_cast<int>(mSession.quads.size())) return nullptr;
  return mSession.quads[index];
}

JQuad* JResourceManager::GetSubQuad(const std::string& quadName, float x, float y, float width, float height) {
  JQuad* quad = GetQuad(quadName);
  if (!quad) return nullptr;
  // Unlike CreateQuad on a master, this adds the registration offset too: mX = 64, mRegX = 3 and x
  // = 10 give 77.
  const float wx = quad->mX + quad->mRegX + x;
  const float wy = quad->mY + quad->mRegY + y;
  // Differences of up to one pixel, inclusive, count as the same rectangle, so repeated requests
  // share a quad instead of adding one each time. A change to its hot spot or colour therefore
  // reaches all its holders.
  auto near = [](float a, float b) { return std::fabs(a - b) <= 1.0f; };
  for (JQuad* s : mSession.subQuads) {
    if (s->mTex == quad->mTex && near(s->mX, wx) && near(s->mY, wy) && near(s->mWidth, width) &&
        near(s->mHeight, height))
      return s;
  }
  JQuad* sub = new JQuad(quad->mTex, wx, wy, width, height);
  mSession.subQuads.push_back(sub);
  return sub;
}

// Ownership passes only when the name is new. For a taken name the older sprite's index comes back
// and the caller still owns its own, so it has to compare the two.
int JResourceManager::AddSprite(const std::string& spriteName, JSprite* sprite) {
  auto it = mSession.spriteNames.find(spriteName);
  if (it != mSession.spriteNames.end()) return it->second;
  if (!sprite) return -1;
  const int index = static_cast<int>(mSession.sprites.size());
  mSession.sprites.push_back(sprite);
  mSession.spriteNames[spriteName] = index;
  return index;
}

JSprite* JResourceManager::GetSprite(const std::string& spriteName) const {
  auto it = mSession.spriteNames.find(spriteName);
  return it == mSession.spriteNames.end() ? nullptr : mSession.sprites[it->second];
}

// The path is built from mCurrentFolder as it is now, so note a failure before the folder changes.
void JResourceManager::NoteIncomplete(const std::string& file) {
  mIncompleteFiles.push_back(GetPath(file.c_str(), mCurrentFolder.c_str()));
}

bool JResourceManager::LoadResource(const char* file, const char* folder) {
  mCurrentFolder = folder ? folder : "";
  std::string bytes;
  const bool read = JFileSystem::GetInstance()->ReadWholeFile(file, mCurrentFolder.c_str(), &bytes);
  const size_t notedBefore = mIncompleteFiles.size();
  // A picture that failed is noted by its own name; otherwise the atlas itself is at fault.
  if (!(read && ParseAtlas(bytes)) && mIncompleteFiles.size() == notedBefore) NoteIncomplete(file);
  // Tells only whether the file could be read. A damaged atlas or a failed picture still returns
  // true and shows up in mIncompleteFiles.
  return read;
}

bool JResourceManager::ParseAtlas(const std::string& bytes) {
  TiXmlDocument doc;
  // Read up to an embedded zero byte; a damaged atlas adds nothing rather than half of itself.
  if (!ParseXmlText(bytes.c_str(), TIXML_ENCODING_LEGACY, &doc)) return false;
  const TiXmlNode* root = doc.FirstChild("resource");
  if (!root) return false;
  // A failed element lowers this but the loop goes on, so one bad picture does not cost the atlas
  // its other entries.
  bool whole = true;
  for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const std::string tag = e->Value();
    if (tag == "texture") {
      const char* name = e->Attribute("name");
      if (name && !CreateNamedTexture(name)) whole = false;
    } else if (tag == "img") {
      if (!ParseAtlasImage(e)) whole = false;
    }
  }
  return whole;
}

bool JResourceManager::ParseAtlasImage(const TiXmlElement* e) {
  const char* name = e->Attribute("name");
  const char* texture = e->Attribute("texture");
  if (!name || !texture) return true;  // skipped
  // The picture is loaded here (unless the quad exists already) so that a failure names it.
  if (!GetQuad(name) && !GetTexture(texture) && !CreateNamedTexture(texture)) return false;
  float x = 0, y = 0, width = 16, height = 16, hotX = 0, hotY = 0, regX = 0, regY = 0;
  QueryFloat(e, "x", &x);
  QueryFloat(e, "y", &y);
  QueryFloat(e, "width", &width);
  QueryFloat(e, "height", &height);
  // The short names are queried last and win: width="32" with w="40" gives 40, and with neither
  // the size stays 16.
  QueryFloat(e, "w", &width);
  QueryFloat(e, "h", &height);
  QueryFloat(e, "hotspot.x", &hotX);
  QueryFloat(e, "hotspot.y", &hotY);
  QueryFloat(e, "reg.x", &regX);
  QueryFloat(e, "reg.y", &regY);
  // For a name already held this is the existing quad with its old rectangle; just its hot spot
  // and registration offset are replaced below.
  JQuad* quad = GetQuad(CreateQuad(name, texture, x, y, width, height));
  if (!quad) return false;
  // Has to precede the two assignments below. A new quad with hotspot.x 10 and reg.x 5 gets its
  // hot spot at 10; in the opposite order it would be 15.
  quad->SetHotSpot(hotX, hotY);  // added to the registration offset it had so far
  quad->mRegX = regX;
  quad->mRegY = regY;
  return true;
}

bool JResourceManager::LoadResourceNSC(const char* file, const char* folder, bool createNewTexture, int xAdjustment,
                                       int yAdjustment) {
  mCurrentFolder = folder ? folder : "";
  std::string bytes;
  const bool read = JFileSystem::GetInstance()->ReadWholeFile(file, mCurrentFolder.c_str(), &bytes);
  const size_t notedBefore = mIncompleteFiles.size();
  if (!(read && ParseSpriteSheet(bytes, createNewTexture, xAdjustment, yAdjustment)) &&
      mIncompleteFiles.size() == notedBefore)
    NoteIncomplete(file);
  // True even when the file could not be read; the outcome is found in mIncompleteFiles.
  return true;
}

bool JResourceManager::ParseSpriteSheet(const std::string& bytes, bool createNewTexture, int xAdjustment,
                                        int yAdjustment) {
  TokenReader in(bytes);
  SheetCheck check;
  std::string token;
  std::string picture;
  JQuad* master = nullptr;
  int spriteCount = 0;
  int animationCount = 0;
  // A missing token reads as 0 and marks the sheet as not whole. A token that is there but holds
  // no number also reads as 0, without the mark.
  auto number = [&]() { return check.Took(in.Next(&token)) ? ParseFloat(token.c_str()) : 0.0f; };
  auto integer = [&]() { return check.Took(in.Next(&token)) ? ParseInt(token.c_str()) : 0; };

  while (in.Next(&token)) {
    if (token == "[SPRITEARRAY]") {
      in.Skip();
      picture = in.Next(&token) ? Name(AfterLabel(token, 8)) : std::string();
      // Either the header names a picture file to load, or it names a quad already held, inside
      // which all the sprites are placed.
      if (createNewTexture) {
        master = nullptr;
        check.Picture(!picture.empty() && CreateNamedTexture(picture));
      } else {
        master = GetQuad(picture);
        check.Picture(master != nullptr);
      }
      spriteCount = in.Next(&token) ? ParseInt(AfterLabel(token, 8).c_str()) : 0;
      animationCount = in.Next(&token) ? ParseInt(AfterLabel(token, 11).c_str()) : 0;
      check.Promise(spriteCount, animationCount);
      in.Skip();
    } else if (token == "[SPRITES]") {
      // AtEnd bounds the loop by the text, however large the stated count is; the shortfall then
      // shows in the check.
      for (int i = 0; i < spriteCount && !in.AtEnd(); ++i) {
        in.Next(&token);
        const std::string name = Name(token);
        // Declarators are initialised left to right, which matches the order in the text. Calls
        // placed directly in an argument list would have no such fixed order.
        const float x = number(), y = number(), w = number(), h = number();
        const float hotX = number(), hotY = number();
        int index = -1;
        if (createNewTexture)
          index = CreateQuad(name, picture, x, y, w, h);
        else
          index = CreateQuad(name, master, x - static_cast<float>(xAdjustment), y - static_cast<float>(yAdjustment),
                             w, h);
        if (JQuad* quad = GetQuad(index)) quad->SetHotSpot(hotX, hotY);
        check.Sprite(index >= 0);
      }
      in.Skip();
    } else if (token == "[ANIMATIONS]") {
      for (int i = 0; i < animationCount && !in.AtEnd(); ++i) {
        in.Next(&token);
        const std::string name = Name(token);
        integer();  // carries no meaning for the reader
        const int frames = integer();
        JSprite* sprite = new JSprite();
        sprite->SetAnimationType(kAnimHoldLast);
        // The count is tested first, so a complete list that ends the text is not marked; running
        // out with frames still due is.
        for (int f = 0; f < frames && check.Took(!in.AtEnd()); ++f) {
          in.Next(&token);
          JQuad* quad = GetQuad(Name(token));
          // Read even when the quad is unknown, otherwise the three numbers would be taken for the
          // next frame's name. Such a frame is left out, and a time of 250 becomes 0.25.
          const float xOffset = number(), yOffset = number(), ms = number();
          if (quad) sprite->AddFrame(quad, ms / 1000.0f, xOffset, yOffset, false);
        }
        const int index = AddSprite(name, sprite);
        if (index < 0 || mSession.sprites[index] != sprite) delete sprite;  // the first of a name stays
        check.Animation();
      }
    }
  }
  return check.Whole();
}
