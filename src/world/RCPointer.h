#pragma once
// A reference-counted shared pointer. Each pointer that is not empty holds a count holder; the
// holder owns the object and deletes it when the last pointer lets go. A holder is made even
// for a null object when a pointer is constructed from one, so such pointers still share a
// count.

class RCObject {
 public:
  RCObject() {}
  RCObject(const RCObject&) = delete;
  RCObject& operator=(const RCObject&) = delete;
  virtual ~RCObject() {}
  int mCount = 1;
};

template <class T>
class CountHolder : public RCObject {
 public:
  explicit CountHolder(T* object) : mObject(object) {}
  ~CountHolder() override { delete mObject; }
  T* mObject;
};

template <class T>
class RCPointer {
 public:
  RCPointer() {}
  // Takes ownership: a new holder with count 1, also for a null object.
  explicit RCPointer(T* object) : mHolder(new CountHolder<T>(object)) {}
  RCPointer(const RCPointer& other) : mHolder(other.mHolder) {
    if (mHolder) ++mHolder->mCount;
  }
  // Shares the other's holder; assigning an empty pointer leaves this one empty. The other's
  // count goes up before the old holder is let go, so assigning a pointer to itself is safe.
  RCPointer& operator=(const RCPointer& other) {
    CountHolder<T>* holder = other.mHolder;
    if (holder) ++holder->mCount;
    Release();
    mHolder = holder;
    return *this;
  }
  ~RCPointer() { Release(); }

  // Keeps the holder when it already holds this object; otherwise lets go of it and takes
  // ownership of the object in a new holder (none for a null object).
  void Reset(T* object) {
    if (mHolder && mHolder->mObject == object) return;
    Release();
    if (object) mHolder = new CountHolder<T>(object);
  }

  T* Get() const { return mHolder ? mHolder->mObject : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The number of pointers sharing the holder; 0 when empty.
  int UseCount() const { return mHolder ? mHolder->mCount : 0; }
  bool HasHolder() const { return mHolder != nullptr; }

 private:
  void Release() {
    if (mHolder && --mHolder->mCount == 0) delete mHolder;
    mHolder = nullptr;
  }
  CountHolder<T>* mHolder = nullptr;
};
