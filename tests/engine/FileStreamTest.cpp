/*
 * Runs the JFileSystem singleton and its input and output streams against real files in a scratch
 * folder, and compares the bytes, sizes and open states that come back. A test writes a fixture,
 * lets the singleton open or fill something, and then looks at the result, often from outside
 * through the ScratchDir. The singleton keeps its open file between calls, so the tests that use
 * it end with Destroy, which keeps state from leaking into the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/JFileSystem.h"
#include "support/Scratch.h"

using testsupport::ScratchDir;

// Both calls return the same shared buffer, so a caller that needs the first path has to copy it
// before asking for the second. EXPECT_EQ on two const char* compares the addresses, while
// EXPECT_STREQ compares the text.
TEST(GetPath, TheSecondCallOverwritesTheFirst) {
  const char* first = GetPath("ImgMenu.xml", "res");
  const char* second = GetPath("x.fnt", "fonts");
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "fonts/x.fnt");
}

TEST(FileSystem, RefusesAPathThatDidNotFitTheBuffer) {
  ScratchDir dir;
  const std::string folder = std::string(200, 'a') + "/" + std::string(200, 'b');
  // The cut form of folder/ccc...c (522 characters) is folder/ + 109 c's: that file exists but
  // must not be opened in place of the one asked for.
  dir.Write(folder + "/" + std::string(109, 'c'), "wrong file");
  // The folder is 401 characters, so folder, slash and 100 c's make 502 and fit; with 109 c's the
  // path is exactly the 511 that the buffer can hold.
  dir.Write(folder + "/" + std::string(100, 'c'), "right file");
  JFileSystem* fs = JFileSystem::GetInstance();
  EXPECT_FALSE(fs->OpenFile(std::string(120, 'c').c_str(), folder.c_str()));
  EXPECT_TRUE(LastPathWasCut());
  EXPECT_TRUE(fs->OpenFile(std::string(100, 'c').c_str(), folder.c_str()));
  EXPECT_EQ(fs->GetFileSize(), 10u);
  fs->CloseFile();
  JFileSystem::Destroy();
}

TEST(FileSystem, ReadsAWholeFileAndClosesItAgain) {
  ScratchDir dir;
  dir.Write("res/a.txt", "hello");
  std::string bytes;
  JFileSystem* fs = JFileSystem::GetInstance();
  EXPECT_TRUE(fs->ReadWholeFile("a.txt", "res", &bytes));
  EXPECT_EQ(bytes, "hello");
  EXPECT_EQ(fs->GetFileSize(), 0u);
  EXPECT_FALSE(fs->ReadWholeFile("missing.txt", "res", &bytes));
  EXPECT_FALSE(fs->ReadWholeFile("res", nullptr, &bytes));  // a folder is not a file
  JFileSystem::Destroy();
}

TEST(InputStream, ReadsLittleEndianIntsAndZerosPastTheEnd) {
  ScratchDir dir;
  // The length is given because the bytes contain zeros, at which a plain C string would end.
  dir.Write("data.bin", std::string("\x01\x00\x00\x00\xfe\xff\xff\xff\x2a\x00", 10));
  JFileSystem::InputStream in;
  JFileSystem::GetInstance()->GetInputStream(&in, "data.bin");
  ASSERT_TRUE(in.IsOpen());
  EXPECT_EQ(in.GetSize(), 10u);
  EXPECT_EQ(in.GetInt(), 1);
  EXPECT_EQ(in.GetLong(), -2);
  EXPECT_EQ(in.GetInt(), 42);  // two bytes from the file, two zeros
  EXPECT_EQ(in.GetInt(), 0);
  double d = 1.5;
  EXPECT_FALSE(in.Read(&d, sizeof(d)));
  // The failed read has overwritten the 1.5 with zeros, leaving no stale value behind.
  EXPECT_EQ(d, 0.0);

  JFileSystem::GetInstance()->GetInputStream(&in, "missing.bin");
  EXPECT_FALSE(in.IsOpen());
  EXPECT_EQ(in.GetInt(), 0);
  JFileSystem::Destroy();
}

TEST(OutputStream, WritesCountsAndReplacesTheFileOnlyWhenClosed) {
  ScratchDir dir;
  dir.Write("save.dat", "old contents");
  {
    JFileSystem::OutputStream out;
    JFileSystem::GetInstance()->GetOutputStream(&out, "save.dat");
    ASSERT_TRUE(out.IsOpen());
    // The low byte goes first, so 0x04030201 is stored as 01 02 03 04; with the two characters
    // after it the count is 4 + 2 = 6.
    out.PutInt(0x04030201);
    const char tail[] = {'x', 'y'};
    out.Write(tail, sizeof(tail));
    EXPECT_EQ(out.GetWrittenCount(), 6u);
    EXPECT_EQ(dir.Read("save.dat"), "old contents");  // still the old file while writing
    EXPECT_TRUE(out.Close());
  }
  EXPECT_EQ(dir.Read("save.dat"), std::string("\x01\x02\x03\x04xy", 6));
  EXPECT_FALSE(dir.Exists("save.dat.tmp"));

  {
    JFileSystem::OutputStream out;  // the destructor finishes the file too
    JFileSystem::GetInstance()->GetOutputStream(&out, "other.dat");
    out.PutInt(7);
  }
  EXPECT_EQ(dir.Read("other.dat").size(), 4u);

  JFileSystem::OutputStream bad;
  JFileSystem::GetInstance()->GetOutputStream(&bad, "no_such_folder/x.dat");
  EXPECT_FALSE(bad.IsOpen());
  bad.PutInt(1);
  EXPECT_EQ(bad.GetWrittenCount(), 0u);
  const std::string longPath(1024, 'p');
  JFileSystem::GetInstance()->GetOutputStream(&bad, longPath.c_str());
  EXPECT_FALSE(bad.IsOpen());
  JFileSystem::Destroy();
}
