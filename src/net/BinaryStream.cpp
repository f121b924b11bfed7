/*
 * A growable byte buffer with one write end and one read cursor. Writers reserve room through Grow
 * and most readers claim bytes through Take, so the bounds checks sit in those two, while the text
 * readers add their own for lengths and terminators. A failure sets mFailed, which makes later
 * reads fail too until ClearBuffer or ResetCursor clears it, so a caller can check once after
 * several reads. Plain numbers go through the little-endian helpers; the JavaStr pair uses a
 * big-endian byte count.
 */
#include "net/BinaryStream.h"

#include <cstdlib>

#include "world/ByteOrder.h"

using namespace byteorder;

namespace {
constexpr uint32_t kInitialCapacity = 8;
}

BinaryStream::BinaryStream(bool isOutput, uint32_t capacity) : mIsOutput(isOutput) {
  // The minimum gives even an empty input a real allocation, so a null buffer means that malloc
  // failed.
  if (capacity < kInitialCapacity) capacity = kInitialCapacity;
  mBuffer = static_cast<uint8_t*>(std::malloc(capacity));
  if (mBuffer) {
    mCapacity = capacity;
  } else {
    mFailed = true;
  }
}

BinaryStream::~BinaryStream() { std::free(mBuffer); }

// Keeps the allocation for reuse; only the lengths and the failure mark are reset.
void BinaryStream::ClearBuffer() {
  mLength = 0;
  mCursor = 0;
  mFailed = false;
}

void BinaryStream::ResetCursor() {
  mCursor = 0;
  mFailed = false;
}

bool BinaryStream::MakeSureCapacity(uint32_t n) {
  if (n <= mCapacity) return true;
  if (n > kMaxCapacity) return false;
  // Capacity is 0 after a failed first allocation, and doubling 0 would never end. Otherwise it
  // doubles: from 8, a need of 13 gives 16.
  uint32_t capacity = mCapacity ? mCapacity : kInitialCapacity;
  while (capacity < n) capacity *= 2;  // n <= kMaxCapacity, so this stays far below overflow
  // Held in a separate variable because a failed realloc leaves the old block valid and still
  // owned by mBuffer.
  uint8_t* buffer = static_cast<uint8_t*>(std::realloc(mBuffer, capacity));
  if (!buffer) return false;
  mBuffer = buffer;
  mCapacity = capacity;
  return true;
}

uint8_t* BinaryStream::Grow(uint32_t count) {
  // Subtracting from the limit avoids the wrap that mLength + count could have with a huge count.
  if (count > kMaxCapacity - mLength || !MakeSureCapacity(mLength + count)) {
    mFailed = true;
    return nullptr;
  }
  uint8_t* at = mBuffer + mLength;
  mLength += count;
  // Writing moves the read cursor to the end, so reading back what was written needs ResetCursor
  // first. The returned pointer holds only until the next Grow, which may move the buffer.
  mCursor = mLength;
  return at;
}

// Takes the whole count or nothing: on failure the cursor stays where it was.
const uint8_t* BinaryStream::Take(uint32_t count) {
  if (mFailed || count > BytesLeft()) {
    mFailed = true;
    return nullptr;
  }
  const uint8_t* at = mBuffer + mCursor;
  mCursor += count;
  return at;
}

bool BinaryStream::TakeOutRaw32(uint32_t& value) {
  const uint8_t* at = Take(4);
  if (!at) return false;
  std::memcpy(&value, at, 4);
  return true;
}

void BinaryStream::WriteU8(uint8_t value) {
  if (uint8_t* at = Grow(1)) *at = value;
}
void BinaryStream::WriteU16(uint16_t value) {
  if (uint8_t* at = Grow(2)) PutU16LE(at, value);
}
void BinaryStream::WriteI32(int32_t value) {
  if (uint8_t* at = Grow(4)) PutI32LE(at, value);
}
void BinaryStream::WriteU32(uint32_t value) {
  if (uint8_t* at = Grow(4)) PutU32LE(at, value);
}
void BinaryStream::WriteF32(float value) {
  if (uint8_t* at = Grow(4)) PutF32LE(at, value);
}
void BinaryStream::WriteBytes(const uint8_t* data, uint32_t count) {
  if (count == 0) return;
  if (uint8_t* at = Grow(count)) std::memcpy(at, data, count);
}

bool BinaryStream::ReadU8(uint8_t& value) {
  const uint8_t* at = Take(1);
  if (!at) return false;
  value = *at;
  return true;
}
bool BinaryStream::ReadU16(uint16_t& value) {
  const uint8_t* at = Take(2);
  if (!at) return false;
  value = GetU16LE(at);
  return true;
}
bool BinaryStream::ReadI32(int32_t& value) {
  const uint8_t* at = Take(4);
  if (!at) return false;
  value = GetI32LE(at);
  return true;
}
bool BinaryStream::ReadU32(uint32_t& value) {
  const uint8_t* at = Take(4);
  if (!at) return false;
  value = GetU32LE(at);
  return true;
}
bool BinaryStream::ReadF32(float& value) {
  const uint8_t* at = Take(4);
  if (!at) return false;
  value = GetF32LE(at);
  return true;
}
bool BinaryStream::ReadBytes(uint8_t* data, uint32_t count) {
  const uint8_t* at = Take(count);
  if (!at) return false;
  if (count) std::memcpy(data, at, count);
  return true;
}

// Stores the text with a closing zero. The size limit leaves room for that byte and comes before
// the cast to 32 bits.
bool BinaryStream::_Append(const std::string& value) {
  if (value.size() >= kMaxCapacity) {
    mFailed = true;
    return false;
  }
  uint32_t size = static_cast<uint32_t>(value.size());
  uint8_t* at = Grow(size + 1);
  if (!at) return false;
  if (size) std::memcpy(at, value.data(), size);
  at[size] = 0;
  return true;
}

bool BinaryStream::_TakeOut(std::string& value, size_t maxLength) {
  if (mFailed) return false;
  const uint8_t* start = mBuffer + mCursor;
  size_t window = BytesLeft();
  // One byte more than the longest text, for its zero: with a limit of 64 the search covers 65
  // bytes, so a text of exactly 64 still passes.
  if (window > maxLength + 1) window = maxLength + 1;
  const void* end = window ? std::memchr(start, 0, window) : nullptr;
  if (!end) {
    mFailed = true;
    return false;
  }
  size_t size = static_cast<const uint8_t*>(end) - start;
  value.assign(reinterpret_cast<const char*>(start), size);
  // Steps over the zero as well, to the start of the next field.
  mCursor += static_cast<uint32_t>(size + 1);
  return true;
}

bool BinaryStream::_AppendJavaStr(const std::string& value) {
  // The 4 taken off are the count in front of the text, so 4 + size below cannot pass the limit.
  if (value.size() > kMaxCapacity - 4) {
    mFailed = true;
    return false;
  }
  uint32_t size = static_cast<uint32_t>(value.size());
  uint8_t* at = Grow(4 + size);
  if (!at) return false;
  PutU32BE(at, size);
  if (size) std::memcpy(at + 4, value.data(), size);
  return true;
}

bool BinaryStream::_TakeOutJavaStr(std::string& value, size_t maxLength) {
  const uint8_t* countAt = Take(4);
  if (!countAt) return false;
  uint32_t count = GetU32BE(countAt);
  // Compared against what is left, never by adding to the cursor, so a huge count cannot wrap.
  if (count > BytesLeft() || count > maxLength) {
    mFailed = true;
    return false;
  }
  const uint8_t* start = mBuffer + mCursor;
  // The text is cut at an embedded zero, but the cursor still moves by the full count: five bytes
  // "ab", 0, "cd" give "ab" and skip all five, keeping the next field aligned.
  const void* zero = count ? std::memchr(start, 0, count) : nullptr;
  size_t size = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - start) : count;
  value.assign(reinterpret_cast<const char*>(start), size);
  mCursor += count;
  return true;
}

BinaryOutputStream::BinaryOutputStream() : BinaryStream(true, kInitialCapacity) {}

// Works on its own copy, so the caller's receive buffer may be reused while the stream is still
// being read.
BinaryInputStream::BinaryInputStream(const void* data, uint32_t dataLength)
    : BinaryStream(false, dataLength) {
  if (!mBuffer) return;  // allocation failed: empty and failed
  if (dataLength) std::memcpy(mBuffer, data, dataLength);
  mLength = dataLength;
}
