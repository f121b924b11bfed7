#pragma once
// The thumbnails of the built-in playgrounds, one per playground of each kind, as the thumbnail
// chooser looks them up: file name from the level number (the playground's place in its sorted
// folder, plus one), folder under "res", and the size of its slot (three small ones a page for
// the trainings, one large one a page for the rest).
#include <cstdio>
#include <string>

#include "match/PlaygroundScene.h"

namespace thumbs {

constexpr int kSmallWidth = 104, kSmallHeight = 93;
// The large slot sits between the inner page arrows (40 pixels wide at x 46 and 397) above its
// label 71 pixels below the slot centre.
constexpr int kLargeWidth = 280, kLargeHeight = 120;

struct Kind {
  const char* playgroundFolder;
  const char* thumbnailFolder;  // under "res"
  const char* pattern;          // printf pattern of the level number
  int width, height;
  GameType gameType;  // the set-up a thumbnail shows
};

inline const Kind (&Kinds())[9] {
  static const Kind kinds[9] = {
      {"training_playground_grenade", "thumbnail_grenade", "training_grenade_%03d.png", kSmallWidth, kSmallHeight,
       kGameTrainingGrenade},
      {"training_playground_cannon", "thumbnail_cannon", "training_cannon_%03d.png", kSmallWidth, kSmallHeight,
       kGameTrainingCannon},
      {"training_playground_gun", "thumbnail_gun", "training_gun_%03d.png", kSmallWidth, kSmallHeight,
       kGameTrainingGun},
      {"training_playground_prickly_ball", "thumbnail_training_ball", "training_ball_%03d.png", kSmallWidth,
       kSmallHeight, kGameTrainingPricklyBall},
      {"training_playground_banana", "thumbnail_training_banana", "training_banana_%03d.png", kSmallWidth,
       kSmallHeight, kGameTrainingBanana},
      {"arcade_playground", "thumbnail_arcade", "arcade_level%02d.png", kLargeWidth, kLargeHeight, kGameArcade},
      {"1player_playground", "thumbnail_1player", "1PvsCPU_map%03d.png", kLargeWidth, kLargeHeight, kGame1PVsCpu},
      {"2player_playground", "thumbnail_2player", "map%03d.png", kLargeWidth, kLargeHeight, kGame1PVs2P},
      {"internet_playground", "thumbnail_internet", "map%03d.png", kLargeWidth, kLargeHeight, kGameNetworkServer},
  };
  return kinds;
}

// "res/<folder>/<file>" of the thumbnail of the playground at the index of its list.
inline std::string ThumbnailPath(const Kind& kind, int index) {
  char file[64];
  std::snprintf(file, sizeof file, kind.pattern, index + 1);
  return std::string("res/") + kind.thumbnailFolder + "/" + file;
}

}  // namespace thumbs
