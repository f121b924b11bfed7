#pragma once
// The one place where the screens reach the engine and the game's shared managers: atlas
// pictures, the temporary-picture cache, the three screen fonts, drawing and sound. The game
// installs the engine-backed services at start-up; tests install a recording fake.
class JQuad;
class JSprite;
class hgeFont;

enum FontAlign { kFontAlignLeft = 0, kFontAlignRight = 1, kFontAlignCenter = 2 };

class ViewServices {
 public:
  virtual ~ViewServices() {}

  // An atlas picture by name, null when the atlases have none.
  virtual JQuad* GetQuad(const char* name) = 0;
  // A whole picture file through the temporary-picture cache (folder "res", or its subfolder),
  // null when it cannot be cached.
  virtual JQuad* CreateTempQuad(const char* file, const char* subfolder) = 0;
  // Empties the cache (deleting its quads) and sets its limit.
  virtual void ClearTempQuads(int limit) = 0;
  // Counts the emptyings of the cache, so that holders of cached quads can tell that theirs are
  // gone even when the cache has been refilled since.
  virtual unsigned TempQuadGeneration() = 0;

  virtual hgeFont* CreateFont(const char* file, const char* folder) = 0;
  virtual void DeleteFont(hgeFont* font) = 0;
  virtual void DrawText(hgeFont* font, float x, float y, int align, const char* text) = 0;
  // The width of a text in a font with its present tracking; 0 without a font.
  virtual float GetTextWidth(hgeFont*, const char*) { return 0.0f; }
  // The height of a font's line; 0 without a font.
  virtual float GetFontHeight(hgeFont*) { return 0.0f; }
  // The extra space a font adds after each glyph.
  virtual void SetFontTracking(hgeFont*, float) {}

  // The 480 x 320 view.
  virtual void Enable2D() = 0;
  virtual void Flush() = 0;
  // Draws a quad at (x, y), angle 0, scale 1.
  virtual void DrawQuad(JQuad* quad, float x, float y) = 0;
  // Draws a quad centred on (x, y), whatever its own hot spot, which it puts back after.
  virtual void DrawQuadCentred(JQuad* quad, float x, float y) = 0;
  // Fills a rectangle in the given colour; the colour is opaque white again afterwards.
  virtual void FillRect(int x, int y, int width, int height, float r, float g, float b, float a) = 0;
  // Additive blending (source alpha, one) on, or the normal blend back.
  virtual void SetAdditiveBlend(bool additive) = 0;
  // Linear filtering of the pictures drawn from now on (off: nearest, pixel for pixel).
  virtual void SetFilterLinear(bool) {}
  // An animated sprite of the loaded sprite sheets by name, or null; it is shared with every
  // other user of that name.
  virtual JSprite* GetSprite(const char*) { return nullptr; }
  // Draws a sprite's current frame at (x, y), scaled.
  virtual void DrawSprite(JSprite*, float, float, float) {}

  // Plays a sound effect of the sound table, or a tune (when sound or music is on).
  virtual void PlayGameSound(int sound) = 0;
  virtual void PlayMusic(int music, bool looping) = 0;
  // Plays the remembered tune again with its looping (after the program was paused).
  virtual void ResumeMusic() {}
  // The volumes of effects and music, 0 to 100.
  virtual float GetSoundVolumn() { return 50.0f; }
  virtual void SetSoundVolumn(float) {}
  virtual float GetMusicVolumn() { return 50.0f; }
  virtual void SetMusicVolumn(float) {}
  // The switches of the effects and of the music, kept in the profile (saved with it).
  virtual bool IsSoundOn() { return true; }
  virtual void SetSoundOn(bool) {}
  virtual bool IsMusicOn() { return true; }
  virtual void SetMusicOn(bool) {}
  // Lets go of the game's pictures when the menus end.
  virtual void ReleaseGameResources() {}
};

// The services in use; never null (silent ones that do nothing while the game has installed none).
ViewServices* GetViewServices();
// Installs services (not owned); null puts the silent ones back.
void SetViewServices(ViewServices* services);

// A whole picture held through the temporary-picture cache: fetched again whenever the cache was
// emptied since (which deleted the quad), so that it is never drawn after it is gone.
class TempPicture {
 public:
  // Forgets the picture held and fetches this one (file in "res"); null file: none.
  void Load(const char* file);
  // The quad, fetched anew when the cache was emptied since; null when it cannot be had.
  JQuad* Get();
  const char* File() const { return mFile; }

 private:
  const char* mFile = nullptr;
  JQuad* mQuad = nullptr;
  unsigned mGeneration = 0;
};

// The button click of the sound table.
constexpr int kSoundButtonClick = 65;
// The menus' tune.
constexpr int kMusicMenu = 4;

// The store pages of the maker's two other games that the more-games screen links to.
enum StoreLink { kStoreFullGumbletwirl, kStoreLiteGumbletwirl, kStoreFullPellamor, kStoreLitePellamor };
// Opens a store page with the opener the host installed (nothing happens without one).
void OpenStoreLink(StoreLink link);
// Installs the opener of the store pages (null: the links do nothing).
void SetStoreLinkOpener(void (*opener)(StoreLink link));
