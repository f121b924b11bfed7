#pragma once
// The start-up loading, one step per frame while the loading screen shows: the four atlases,
// the brick table, the character and effect animations, the sounds, the country flags and the
// network.

class LoadingSteps {
 public:
  static constexpr int kLoadingSteps = 9;
  static constexpr int kLastAtlasStep = 3;  // steps 0 to 3 read the four atlases

  static LoadingSteps* Instance();

  // Runs the next loading step; true once all nine have run (the ninth call returns true). The
  // first atlas, sprite sheet or menu font that a step finds missing or damaged is reported
  // (ReportMissingDataFile), which stops the start where the host listens; the steps go on.
  bool Loading();
  // The steps done so far; the loading screen's bar shows step / 8 of its width.
  int LoadingStep() const { return mLoadingStep; }
  void ResetLoading() {
    mLoadingStep = 0;
    mDataFileReported = false;
  }

  // The network start-up of the last step. POSIX sockets need no library start-up and the
  // system timer already has millisecond resolution, so this always succeeds.
  bool InitNetwork();

  // Shuts the sound system down and lets go of what the loading built for the match.
  void Destroy();

 private:
  LoadingSteps() {}

  int mLoadingStep = 0;
  bool mDataFileReported = false;
};
