#pragma once
// The store of named graphics: textures, the quads cut from them (described by XML atlases),
// sub-quads cut from quads at run time, and frame-animated sprites (described by ".nsc" sprite
// sheets). Everything is looked up by name; a missing name gives null and callers skip drawing.
// The first object of a name wins: later requests for the same name return it unchanged.
#include <map>
#include <string>
#include <vector>

class JTexture;
class JQuad;
class JSprite;
class TiXmlElement;

// The contents of the resource store; every object is owned.
struct ResourceSession {
  std::vector<JTexture*> textures;
  std::map<std::string, int> textureNames;
  std::vector<JQuad*> quads;
  std::map<std::string, int> quadNames;
  std::vector<JQuad*> subQuads;
  std::vector<JSprite*> sprites;
  std::map<std::string, int> spriteNames;
};

class JResourceManager {
 public:
  static JResourceManager* GetInstance();
  static void Destroy();  // RemoveAll, then deletes the singleton
  static bool HasInstance();

  // Reads an XML atlas. False only when the file cannot be opened; one not taken whole is noted
  // in IncompleteFiles.
  bool LoadResource(const char* file, const char* folder);
  // Reads a ".nsc" sprite sheet; always true. One not read or taken whole is noted in
  // IncompleteFiles.
  bool LoadResourceNSC(const char* file, const char* folder, bool createNewTexture, int xAdjustment,
                       int yAdjustment);

  // The index of the texture of this name, loading it from the current folder (which a given
  // folder replaces) when it is new; -1 when it cannot be loaded or the name is not a safe file
  // name (IsSafeFileName), since atlases and sheets give these names.
  int CreateTexture(const std::string& textureName, const char* folder = nullptr, bool compressed = false);
  JTexture* GetTexture(const std::string& textureName) const;
  JTexture* GetTexture(int index) const;

  // The index of the quad of this name; a new one gets the rectangle on the named texture
  // (loaded on demand). -1 when the texture cannot be loaded.
  int CreateQuad(const std::string& quadName, const std::string& textureName, float x, float y, float width,
                 float height);
  // The same on a master quad's texture, at (master x + x, master y + y); -1 for a null master.
  int CreateQuad(const std::string& quadName, JQuad* masterQuad, float x, float y, float width, float height);
  JQuad* GetQuad(const std::string& quadName) const;
  JQuad* GetQuad(int index) const;

  // A rectangle relative to a named quad (plus its registration offset), shared by everyone who
  // asks for a rectangle within 1 pixel of it; null when the quad is unknown.
  JQuad* GetSubQuad(const std::string& quadName, float x, float y, float width, float height);

  // Registers a sprite under a name and returns its index. When the name is taken, the existing
  // index is returned and the sprite offered is NOT taken: the caller still owns it.
  int AddSprite(const std::string& spriteName, JSprite* sprite);
  JSprite* GetSprite(const std::string& spriteName) const;

  // Deletes every texture (with its GL texture), quad, sub-quad and sprite and forgets all names
  // and IncompleteFiles.
  void RemoveAll();

  const std::string& GetCurrentFolder() const { return mCurrentFolder; }
  const ResourceSession& GetSession() const { return mSession; }

  // The parsers behind LoadResource and LoadResourceNSC, over file contents held in memory;
  // textures are loaded from the current folder. True when the contents were taken whole: an
  // atlas whose XML is whole, has its root and whose every texture and picture could be made; a
  // sheet whose pictures were had and whose text holds everything its counts promise.
  bool ParseAtlas(const std::string& bytes);
  bool ParseSpriteSheet(const std::string& bytes, bool createNewTexture, int xAdjustment, int yAdjustment);

  // The files (folder/file) that LoadResource and LoadResourceNSC could not read or take whole
  // since ForgetIncompleteFiles or RemoveAll: the atlas or sheet, or the picture it names that
  // could not be loaded. The loading stops the start on one the game cannot do without.
  const std::vector<std::string>& IncompleteFiles() const { return mIncompleteFiles; }
  void ForgetIncompleteFiles() { mIncompleteFiles.clear(); }

 private:
  JResourceManager() {}
  ~JResourceManager();
  int AppendQuad(const std::string& quadName, JQuad* quad);
  void NoteIncomplete(const std::string& file);
  // CreateTexture for a texture a file names; a failure is noted in IncompleteFiles.
  bool CreateNamedTexture(const std::string& textureName);
  // One "img" of an atlas; false when its picture or quad could not be made.
  bool ParseAtlasImage(const TiXmlElement* element);

  ResourceSession mSession;
  std::string mCurrentFolder;
  std::vector<std::string> mIncompleteFiles;
  static JResourceManager* sInstance;
};
