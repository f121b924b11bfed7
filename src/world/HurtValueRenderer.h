#pragma once
// The floating numbers of damage and healing above one character, in percent of its maximum
// life: they rise from 60 pixels above the character's centre and fade out.
#include <memory>
#include <string>
#include <vector>

class Character;
class JRenderer;
class hgeFont;

// How many ticks a number stays (from mHurValueItemLastSeconds, computed once in float).
int MaxHurtValueTicks();

class HurtValueRenderer {
 public:
  struct Item {
    std::string text;
    int ticks;
  };

  // The font of side 0 ("hurt_value_p1_font.fnt") or of the other side, folder "fonts".
  HurtValueRenderer(Character* character, int sideIndex);
  virtual ~HurtValueRenderer();
  virtual void Update(float dt);
  virtual void Render(JRenderer* renderer);

  // "+pct" for healing, "-pct" for damage (truncated), "-1" for a value of exactly 0.
  void AddHurtValueItem(float value);
  const std::vector<Item>& GetItems() const { return mItems; }

 private:
  Character* mCharacter;  // not owned
  std::unique_ptr<hgeFont> mFont;
  std::vector<Item> mItems;
};
