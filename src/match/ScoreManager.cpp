/*
 * Hands out the one result store, created on first use.
 */
#include "match/ScoreManager.h"

ScoreManager* ScoreManager::Instance() {
  static ScoreManager instance;
  return &instance;
}
