/*
 * Numbers the kinds of match; training (1 to 5) and network (10 to 13) must stay unbroken runs,
 * because the two range tests and the dialog's picture arithmetic depend on the order.
 */
#pragma once
// The kind of match.
#include <cstdint>

typedef int32_t GameType;
enum : GameType {
  kGameEditor = 0,
  kGameTrainingGrenade = 1,
  kGameTrainingCannon = 2,
  kGameTrainingGun = 3,
  kGameTrainingPricklyBall = 4,
  kGameTrainingBanana = 5,
  kGameArcade = 6,
  kGameCpuVsCpu = 7,
  kGame1PVsCpu = 8,
  kGame1PVs2P = 9,
  kGameNetworkServer = 10,
  kGameNetworkClient = 11,
  kGameWifiServer = 12,
  kGameWifiClient = 13,
};

inline bool IsTrainingGame(GameType type) { return type >= kGameTrainingGrenade && type <= kGameTrainingBanana; }
inline bool IsNetworkGame(GameType type) { return type >= kGameNetworkServer && type <= kGameWifiClient; }
