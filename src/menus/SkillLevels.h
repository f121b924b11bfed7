#pragma once
// How well a training level was won: each level of a training course has two thresholds of
// shots; a win with at most the first earns the master medal, with at most the second the
// amateur medal, otherwise the novice medal.
#include "ui/GameType.h"

enum SkillLevel { kSkillNone = -1, kSkillMaster = 0, kSkillAmateur = 1, kSkillNovice = 2 };

// The skill level of a training level won with `count` shots; kSkillNone for other game types
// and for a level beyond its course's table.
int GetArcadeSkillLevel(GameType gameType, int level, int count);
