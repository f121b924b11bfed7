#pragma once
// A producer of match commands, driven by the match: the match manager (set-up and the peer
// link) and the computer opponent (its turn plans) are such producers.
class BaseGameState;

class ActionGeneratorBase {
 public:
  explicit ActionGeneratorBase(BaseGameState* gameState) : mGameState(gameState) {}
  ActionGeneratorBase(const ActionGeneratorBase&) = delete;
  ActionGeneratorBase& operator=(const ActionGeneratorBase&) = delete;
  virtual ~ActionGeneratorBase() {}

  // Plans and queues commands for a new turn.
  virtual void GenerateActions() {}
  // Per-frame work.
  virtual void UpdateActions(float /*dt*/) {}

 protected:
  BaseGameState* mGameState;
};
