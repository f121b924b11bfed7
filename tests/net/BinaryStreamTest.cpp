/*
 * Checks the byte layout and the failure rules of the binary streams. Output streams are compared
 * with hex text written out by hand, and input streams are built from such text or from an output
 * stream's buffer, so writing and reading are checked both apart and together. The hex helpers
 * come from FakeMatch.h. Each test builds its own streams, so no state passes between tests.
 */
#include "net/BinaryStream.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FakeMatch.h"

namespace {

// The leading :: is needed: inside this namespace the plain name finds only this one-argument
// overload, which hides the global one.
std::string Hex(const BinaryStream& s) { return ::Hex(s.GetBuffer(), s.GetLength()); }

// The vector ends with this call, so the stream has to hold its own copy of the bytes for the
// later reads.
BinaryInputStream Input(const std::string& hex) {
  std::vector<uint8_t> bytes = Bytes(hex);
  return BinaryInputStream(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

}  // namespace

TEST(BinaryStream, WritesLittleEndianNumbersAndARawBigEndianId) {
  BinaryOutputStream out;
  EXPECT_TRUE(out.IsOutputStream());
  // Append copies memory as it lies, so htonl is what puts 0A first; the Write calls below give
  // the low byte first.
  out.Append<uint32_t>(htonl(0x0A0B0C0D));
  out.Append<uint8_t>(0x7F);
  out.WriteU8(0x01);
  out.WriteU16(0x0203);
  out.WriteI32(-2);
  out.WriteU32(0x12345678);
  out.WriteF32(1.0f);
  EXPECT_EQ(Hex(out), "0A 0B 0C 0D 7F 01 03 02 FE FF FF FF 78 56 34 12 00 00 80 3F");
  EXPECT_EQ(out.GetCursor(), out.GetLength());
  EXPECT_FALSE(out.Failed());
}

TEST(BinaryStream, CapacityStartsAtEightAndDoubles) {
  BinaryOutputStream out;
  EXPECT_EQ(out.GetCapacity(), 8u);
  for (int i = 0; i < 9; ++i) out.WriteU8(0);
  EXPECT_EQ(out.GetCapacity(), 16u);
  // From 16, doubling passes 32 and 64 and stops at 128, the first size that holds 100.
  EXPECT_TRUE(out.MakeSureCapacity(100));
  EXPECT_EQ(out.GetCapacity(), 128u);
  EXPECT_FALSE(out.MakeSureCapacity(BinaryStream::kMaxCapacity + 1));
  EXPECT_EQ(out.GetCapacity(), 128u);

  out.ClearBuffer();
  EXPECT_EQ(out.GetLength(), 0u);
  EXPECT_EQ(out.GetCapacity(), 128u);

  uint8_t one = 1;
  BinaryInputStream small(&one, 1);
  EXPECT_FALSE(small.IsOutputStream());
  EXPECT_EQ(small.GetCapacity(), 8u);
  EXPECT_EQ(small.GetLength(), 1u);
}

TEST(BinaryStream, ReadsWhatWasWritten) {
  BinaryOutputStream out;
  out.WriteU8(9);
  out.WriteU16(65535);
  out.WriteI32(std::numeric_limits<int32_t>::min());
  out.WriteU32(0xFFFFFFFE);
  out.WriteF32(-0.25f);
  out._Append("name");
  out._AppendJavaStr("room");
  BinaryInputStream in(out.GetBuffer(), out.GetLength());
  uint8_t u8 = 0;
  uint16_t u16 = 0;
  int32_t i32 = 0;
  uint32_t u32 = 0;
  float f32 = 0;
  std::string s1, s2;
  ASSERT_TRUE(in.ReadU8(u8) && in.ReadU16(u16) && in.ReadI32(i32) && in.ReadU32(u32) &&
              in.ReadF32(f32) && in._TakeOut(s1) && in._TakeOutJavaStr(s2));
  EXPECT_EQ(u8, 9);
  EXPECT_EQ(u16, 65535);
  EXPECT_EQ(i32, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(u32, 0xFFFFFFFEu);
  EXPECT_EQ(f32, -0.25f);
  EXPECT_EQ(s1, "name");
  EXPECT_EQ(s2, "room");
  EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(BinaryStream, AShortReadKeepsDestinationAndCursorAndFailsEveryLaterRead) {
  BinaryInputStream in = Input("01 02 03");
  uint32_t wide = 77;
  EXPECT_FALSE(in.ReadU32(wide));
  EXPECT_EQ(wide, 77u);
  EXPECT_EQ(in.GetCursor(), 0u);
  EXPECT_TRUE(in.Failed());
  // The narrower field would fit, but it would be read from the bytes of the failed one.
  uint8_t narrow = 5;
  EXPECT_FALSE(in.ReadU8(narrow));
  EXPECT_EQ(narrow, 5);
  std::string text = "kept";
  EXPECT_FALSE(in._TakeOut(text));
  EXPECT_EQ(text, "kept");
  // Starting over clears the mark.
  in.ResetCursor();
  EXPECT_TRUE(in.ReadU8(narrow));
  EXPECT_EQ(narrow, 1);
}

TEST(BinaryStream, TakeOutNeedsATerminatorWithinTheLimit) {
  std::string text = "kept";
  BinaryInputStream unterminated = Input("41 42 43");
  EXPECT_FALSE(unterminated._TakeOut(text));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(unterminated.GetCursor(), 0u);

  BinaryInputStream tooLong = Input("41 42 43 44 00");
  // The limit counts characters without the terminator: ABCD has four and fails, ABC passes and
  // leaves the cursor at 4, behind the 00.
  EXPECT_FALSE(tooLong._TakeOut(text, 3));
  BinaryInputStream justFits = Input("41 42 43 00 58");
  EXPECT_TRUE(justFits._TakeOut(text, 3));
  EXPECT_EQ(text, "ABC");
  EXPECT_EQ(justFits.GetCursor(), 4u);

  BinaryInputStream empty = Input("00");
  EXPECT_TRUE(empty._TakeOut(text));
  EXPECT_EQ(text, "");
}

TEST(BinaryStream, CountedStrings) {
  BinaryOutputStream out;
  out._AppendJavaStr("AB");
  // The count goes out as four bytes with the high byte first, unlike WriteU32.
  EXPECT_EQ(Hex(out), "00 00 00 02 41 42");

  std::string text = "kept";
  BinaryInputStream shortCount = Input("00 00 00");
  EXPECT_FALSE(shortCount._TakeOutJavaStr(text));
  EXPECT_EQ(shortCount.GetCursor(), 0u);

  BinaryInputStream overCount = Input("00 00 00 05 41 42");
  EXPECT_FALSE(overCount._TakeOutJavaStr(text));
  EXPECT_EQ(overCount.GetCursor(), 4u);
  EXPECT_EQ(text, "kept");

  // A count near 2^32 must not wrap the bounds check.
  BinaryInputStream hugeCount = Input("FF FF FF FF 41 42");
  // In 32 bits, 4 + 0xFFFFFFFF is 3, which would seem to lie within the 6 bytes.
  EXPECT_FALSE(hugeCount._TakeOutJavaStr(text));

  BinaryInputStream embeddedZero = Input("00 00 00 04 41 00 42 43 58");
  EXPECT_TRUE(embeddedZero._TakeOutJavaStr(text));
  // The text ends at the embedded zero, yet all four counted bytes are consumed: 4 + 4 = 8.
  EXPECT_EQ(text, "A");
  EXPECT_EQ(embeddedZero.GetCursor(), 8u);
}
