#pragma once
// The winning aims of the training courses, kept in tests/data/training_aims/<prefix>.txt:
// for every level the hash of the level's text (the aims belong to that very level), its
// measured difficulty, and the shots that win it, in order. The search (TrainingAimSearch)
// writes the files; the course test replays them in the game's match.
//
//   level <name> <hash> <difficulty> won|open
//   shot <degrees> <power> <wait frames>
// A level is "open" when the search found no aims that win it within its first threshold; its
// shots are then the best start it found.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TrainingCourses.h"
#include "TrainingMatch.h"

struct TrainingLevelAims {
  uint32_t hash = 0;
  float difficulty = 0.0f;  // mean bits of aim precision one shot needs (see the search)
  bool won = false;         // the shots win the level
  std::vector<TrainingAim> shots;
};

// FNV-1a over the level's text.
inline uint32_t TrainingTextHash(const std::string& text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) h = (h ^ c) * 16777619u;
  return h;
}

inline std::string TrainingAimsPath(const gen::TrainingCourse& course) {
  return std::string(BRAK_TEST_DATA_DIR) + "/training_aims/" + course.prefix + ".txt";
}

// The levels of a course's file by name; empty when there is none.
inline std::map<std::string, TrainingLevelAims> ReadTrainingAims(const gen::TrainingCourse& course) {
  std::map<std::string, TrainingLevelAims> levels;
  std::ifstream in(TrainingAimsPath(course));
  std::string line;
  TrainingLevelAims* current = nullptr;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "level") {
      std::string name, hash, state;
      TrainingLevelAims level;
      words >> name >> hash >> level.difficulty >> state;
      level.won = state == "won";
      level.hash = static_cast<uint32_t>(std::stoul(hash, nullptr, 16));
      current = &(levels[name] = level);
    } else if (kind == "shot" && current) {
      TrainingAim aim;
      words >> aim.degrees >> aim.power >> aim.waitFrames;
      current->shots.push_back(aim);
    }
  }
  return levels;
}

inline bool WriteTrainingAims(const gen::TrainingCourse& course, const std::map<std::string, TrainingLevelAims>& levels,
                              const std::string& path) {
  std::ofstream out(path);
  out << "# Winning aims of the " << course.prefix << " training course, written by the search in tests/training.\n";
  for (const auto& [name, level] : levels) {
    char head[96];
    std::snprintf(head, sizeof head, "level %s %08x %.3f %s\n", name.c_str(), level.hash, level.difficulty,
                  level.won ? "won" : "open");
    out << head;
    for (const TrainingAim& aim : level.shots) {
      char shot[64];
      std::snprintf(shot, sizeof shot, "shot %.1f %.3f %d\n", aim.degrees, aim.power, aim.waitFrames);
      out << shot;
    }
  }
  return static_cast<bool>(out);
}
