/*
 * Turns the XML of an effect into emitters and switches them on and off together. Load reads the
 * file into memory and Parse creates the emitters, which ReadEmitter fills from child elements
 * chosen by their name attribute. The query helpers write a result only when the attribute is
 * present and usable, so a missing or bad value leaves the emitter's default in place. Start, Stop
 * and Done work on the emitters' own flags and counts, which the particle system's updates change
 * between calls.
 */
#include "engine/JParticleEffect.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/JFileSystem.h"
#include "engine/JParticleEmitter.h"
#include "engine/JParticleSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "engine/XmlText.h"

namespace {

constexpr float kDegreesToRadians = 0.01745329238474369f;

bool QueryFloat(const TiXmlElement* e, const char* name, float* value) {
  double v = 0.0;
  // The range is checked as a double, before the narrowing, so that infinities and values a float
  // cannot hold never reach the emitter.
  if (e->QueryDoubleAttribute(name, &v) != TIXML_SUCCESS || !std::isfinite(v) || std::fabs(v) > 1e30) return false;
  *value = static_cast<float>(v);
  return true;
}

bool QueryInt(const TiXmlElement* e, const char* name, int* value) {
  const char* text = e->Attribute(name);
  if (!text) return false;
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  // strtol stops at the first character that is no digit, so "12px" gives 12, while text without a
  // leading number is refused here.
  if (end == text) return false;
  *value = v > 1000000000L ? 1000000000 : (v < -1000000000L ? -1000000000 : static_cast<int>(v));
  return true;
}

bool Is(const char* text, const char* word) { return text && std::strcmp(text, word) == 0; }

// The index of text in a list of names, or -1.
int IndexOf(const char* text, const char* const* names, int count) {
  for (int i = 0; i < count; ++i)
    if (Is(text, names[i])) return i;
  return -1;
}

// Every child element with both attributes becomes one key.
void ReadKeys(const TiXmlElement* param, const char* timeName, float valueScale, JParticleData* data) {
  for (const TiXmlElement* key = param->FirstChildElement(); key; key = key->NextSiblingElement()) {
    float t = 0.0f, v = 0.0f;
    // An element that lacks either number is skipped, and AddKey drops the keys beyond its limit.
    // Keys are stored in file order without sorting.
    if (QueryFloat(key, timeName, &t) && QueryFloat(key, "value", &v)) data->AddKey(t, v * valueScale);
  }
}

// A "base" and "max" range; unchanged unless both are there.
void ReadRange(const TiXmlElement* param, float scale, float* base, float* max) {
  float b = 0.0f, m = 0.0f;
  if (QueryFloat(param, "base", &b) && QueryFloat(param, "max", &m)) {
    *base = b * scale;
    *max = m * scale;
  }
}

// The position in this list is the channel number, so the order must stay that of
// JParticleChannel.
const char* const kChannelNames[kFieldCount] = {"speed", "size",   "rotation",     "alpha",            "red",
                                                "green", "blue",   "radial_accel", "tangential_accel", "gravity"};
// Positions are stored as mEmitterMode and must match JParticleEmitterMode; "NTIMES" at index 2 is
// kModeNTimes. The shapes below match JParticleEmitterShape in the same way.
const char* const kModes[] = {"REPEAT", "ONCE", "NTIMES", "CONTINUOUS", "ONCE_START"};
const char* const kShapes[] = {"POINT", "AREA", "HORIZONTAL", "VERTICAL", "CIRCLE"};

void ReadSettings(const TiXmlElement* e, JParticleEmitter* emitter, JResourceManager* resources) {
  const char* blend = e->Attribute("blend");
  if (Is(blend, "NORMAL")) emitter->mAdditive = false;
  if (Is(blend, "ADDICTIVE")) emitter->mAdditive = true;
  // The count passed here must equal the length of the list, since IndexOf has no other bound. An
  // unknown word gives -1 and keeps the default.
  const int mode = IndexOf(e->Attribute("mode"), kModes, 5);
  if (mode >= 0) emitter->mEmitterMode = mode;
  const int shape = IndexOf(e->Attribute("type"), kShapes, 5);
  if (shape >= 0) emitter->mType = shape;
  const char* image = e->Attribute("image");
  if (image && resources) {
    // A picture the resource manager does not return leaves the emitter without one, and its
    // particles then draw nothing unless AddQuad supplies a picture.
    if (JQuad* quad = resources->GetQuad(image)) emitter->SetQuad(quad);
  }
  emitter->mEven = false;
  int even = 0;
  if (QueryInt(e, "even", &even)) emitter->mEven = even == 1;
  QueryInt(e, "width", &emitter->mWidth);
  QueryInt(e, "height", &emitter->mHeight);
  QueryInt(e, "id", &emitter->mId);
  QueryInt(e, "repeat_count", &emitter->mRepeatTimes);
}

void ReadEmitter(const TiXmlElement* element, JParticleEmitter* emitter, JResourceManager* resources) {
  QueryFloat(element, "life", &emitter->mLife);
  for (const TiXmlElement* e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const char* name = e->Attribute("name");
    if (!name) continue;
    if (Is(name, "settings")) {
      ReadSettings(e, emitter, resources);
    } else if (Is(name, "quantity")) {
      ReadKeys(e, "timeslice", 1.0f, &emitter->mQuantity);
    } else if (Is(name, "lifex")) {
      ReadRange(e, 1.0f, &emitter->mLifeBase, &emitter->mLifeMax);
    } else if (Is(name, "anglex")) {
      ReadRange(e, kDegreesToRadians, &emitter->mAngleBase, &emitter->mAngleMax);
    } else if (Is(name, "speedx")) {
      ReadRange(e, 1.0f, &emitter->mSpeedBase, &emitter->mSpeedMax);
    } else if (Is(name, "sizex")) {
      ReadRange(e, 1.0f, &emitter->mSizeBase, &emitter->mSizeMax);
    } else {
      const int channel = IndexOf(name, kChannelNames, kFieldCount);
      // Rotation keys are degrees in the file and radians for the renderer, so 180 is stored as
      // about 3.1416; the other channels are taken as written.
      if (channel >= 0)
        ReadKeys(e, "lifeslice", channel == kFieldRotation ? kDegreesToRadians : 1.0f, &emitter->mData[channel]);
    }
  }
}

}  // namespace

JParticleEffect::JParticleEffect(JResourceManager* resources) : mResourceManager(resources) {}

JParticleEffect::~JParticleEffect() {
  // The system holds a bare pointer to the effect, which must leave the list before its memory
  // goes.
  if (mParticleSystem) mParticleSystem->RemoveEffect(this);
  DeleteEmitters();
}

void JParticleEffect::DeleteEmitters() {
  for (JParticleEmitter*& e : mEmitters) {
    delete e;
    e = nullptr;
  }
  mEmitterCount = 0;
}

JParticleEmitter* JParticleEffect::GetEmitter(int index) const {
  if (index < 0 || index >= mEmitterCount) return nullptr;
  return mEmitters[index];
}

bool JParticleEffect::Load(const char* file, const char* folder) {
  mX = 0.0f;
  mY = 0.0f;
  // The old emitters go before the file is read, so a failed load leaves an empty effect, not the
  // previous one.
  DeleteEmitters();
  std::string bytes;
  if (!JFileSystem::GetInstance()->ReadWholeFile(file, folder, &bytes)) return false;
  Parse(bytes);
  return true;
}

void JParticleEffect::Parse(const std::string& bytes) {
  DeleteEmitters();
  TiXmlDocument doc;
  if (!ParseXmlText(bytes.c_str(), TIXML_ENCODING_LEGACY, &doc)) return;  // a damaged file counts as one without effect
  const TiXmlNode* root = doc.FirstChild("effect");
  if (!root) return;
  const TiXmlNode* first = root->FirstChild("emitter");
  const TiXmlElement* element = first ? first->ToElement() : nullptr;
  // Elements beyond kMaxEmitters are ignored, which keeps mEmitters within its bounds.
  for (; element && mEmitterCount < kMaxEmitters; element = element->NextSiblingElement()) {
    JParticleEmitter* emitter = new JParticleEmitter(this);
    mEmitters[mEmitterCount++] = emitter;
    ReadEmitter(element, emitter, mResourceManager);
  }
}

void JParticleEffect::Start() {
  mIsRunning = true;
  for (int i = 0; i < mEmitterCount; ++i) {
    JParticleEmitter* e = mEmitters[i];
    e->mEmitting = true;
    // The count is refreshed by the next emitter update. Until then mEmitting keeps Done false, so
    // a fresh effect is not taken off the list early.
    e->mActiveParticleCount = 0;
    // The counter is loaded here and not in ReStart, because ReStart also runs between the repeats
    // that it counts down.
    e->mRepeatCounter = e->mRepeatTimes;
    e->ReStart();
  }
}

void JParticleEffect::Stop() {
  mIsRunning = false;
  for (int i = 0; i < mEmitterCount; ++i) mEmitters[i]->mEmitting = false;
}

bool JParticleEffect::Done() const {
  for (int i = 0; i < mEmitterCount; ++i)
    if (mEmitters[i]->mEmitting || mEmitters[i]->mActiveParticleCount > 0) return false;
  return true;
}

void JParticleEffect::AddQuad(int emitterIndex, JQuad* quad) {
  if (!quad || emitterIndex < 0 || emitterIndex >= mEmitterCount) return;
  quad->SetHotSpot(quad->mWidth / 2.0f, quad->mHeight / 2.0f);
  JParticleEmitter* e = mEmitters[emitterIndex];
  // EmitParticles prefers the single picture, so it must be null for the list to be used.
  e->mQuad = nullptr;
  e->mQuadList.push_back(quad);
}
