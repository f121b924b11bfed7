/*
 * Turns playground XML into a PlaygroundInfo and back. LoadPlaygroundFile fetches the text, and
 * GetPlayground has ParsePlayground pass the bricks and players elements to their loaders. An item
 * with missing or unusable attributes is skipped, while one that breaks a limit makes the whole
 * text corrupted. Lines and boxes become single bricks in memory; PlaygroundToString sorts these
 * and folds neighbours in a row into horizontal lines, so vertical lines and boxes are not written
 * back as such. SavePlaygroundFile writes a finished text under the same name check as loading.
 */
#include "world/PlaygroundManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/FileManager.h"
#include "app/Random.h"
#include "app/TextFile.h"
#include "engine/AtomicFile.h"
#include "engine/XmlText.h"

namespace {

// The random draw for a background or tune that a file leaves out: 0 to 32767. Visual and
// local choices like these may differ between network peers.
int DrawRandom() { return Random::Instance()->Next(); }

// Only "playground_" + a safe playground name + ".xml" is ever opened or written.
bool IsSafePlaygroundFileName(const char* fileName) {
  // A std::string must not be built from a null pointer, so this comes first.
  if (!fileName) return false;
  const std::string file = fileName;
  const std::string prefix = "playground_", suffix = ".xml";
  std::string name;
  // The size test has to stay first: for a shorter name the subtraction below would wrap and
  // compare would throw. The extracted name is not needed, only whether there is one.
  return file.size() > prefix.size() + suffix.size() && file.compare(0, prefix.size(), prefix) == 0 &&
         file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0 &&
         FileManager::FileNameToPlaygroundName(file, name);
}

// Reads an integer attribute the way "%d" does: leading blanks skipped, anything after the
// number ignored. Missing or not starting with a number: false. Values beyond int saturate.
bool ReadInt(const TiXmlElement* element, const char* name, int& value) {
  const char* text = element->Attribute(name);
  if (!text) return false;
  char* end = nullptr;
  // strtoll itself stops at the limits of long long, so even a very long row of digits ends up
  // clamped to int below.
  long long number = std::strtoll(text, &end, 10);
  // True for an empty text or "abc", while "12px" gives 12. On every false return value keeps what
  // the caller put there.
  if (end == text) return false;
  if (number > INT_MAX) number = INT_MAX;
  if (number < INT_MIN) number = INT_MIN;
  value = static_cast<int>(number);
  return true;
}

// Has to pass before a number from a file is cast to BrickType.
bool IsBrickType(int type) { return type >= 0 && type < kBrickTypeCount; }

bool FitsInt(int64_t value) { return value >= INT_MIN && value <= INT_MAX; }

size_t CountCharacters(const std::vector<std::unique_ptr<PlayerInfo>>& players) {
  size_t count = 0;
  for (const auto& player : players) count += player->characters.size();
  return count;
}

}  // namespace

// Orders by row, then column, which puts horizontal neighbours next to each other for
// PlaygroundToString. Two bricks in the same cell compare equal.
bool _CompareBrickInfo_(const BrickInfo& brick1, const BrickInfo& brick2) {
  if (brick1.row != brick2.row) return brick1.row < brick2.row;
  return brick1.col < brick2.col;
}

// Created on the first call and kept until the program ends; callers must not delete it.
PlaygroundManager* PlaygroundManager::Instance() {
  static PlaygroundManager instance;
  return &instance;
}

bool PlaygroundManager::LoadPlaygroundFile(std::string& text, const char* fileName,
                                           const char* folder) {
  // Emptied before the name check, so every failure leaves the caller with an empty text rather
  // than an old one.
  text.clear();
  if (!IsSafePlaygroundFileName(fileName)) return false;
  if (ReadTextFile(fileName, folder, text, kMaxPlaygroundTextSize) != FileReadResult::kOk) {
    text.clear();
    return false;
  }
  // ParsePlayground hands the text over through c_str(), so anything behind a zero byte would be
  // kept but never parsed.
  size_t zero = text.find('\0');
  if (zero != std::string::npos) text.resize(zero);
  return true;
}

// Returns a playground even on failure, possibly partly filled, so the caller has to look at
// result before using it.
RCPointer<PlaygroundInfo> PlaygroundManager::GetPlayground(const std::string& text,
                                                           ParsePlaygroundResult& result,
                                                           bool forEditor) {
  RCPointer<PlaygroundInfo> playground(new PlaygroundInfo());
  result = ParsePlayground(text, playground.Get(), forEditor);
  return playground;
}

ParsePlaygroundResult PlaygroundManager::ParsePlayground(const std::string& text,
                                                         PlaygroundInfo* playground,
                                                         bool forEditor) {
  // Empties the two lists so that a reused object does not mix old and new bricks; background and
  // tune are replaced further down.
  playground->ClearData();
  // The parser reads up to the first zero byte, as a file is read. A damaged text counts as no
  // playground, even when part of it could be read.
  XmlLimits limits;
  // Repeats the limit of LoadPlaygroundFile because a text may also be passed in directly.
  limits.maxBytes = kMaxPlaygroundTextSize;
  limits.maxDepth = kMaxPlaygroundDepth;
  TiXmlDocument document;
  if (!ParseXmlText(text.c_str(), TIXML_DEFAULT_ENCODING, &document, limits)) return kParseCorrupted;
  const TiXmlElement* root = document.FirstChildElement("playground");
  if (!root) return kParseCorrupted;

  int version = 0;
  // A missing or unreadable version counts as a mismatch, not as a corrupted text.
  if (!ReadInt(root, "version", version) || version != 1) return kParseVersionMismatch;

  int backgrnd = -1;
  if (ReadInt(root, "backgrnd", backgrnd) && backgrnd >= 0 && backgrnd <= 3) {
    playground->backgrnd = backgrnd;
  } else {
    // Scales the draw to 0 to 4: 16384 gives about 2.0001, so 2. Only the highest draw, 32767,
    // gives exactly 4, which becomes 0.
    int pick = static_cast<int>(4.0f * (static_cast<float>(DrawRandom()) / 32767.0f));
    playground->backgrnd = pick >= 4 ? 0 : pick;
  }

  int music = 0;
  bool hasMusic = ReadInt(root, "music", music);
  // A tune of 9 falls through to the draw, and so does -1 outside the editor. The draw picks among
  // 0 to 3 only, though a file may name any tune up to 8.
  if (hasMusic && music >= 0 && music <= 8)
    playground->music = music;
  else if (hasMusic && forEditor && music == -1)
    playground->music = -1;
  else
    playground->music = DrawRandom() % 4;

  for (const TiXmlElement* child = root->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    // The two elements may come in either order and more than once; repeated ones add to the same
    // list. Other names are ignored.
    const std::string& name = child->ValueStr();
    if (name == "bricks") {
      if (!LoadBricks(child, playground->bricks)) return kParseCorrupted;
    } else if (name == "players") {
      if (!LoadPlayers(child, playground->players)) return kParseCorrupted;
    }
  }

  // Judged after the whole text is read, bricks first: a text with neither bricks nor players
  // reports kParseNoBricks.
  if (playground->bricks.empty()) return kParseNoBricks;
  if (playground->players.size() != 2) return kParseNotTwoPlayers;
  return kParseOk;
}

// False means only that a limit was broken; unusable elements are passed over and the rest still
// loads.
bool PlaygroundManager::LoadBricks(const TiXmlElement* element, std::vector<BrickInfo>& bricks) {
  for (const TiXmlElement* child = element->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    const std::string& name = child->ValueStr();
    int type = 0, col = 0, row = 0;
    if (!ReadInt(child, "type", type) || !ReadInt(child, "col", col) ||
        !ReadInt(child, "row", row) || !IsBrickType(type))
      continue;
    BrickType brickType = static_cast<BrickType>(type);
    // Stays true for an element of unknown name, which is therefore ignored.
    bool fits = true;
    if (name == "brick") {
      int checkPointIndex = 0;
      // A checkpoint without its index is dropped. For other types the attribute is not even read,
      // and the index stays 0.
      if (brickType == kBrickCheckpoint && !ReadInt(child, "checkPointIndex", checkPointIndex))
        continue;
      fits = CreateBrick(bricks, brickType, col, row, checkPointIndex);
    } else if (name == "hbrickline" || name == "vbrickline") {
      int count = 0;
      if (!ReadInt(child, "count", count)) continue;
      // Mind the argument order: the horizontal line takes row before column, the vertical one
      // column before row.
      fits = name == "hbrickline" ? CreateHLine(bricks, brickType, row, col, count)
                                  : CreateVLine(bricks, brickType, col, row, count);
    } else if (name == "brickbox") {
      int cols = 0, rows = 0;
      if (!ReadInt(child, "cols", cols) || !ReadInt(child, "rows", rows)) continue;
      fits = CreateRectangle(bricks, brickType, col, row, cols, rows);
    }
    if (!fits) return false;
  }
  return true;
}

bool PlaygroundManager::LoadPlayers(const TiXmlElement* element,
                                    std::vector<std::unique_ptr<PlayerInfo>>& players) {
  // Starts from the characters already loaded, so a second players element gets no fresh
  // allowance.
  size_t characterCount = CountCharacters(players);
  for (const TiXmlElement* child = element->FirstChildElement("player"); child;
       child = child->NextSiblingElement("player")) {
    int characterType = 0;
    // A side skipped here does not count towards the two that ParsePlayground asks for.
    if (!ReadInt(child, "characterType", characterType) ||
        (characterType != 0 && characterType != 1))
      continue;
    if (players.size() >= kMaxPlaygroundPlayers) return false;
    std::unique_ptr<PlayerInfo> player(new PlayerInfo());
    if (const char* name = child->Attribute("name")) player->name = name;
    for (const TiXmlElement* item = child->FirstChildElement("character"); item;
         item = item->NextSiblingElement("character")) {
      CharacterInfo character;
      character.characterType = characterType;
      // A character without a cell is skipped before the count below, so it uses up none of the
      // limit.
      if (!ReadInt(item, "col", character.col) || !ReadInt(item, "row", character.row)) continue;
      if (!ReadInt(item, "checkPointIndex", character.checkPointIndex))
        character.checkPointIndex = 0;
      // The limit covers all sides together, and exactly kMaxPlaygroundCharacters still pass. On
      // the early return the unfinished side is freed by its unique_ptr.
      if (++characterCount > kMaxPlaygroundCharacters) return false;
      player->characters.push_back(character);
    }
    players.push_back(std::move(player));
  }
  return true;
}

bool PlaygroundManager::CreateBrick(std::vector<BrickInfo>& bricks, BrickType type, int col,
                                    int row, int checkPointIndex) {
  // Guards single bricks. Lines and boxes test their whole size beforehand, which is why they may
  // ignore this result, and since the list never grows past the limit here, the subtractions from
  // that limit do not wrap.
  if (bricks.size() >= kMaxPlaygroundBricks) return false;
  BrickInfo brick;
  brick.col = col;
  brick.row = row;
  brick.type = type;
  brick.checkPointIndex = checkPointIndex;
  bricks.push_back(brick);
  return true;
}

namespace {

// Whether count more bricks fit into the list and the run from first on stays within int.
bool RunFits(const std::vector<BrickInfo>& bricks, int first, int count) {
  // Needs a positive count, as a negative one would turn huge in the cast. The sum is made in 64
  // bits: from 2147483646 a run of 2 ends exactly at the int limit and fits, a run of 3 does not.
  return static_cast<size_t>(count) <= kMaxPlaygroundBricks - bricks.size() &&
         FitsInt(static_cast<int64_t>(first) + count - 1);
}

}  // namespace

// Every brick of a line gets checkpoint index 0, whatever its type.
bool PlaygroundManager::CreateHLine(std::vector<BrickInfo>& bricks, BrickType type, int row,
                                    int firstCol, int count) {
  // An empty run adds nothing and is no error, so loading goes on.
  if (count <= 0) return true;
  if (!RunFits(bricks, firstCol, count)) return false;
  for (int i = 0; i < count; ++i) CreateBrick(bricks, type, firstCol + i, row, 0);
  return true;
}

bool PlaygroundManager::CreateVLine(std::vector<BrickInfo>& bricks, BrickType type, int col,
                                    int firstRow, int count) {
  if (count <= 0) return true;
  if (!RunFits(bricks, firstRow, count)) return false;
  for (int i = 0; i < count; ++i) CreateBrick(bricks, type, col, firstRow + i, 0);
  return true;
}

bool PlaygroundManager::CreateRectangle(std::vector<BrickInfo>& bricks, BrickType type, int col,
                                        int row, int cols, int rows) {
  // The outline: top row, bottom row, then the left and right cell of each row between.
  int64_t across = cols > 0 ? cols : 0;
  // The four corners belong to the top and bottom rows. A box of 5 columns and 4 rows needs 2 x 5
  // + 2 x 2 = 14 bricks.
  int64_t between = rows > 2 ? static_cast<int64_t>(rows) - 2 : 0;
  int64_t total = 2 * across + 2 * between;
  // Settled before the first brick is added, so a box enters the list whole or not at all.
  if (total > static_cast<int64_t>(kMaxPlaygroundBricks - bricks.size())) return false;
  // Computed in 64 bits so that the int sums for bottom and right below cannot overflow.
  if (!FitsInt(static_cast<int64_t>(row) + rows - 1) ||
      !FitsInt(static_cast<int64_t>(col) + cols - 1))
    return false;
  int bottom = row + rows - 1;
  int right = col + cols - 1;
  for (int i = 0; i < cols; ++i) CreateBrick(bricks, type, col + i, row, 0);
  for (int i = 0; i < cols; ++i) CreateBrick(bricks, type, col + i, bottom, 0);
  for (int j = 1; j <= rows - 2; ++j) {
    CreateBrick(bricks, type, col, row + j, 0);
    CreateBrick(bricks, type, right, row + j, 0);
  }
  return true;
}

bool PlaygroundManager::PlaygroundToString(PlaygroundInfo* playground, std::string& text) {
  TiXmlElement root("playground");
  root.SetAttribute("version", 1);
  root.SetAttribute("backgrnd", playground->backgrnd);
  root.SetAttribute("music", playground->music);

  std::vector<BrickInfo>& bricks = playground->bricks;
  // Reorders the caller's own list, not a copy. The grouping below compares neighbours in the list
  // only, so it depends on this order; the stable sort keeps bricks of one cell in their sequence.
  std::stable_sort(bricks.begin(), bricks.end(), _CompareBrickInfo_);
  // The tree owns every element linked into it, so all of them are freed together with root.
  TiXmlElement* bricksElement = root.LinkEndChild(new TiXmlElement("bricks"))->ToElement();
  size_t start = 0;
  while (start < bricks.size()) {
    const BrickInfo& first = bricks[start];
    size_t end = start + 1;  // one past the group's last brick
    // A checkpoint always stays a group of its own, since a line has no place for its index.
    if (first.type != kBrickCheckpoint) {
      // Equal bricks of one row at columns 4, 5, 6 and 8 become a line of 3 from column 4 and a
      // single brick. The 64-bit sum keeps a column at the int limit from overflowing.
      while (end < bricks.size() && bricks[end].type == first.type &&
             bricks[end].row == first.row &&
             static_cast<int64_t>(bricks[end].col) == static_cast<int64_t>(bricks[end - 1].col) + 1)
        ++end;
    }
    SaveAGroupOfBricks(bricksElement, first.type, first.row, first.col, bricks[end - 1].col,
                       first.checkPointIndex);
    start = end;
  }

  TiXmlElement* playersElement = root.LinkEndChild(new TiXmlElement("players"))->ToElement();
  for (size_t i = 0; i < playground->players.size(); ++i) {
    TiXmlElement* player = playersElement->LinkEndChild(new TiXmlElement("player"))->ToElement();
    // Position alone decides both attributes: the first side is written as type 0 and "Player1".
    // The name and character type held in memory are not saved.
    player->SetAttribute("characterType", static_cast<int>(i));
    char name[32];
    std::snprintf(name, sizeof(name), "Player%d", static_cast<int>(i) + 1);
    player->SetAttribute("name", name);
    for (const CharacterInfo& character : playground->players[i]->characters) {
      TiXmlElement* item = player->LinkEndChild(new TiXmlElement("character"))->ToElement();
      item->SetAttribute("col", character.col);
      item->SetAttribute("row", character.row);
      item->SetAttribute("checkPointIndex", character.checkPointIndex);
    }
  }

  TiXmlPrinter printer;
  printer.SetIndent("    ");
  printer.SetLineBreak("\n");
  // Prints from the root element without an XML declaration, so the text begins with the
  // playground element that ParsePlayground looks for.
  root.Accept(&printer);
  text = printer.CStr();
  return true;
}

void PlaygroundManager::SaveAGroupOfBricks(TiXmlElement* bricksElement, BrickType type, int row,
                                           int firstCol, int lastCol, int checkPointIndex) {
  // Checkpoints always arrive here with equal columns, so only this branch has to write their
  // index.
  if (firstCol == lastCol) {
    TiXmlElement* brick = bricksElement->LinkEndChild(new TiXmlElement("brick"))->ToElement();
    brick->SetAttribute("type", type);
    brick->SetAttribute("col", firstCol);
    brick->SetAttribute("row", row);
    if (type == kBrickCheckpoint) brick->SetAttribute("checkPointIndex", checkPointIndex);
  } else {
    TiXmlElement* line = bricksElement->LinkEndChild(new TiXmlElement("hbrickline"))->ToElement();
    line->SetAttribute("type", type);
    line->SetAttribute("col", firstCol);
    line->SetAttribute("row", row);
    // Both ends belong to the line: columns 4 to 6 give 3.
    line->SetAttribute("count", lastCol - firstCol + 1);
  }
}

bool PlaygroundManager::SavePlaygroundFile(const std::string& text, const char* fileName,
                                           const char* folder) {
  if (!IsSafePlaygroundFileName(fileName)) return false;
  // With a null or empty folder the bare file name is used, relative to the working directory.
  const std::string path =
      folder && folder[0] ? std::string(folder) + "/" + fileName : std::string(fileName);
  return WriteFileAtomically(path, text);
}
