#pragma once
// Reads playground files into text, parses text into a PlaygroundInfo, prints a PlaygroundInfo
// as text and writes text to a file. Files and texts from the peer are hostile: the reader is
// bounded, checks every count and type, and a damaged text is reported as corrupted.
#include <memory>
#include <string>
#include <vector>

#include "world/PlaygroundInfo.h"

class TiXmlElement;

// Limits on what one playground may hold. The editor's grid has 101 x 41 cells, so honest
// playgrounds stay far below them; a text that goes beyond is treated as corrupted. A short
// text can hold many bricks (a line of a count), so the counts are kept low enough that the
// writer's text of any playground the reader takes stays within the text size: saved, it
// reads back.
constexpr size_t kMaxPlaygroundTextSize = 1u << 20;  // bytes
constexpr size_t kMaxPlaygroundBricks = 8192;
constexpr size_t kMaxPlaygroundCharacters = 1024;
constexpr size_t kMaxPlaygroundPlayers = 64;
// The longest lines the writer makes: a check point brick, a character and a side, each with
// numbers of ten digits and a sign.
constexpr size_t kLongestBrickLine = 96, kLongestCharacterLine = 96, kLongestPlayerLines = 96;
static_assert(kMaxPlaygroundBricks * kLongestBrickLine + kMaxPlaygroundCharacters * kLongestCharacterLine +
                      kMaxPlaygroundPlayers * kLongestPlayerLines + 1024 <=
                  kMaxPlaygroundTextSize,
              "every playground the reader takes is written within the text size");
constexpr int kMaxPlaygroundDepth = 32;  // element nesting

class PlaygroundManager {
 public:
  static PlaygroundManager* Instance();

  // Fills the pictures of the brick table (gBrickDefines) from the loaded atlases; a missing
  // picture stays null. Once at resource loading; always true.
  bool InitBrickDefines();

  // Reads the whole file (up to its first zero byte) into text. False when the file cannot be
  // opened, is larger than kMaxPlaygroundTextSize or its name is not a safe playground file
  // name; text is then empty.
  bool LoadPlaygroundFile(std::string& text, const char* fileName, const char* folder);

  // A new PlaygroundInfo parsed from the text; returned also when result is not kParseOk.
  RCPointer<PlaygroundInfo> GetPlayground(const std::string& text, ParsePlaygroundResult& result,
                                          bool forEditor);
  ParsePlaygroundResult ParsePlayground(const std::string& text, PlaygroundInfo* playground,
                                        bool forEditor);

  // Append the bricks and sides of one list element. False when a limit was passed.
  bool LoadBricks(const TiXmlElement* element, std::vector<BrickInfo>& bricks);
  bool LoadPlayers(const TiXmlElement* element,
                   std::vector<std::unique_ptr<PlayerInfo>>& players);

  // Append the bricks of one element. False (and nothing appended) when the bricks would pass
  // kMaxPlaygroundBricks or leave the range of cell numbers.
  bool CreateBrick(std::vector<BrickInfo>& bricks, BrickType type, int col, int row,
                   int checkPointIndex);
  bool CreateHLine(std::vector<BrickInfo>& bricks, BrickType type, int row, int firstCol,
                   int count);
  bool CreateVLine(std::vector<BrickInfo>& bricks, BrickType type, int col, int firstRow,
                   int count);
  bool CreateRectangle(std::vector<BrickInfo>& bricks, BrickType type, int col, int row,
                       int cols, int rows);

  // Prints the playground as text. Sorts the playground's own brick list by row, then column.
  bool PlaygroundToString(PlaygroundInfo* playground, std::string& text);
  void SaveAGroupOfBricks(TiXmlElement* bricksElement, BrickType type, int row, int firstCol,
                          int lastCol, int checkPointIndex);

  // Writes the text as the whole file folder + "/" + fileName (fileName alone without a
  // folder): first to a temporary file in the same folder, then renamed over the old one, so
  // a failed write never leaves half a playground. False when it could not be written.
  bool SavePlaygroundFile(const std::string& text, const char* fileName, const char* folder);

 private:
  PlaygroundManager() {}
};

// Orders bricks by row, then column.
bool _CompareBrickInfo_(const BrickInfo& brick1, const BrickInfo& brick2);
