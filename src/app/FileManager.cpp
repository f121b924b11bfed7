/*
 * Maps playground names to files and back by searching a fixed table of folders. Listing walks a
 * folder, keeps the names of the right form, sorts them and strips them down to playground names.
 * Finding tries the folders in table order and stops at the first hit, so an earlier folder hides
 * a file of the same name in a later one. No state is kept: every call looks at the disk again.
 * File system errors come back as false or as a shorter list, since the calls use error codes.
 */
#include "app/FileManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/TextFile.h"
#include "engine/JFileSystem.h"

namespace fs = std::filesystem;

namespace {

const char* const kPrefix = "playground_";
const char* const kExtension = ".xml";
// These lengths must match the two strings above; the name is cut out by them alone.
const size_t kPrefixLength = 11;
const size_t kExtensionLength = 4;

struct KindFolder {
  int kind;
  const char* folder;
};

// The probe order of listing and finding: arcade before the trainings, the player's own last.
const KindFolder kProbeOrder[] = {
    {kPlaygroundFile1Player, "1player_playground"},
    {kPlaygroundFile2Player, "2player_playground"},
    {kPlaygroundFileInternet, "internet_playground"},
    {kPlaygroundFileArcade, "arcade_playground"},
    {kPlaygroundFileTrainingGrenade, "training_playground_grenade"},
    {kPlaygroundFileTrainingCannon, "training_playground_cannon"},
    {kPlaygroundFileTrainingGun, "training_playground_gun"},
    {kPlaygroundFileTrainingPricklyBall, "training_playground_prickly_ball"},
    {kPlaygroundFileTrainingBanana, "training_playground_banana"},
    {kPlaygroundFileCustom, "custom_playground"},
};

// Expects a single kind: a combined mask such as 3 equals no row and gives the empty string.
const char* FolderOf(int kind) {
  for (const KindFolder& k : kProbeOrder)
    if (k.kind == kind) return k.folder;
  return "";
}

bool EndsWith(const std::string& text, const char* tail, size_t tailLength) {
  return text.size() >= tailLength && text.compare(text.size() - tailLength, tailLength, tail) == 0;
}

}  // namespace

bool IsSafePlaygroundName(const std::string& name) { return IsSafeFileName(name); }

const char* FileManager::Get1PlayerPlaygroundFolder() { return FolderOf(kPlaygroundFile1Player); }
const char* FileManager::Get2PlayerPlaygroundFolder() { return FolderOf(kPlaygroundFile2Player); }
const char* FileManager::GetInternetPlaygroundFolder() { return FolderOf(kPlaygroundFileInternet); }
const char* FileManager::GetArcadePlaygroundFolder() { return FolderOf(kPlaygroundFileArcade); }
const char* FileManager::GetTrainingPlaygroundFolderGrenade() { return FolderOf(kPlaygroundFileTrainingGrenade); }
const char* FileManager::GetTrainingPlaygroundFolderCannon() { return FolderOf(kPlaygroundFileTrainingCannon); }
const char* FileManager::GetTrainingPlaygroundFolderGun() { return FolderOf(kPlaygroundFileTrainingGun); }
const char* FileManager::GetTrainingPlaygroundFolderPricklyBall() {
  return FolderOf(kPlaygroundFileTrainingPricklyBall);
}
const char* FileManager::GetTrainingPlaygroundFolderBanana() { return FolderOf(kPlaygroundFileTrainingBanana); }
const char* FileManager::GetCustomPlaygroundFolder() { return FolderOf(kPlaygroundFileCustom); }

// The mask picks rows but does not order them: 5 lists the 1 player folder, then the internet one.
void FileManager::GetPlaygroundList(std::vector<std::string>& list, int kindMask) {
  list.clear();
  for (const KindFolder& k : kProbeOrder)
    if (kindMask & k.kind) GetPlaygroundNamesUnderFolder(list, k.folder);
}

void FileManager::GetPlaygroundNamesUnderFolder(std::vector<std::string>& list, const char* folder) {
  std::vector<std::string> files;
  GetPlaygroundFileListUnderFolder(files, folder);
  for (const std::string& file : files) {
    std::string name;
    if (FileNameToPlaygroundName(file, name)) list.push_back(name);
  }
}

void FileManager::GetPlaygroundFileListUnderFolder(std::vector<std::string>& list, const char* folder) {
  std::vector<std::string> found;
  std::error_code ec;
  fs::directory_iterator it(folder ? folder : "", ec);
  // An error while stepping ends the walk, and the names found so far are still returned.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string file = it->path().filename().string();
    // A file called "playground_.xml" (15 characters) passes here and is dropped later, when its
    // name turns out empty.
    if (file.compare(0, kPrefixLength, kPrefix) == 0 && file.size() >= kPrefixLength + kExtensionLength &&
        EndsWith(file, kExtension, kExtensionLength))
      found.push_back(file);
  }
  // Directory order is unspecified, so sorting keeps level indices stable. The order is by
  // character: "playground_10.xml" comes before "playground_2.xml". Only the new names are sorted;
  // entries already in the list keep their places.
  std::sort(found.begin(), found.end());
  list.insert(list.end(), found.begin(), found.end());
}

bool FileManager::FileExist(const std::string& folder, const std::string& fileName) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(folder) / fileName, ec);
}

bool FileManager::FileExist(const std::string& fileName, int& kind) {
  for (const KindFolder& k : kProbeOrder) {
    if (FileExist(std::string(k.folder), fileName)) {
      kind = k.kind;
      return true;
    }
  }
  kind = 0;
  return false;
}

// The name is checked before it is joined into a path, so a rejected one never reaches the disk.
bool FileManager::PlaygroundExist(const std::string& name, int& kind) {
  kind = 0;
  if (!IsSafePlaygroundName(name)) return false;
  return FileExist(kPrefix + name + kExtension, kind);
}

bool FileManager::PlaygroundNameToFileName(const std::string& name, std::string& fileName, std::string& folder) {
  fileName.clear();
  folder.clear();
  if (!IsSafePlaygroundName(name)) return false;
  fileName = kPrefix + name + kExtension;
  int kind = 0;
  // The fallback means that success does not prove the file exists; callers that need it must
  // check for themselves.
  folder = FileExist(fileName, kind) ? FolderOf(kind) : GetCustomPlaygroundFolder();
  return true;
}

// Only the length and the middle part are examined, so the caller must already have matched prefix
// and extension. On failure the name is left as it was.
bool FileManager::FileNameToPlaygroundName(const std::string& fileName, std::string& name) {
  // Also keeps the unsigned subtraction below from wrapping around. The shortest accepted case,
  // "playground_a.xml", has 16 characters and leaves 16 - 11 - 4 = 1, the "a".
  if (fileName.size() < kPrefixLength + kExtensionLength + 1) return false;
  std::string candidate = fileName.substr(kPrefixLength, fileName.size() - kPrefixLength - kExtensionLength);
  if (!IsSafePlaygroundName(candidate)) return false;
  name = candidate;
  return true;
}

// Deletes one file at most: with copies in two folders the earlier one goes, and the later one is
// what the next search finds.
bool FileManager::DeletePlayground(const std::string& name) {
  std::string fileName, folder;
  if (!PlaygroundNameToFileName(name, fileName, folder)) return false;
  std::error_code ec;
  const fs::path path = fs::path(folder) / fileName;
  if (!fs::is_regular_file(path, ec)) return false;
  return fs::remove(path, ec) && !ec;
}

bool FileManager::CreateMissingFolders() {
  // Both calls are made before the results are combined, so a failure on the first folder does not
  // skip the second.
  const bool profile = EnsureFolder("profile");
  const bool custom = EnsureFolder(GetCustomPlaygroundFolder());
  return profile && custom;
}
