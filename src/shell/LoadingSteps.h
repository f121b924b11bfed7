#pragma once
// The start-up loading, one step per frame while the loading screen shows: the four atlases,
// the brick table, the character and effect animations, the sounds, the country flags and the
// network.

class LoadingSteps {
 public:
  static constexpr int kLoadingSteps = 9;

  static LoadingSteps* Instance();

  // Runs the next loading step; true once all nine have run (the ninth call returns true).
  bool Loading();
  // The steps done so far; the loading screen's bar shows step / 8 of its width.
  int LoadingStep() const { return mLoadingStep; }
  void ResetLoading() { mLoadingStep = 0; }

  // The network start-up of the last step. POSIX sockets need no library start-up and the
  // system timer already has millisecond resolution, so this always succeeds.
  bool InitNetwork();

  // Shuts the sound system down and lets go of what the loading built for the match.
  void Destroy();

 private:
  LoadingSteps() {}

  int mLoadingStep = 0;
};
