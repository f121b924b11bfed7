#pragma once
// The game's picture services: atlas quads by name, sprite frames sliced from a strip, and a
// small cache of whole picture files (backgrounds, result pictures, thumbnails, keyboards)
// loaded on demand and dropped together when a screen goes away.
#include <string>

class JQuad;
class JSprite;
class JTexture;

class GameResourceManager {
 public:
  static constexpr int kMaxTempQuads = 64;

  static GameResourceManager* Instance();

  // The resource manager's quad of that name, or null.
  JQuad* GetQuad(const char* name);
  // The same with its hot spot put at its centre (for every holder: quads are shared).
  JQuad* GetCentredQuad(const char* name);
  // A quad for a rectangle of the named quad, or null when there is no such quad.
  JQuad* GetSubQuad(const char* name, float x, float y, float width, float height);
  // Cuts the named quad into frames of the given width, left to right, and appends them to the
  // sprite, each centred on its hot spot and shown for the duration. A width that is not a
  // multiple of the frame width gives one more, partly empty, frame. Nothing happens when the
  // quad is missing.
  void AddFrameForSprite(JSprite* sprite, const char* name, float frameWidth, float duration);

  // A whole picture from "res" (or "res/<subfolder>") through the cache: the cached quad when
  // the same name was asked for before, else the newly loaded picture; null when the cache is
  // full or the file cannot be loaded (which takes no room in the cache).
  JQuad* CreateTempQuad(const char* file, const char* subfolder);
  // Deletes every cached quad and texture and sets the limit (at most 64). Holders of cached
  // quads notice through TempQuadGeneration, which counts these emptyings.
  void ClearTempQuads(int limit);
  unsigned TempQuadGeneration() const { return mTempGeneration; }
  int TempQuadCount() const { return mTempCount; }
  int TempQuadLimit() const { return mTempLimit; }

 private:
  GameResourceManager() {}
  struct TempSlot {
    JTexture* texture = nullptr;
    JQuad* quad = nullptr;
    std::string name;
  };

  TempSlot mTempSlots[kMaxTempQuads];
  int mTempLimit = 0;
  int mTempCount = 0;
  unsigned mTempGeneration = 0;
};
