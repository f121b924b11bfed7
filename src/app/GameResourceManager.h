#pragma once
// The application's resource services. For now: the start-up loading, one step per frame.

class GameResourceManager {
 public:
  static constexpr int kLoadingSteps = 9;

  static GameResourceManager* Instance();

  // Runs the next loading step; true once all nine have run (the ninth call returns true).
  bool Loading();
  // The steps done so far; the loading screen's bar shows step / 8 of its width.
  int LoadingStep() const { return mLoadingStep; }
  void ResetLoading() { mLoadingStep = 0; }

  // The network start-up of the last step. POSIX sockets need no library start-up and the
  // system timer already has millisecond resolution, so this always succeeds.
  bool InitNetwork();

 private:
  GameResourceManager() {}
  int mLoadingStep = 0;
};
