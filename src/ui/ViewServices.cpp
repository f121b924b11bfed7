/*
 * Keeps the installed services and store-link opener in two global pointers that may be null.
 * Without services, callers get a silent object, so they need no null check; without an opener,
 * links do nothing. TempPicture compares generation numbers to learn that its quad was deleted.
 */
#include "ui/ViewServices.h"

namespace {

// Draws nothing, plays nothing and knows no pictures: what the screens see before the game has
// installed its services.
class SilentViewServices : public ViewServices {
 public:
  JQuad* GetQuad(const char*) override { return nullptr; }
  JQuad* CreateTempQuad(const char*, const char*) override { return nullptr; }
  // Counted even with nothing to empty, so holders see the number change just as the interface
  // promises.
  void ClearTempQuads(int) override { ++mGeneration; }
  unsigned TempQuadGeneration() override { return mGeneration; }
  hgeFont* CreateFont(const char*, const char*) override { return nullptr; }
  void DeleteFont(hgeFont*) override {}
  void DrawText(hgeFont*, float, float, int, const char*) override {}
  void Enable2D() override {}
  void Flush() override {}
  void DrawQuad(JQuad*, float, float) override {}
  void DrawQuadCentred(JQuad*, float, float) override {}
  void FillRect(int, int, int, int, float, float, float, float) override {}
  void SetAdditiveBlend(bool) override {}
  void PlayGameSound(int) override {}
  void PlayMusic(int, bool) override {}

 private:
  unsigned mGeneration = 0;
};

SilentViewServices gSilentServices;
ViewServices* gServices = nullptr;
void (*gStoreLinkOpener)(StoreLink) = nullptr;

}  // namespace

ViewServices* GetViewServices() { return gServices ? gServices : &gSilentServices; }

void SetViewServices(ViewServices* services) { gServices = services; }

void OpenStoreLink(StoreLink link) {
  if (gStoreLinkOpener) gStoreLinkOpener(link);
}

void SetStoreLinkOpener(void (*opener)(StoreLink link)) { gStoreLinkOpener = opener; }

// Only the pointer to the name is kept, and Get passes it on again later, so the string must
// outlive this object.
void TempPicture::Load(const char* file) {
  mFile = file;
  ViewServices* services = GetViewServices();
  mQuad = file ? services->CreateTempQuad(file, nullptr) : nullptr;
  mGeneration = services->TempQuadGeneration();
}

// A failed fetch is not retried on each call: null is returned until the generation changes or
// Load is called.
JQuad* TempPicture::Get() {
  if (mFile && mGeneration != GetViewServices()->TempQuadGeneration()) Load(mFile);
  return mQuad;
}
