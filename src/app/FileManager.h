#pragma once
// Playground files: "playground_" + name + ".xml", one folder per kind under the working
// directory. FileManager lists them, finds the folder a playground lives in, converts between
// playground names and file names, and deletes playgrounds.
#include <string>
#include <vector>

// One bit per kind of playground; lists are asked for by a mask of them.
enum PlaygroundFileType {
  kPlaygroundFile1Player = 1,              // "1player_playground"
  kPlaygroundFile2Player = 2,              // "2player_playground"
  kPlaygroundFileInternet = 4,             // "internet_playground"
  kPlaygroundFileTrainingGrenade = 8,      // "training_playground_grenade"
  kPlaygroundFileTrainingCannon = 16,      // "training_playground_cannon"
  kPlaygroundFileTrainingGun = 32,         // "training_playground_gun"
  kPlaygroundFileTrainingPricklyBall = 64, // "training_playground_prickly_ball"
  kPlaygroundFileTrainingBanana = 128,     // "training_playground_banana"
  kPlaygroundFileArcade = 256,             // "arcade_playground"
  kPlaygroundFileCustom = 512,             // "custom_playground", the player's own
  kPlaygroundFileAll = 1023,
};

// The one rule for a playground name that came from a file, a saved match or the other player
// and is about to become part of a path, IsSafeFileName: 1 to 79 characters, each of A-Z a-z
// 0-9, space, '_', '-', '.' or '@' (the file-name keyboard has it), and no "..". Everything that
// turns a name into a path checks it first.
bool IsSafePlaygroundName(const std::string& name);

class FileManager {
 public:
  static const char* Get1PlayerPlaygroundFolder();
  static const char* Get2PlayerPlaygroundFolder();
  static const char* GetInternetPlaygroundFolder();
  static const char* GetArcadePlaygroundFolder();
  static const char* GetTrainingPlaygroundFolderGrenade();
  static const char* GetTrainingPlaygroundFolderCannon();
  static const char* GetTrainingPlaygroundFolderGun();
  static const char* GetTrainingPlaygroundFolderPricklyBall();
  static const char* GetTrainingPlaygroundFolderBanana();
  static const char* GetCustomPlaygroundFolder();

  // Empties the list, then gives the playground names of every kind in the mask, folder by
  // folder in the probe order 1, 2, 4, 256, 8, 16, 32, 64, 128, 512, each folder sorted by
  // name (a playground's place in its list is its level index). A name in two folders of the
  // mask is listed twice; files whose names give no safe playground name are left out.
  static void GetPlaygroundList(std::vector<std::string>& list, int kindMask);
  // Appends the names (without folder) of the regular files "playground_*.xml" in the folder,
  // sorted by name; a missing folder adds nothing.
  static void GetPlaygroundFileListUnderFolder(std::vector<std::string>& list, const char* folder);
  // Appends the playground names those files give, in the same order; files whose names give
  // no safe playground name are left out.
  static void GetPlaygroundNamesUnderFolder(std::vector<std::string>& list, const char* folder);

  // Whether folder + "/" + file name is an existing file.
  static bool FileExist(const std::string& folder, const std::string& fileName);
  // The first folder, in the probe order, that holds the file: true with its kind, else false
  // with kind 0.
  static bool FileExist(const std::string& fileName, int& kind);
  // The same for a playground by name; an unsafe name exists nowhere.
  static bool PlaygroundExist(const std::string& name, int& kind);

  // File name "playground_" + name + ".xml" and the folder of the first kind that holds it, or
  // the player's own folder when none does (so that a new playground is saved there). False,
  // with both left empty, for a name that fails IsSafePlaygroundName.
  static bool PlaygroundNameToFileName(const std::string& name, std::string& fileName, std::string& folder);
  // The file name without its first 11 and last 4 characters ("playground_" and ".xml"); false
  // when it is shorter than 16 characters or what remains is not a safe playground name.
  static bool FileNameToPlaygroundName(const std::string& fileName, std::string& name);
  // Removes the playground's file from the folder PlaygroundNameToFileName gives; true when the
  // file was removed.
  static bool DeletePlayground(const std::string& name);

  // Creates the folders the game writes into when they are missing: "profile" and the player's
  // own playground folder. Called once at start-up; true when both exist afterwards.
  static bool CreateMissingFolders();
};
