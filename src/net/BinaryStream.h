#pragma once
// A growable byte buffer with typed append and take-out operations, used to encode match
// commands and the battle server's datagrams. An output stream only grows at its end; an input
// stream holds its own copy of received bytes and reads them from a cursor.
//
// Byte orders: Append<uint32_t> writes the value's bytes as they are in memory (callers pass
// big-endian values through htonl); every Write... and Read... of a fixed width is
// little-endian; the counted strings of _AppendJavaStr carry a big-endian count.
//
// Received bytes are hostile. A read that fails leaves its destination and the cursor as they
// were and marks the stream failed; once failed, every later read of the stream fails too, so
// a field cut short can never let the next field be read from the wrong bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class BinaryStream {
 public:
  BinaryStream(const BinaryStream&) = delete;
  BinaryStream& operator=(const BinaryStream&) = delete;
  virtual ~BinaryStream();

  virtual bool IsOutputStream() const = 0;
  // Length and cursor to 0; the buffer is kept. Also clears the failed mark.
  virtual void ClearBuffer();
  // Cursor to 0 (reading starts again from the first byte). Also clears the failed mark.
  virtual void ResetCursor();

  // Grows the buffer, doubling its capacity, until it holds at least n bytes. False, with
  // buffer and capacity unchanged, when that is not possible.
  bool MakeSureCapacity(uint32_t n);

  const uint8_t* GetBuffer() const { return mBuffer; }
  uint32_t GetLength() const { return mLength; }
  uint32_t GetCapacity() const { return mCapacity; }
  uint32_t GetCursor() const { return mCursor; }
  uint32_t BytesLeft() const { return mLength - mCursor; }
  // A write could not grow the buffer, or a read found too few or bad bytes.
  bool Failed() const { return mFailed; }

  // Raw appends of a u32 (bytes as in memory) and of a u8. False when growth fails.
  template <class T>
  bool Append(T value);
  // The raw counterpart of Append<uint32_t>: takes 4 bytes as they are.
  bool TakeOutRaw32(uint32_t& value);

  // Little-endian fixed-width writes; a value that does not fit is skipped (and marks the
  // stream failed).
  void WriteU8(uint8_t value);
  void WriteU16(uint16_t value);
  void WriteI32(int32_t value);
  void WriteU32(uint32_t value);
  void WriteF32(float value);
  void WriteBytes(const uint8_t* data, uint32_t count);

  // Little-endian fixed-width reads. False, destination and cursor unchanged, when fewer
  // bytes remain or the stream has failed before.
  bool ReadU8(uint8_t& value);
  bool ReadU16(uint16_t& value);
  bool ReadI32(int32_t& value);
  bool ReadU32(uint32_t& value);
  bool ReadF32(float& value);
  bool ReadBytes(uint8_t* data, uint32_t count);

  // The string's bytes and a 0 byte. False when growth fails.
  bool _Append(const std::string& value);
  // The bytes up to the next 0 byte, which is consumed too. False, cursor unchanged, when no 0
  // byte lies among the next maxLength + 1 bytes (an unterminated or too long string).
  bool _TakeOut(std::string& value, size_t maxLength = kDefaultMaxString);

  // A u32 big-endian byte count, then the bytes, no terminator. False when growth fails.
  bool _AppendJavaStr(const std::string& value);
  // False when fewer than 4 bytes remain (cursor unchanged) or when the count exceeds the bytes
  // left after it or maxLength (cursor stays after the count). On success the string is the
  // bytes up to the first 0 byte among them.
  bool _TakeOutJavaStr(std::string& value, size_t maxLength = kDefaultMaxString);

  // Longest string a take-out accepts unless told otherwise.
  static constexpr size_t kDefaultMaxString = 4096;
  // Largest buffer a stream grows to.
  static constexpr uint32_t kMaxCapacity = 1u << 24;

 protected:
  BinaryStream(bool isOutput, uint32_t capacity);

  // Reserves count bytes at the end and returns where they start, or null (stream failed).
  uint8_t* Grow(uint32_t count);
  // The next count bytes to read and moves the cursor past them, or null (stream failed).
  const uint8_t* Take(uint32_t count);

  bool mIsOutput;
  uint8_t* mBuffer = nullptr;
  uint32_t mCapacity = 0;
  uint32_t mLength = 0;
  uint32_t mCursor = 0;
  bool mFailed = false;
};

class BinaryOutputStream : public BinaryStream {
 public:
  BinaryOutputStream();
  bool IsOutputStream() const override { return true; }
};

class BinaryInputStream : public BinaryStream {
 public:
  // Copies dataLength bytes into a buffer of its own. A copy that cannot be made leaves the
  // stream empty and failed.
  BinaryInputStream(const void* data, uint32_t dataLength);
  bool IsOutputStream() const override { return false; }
};

template <class T>
bool BinaryStream::Append(T value) {
  static_assert(sizeof(T) == 4 || sizeof(T) == 1, "Append takes a u32 or a u8");
  uint8_t* at = Grow(sizeof(T));
  if (!at) return false;
  std::memcpy(at, &value, sizeof(T));
  return true;
}
