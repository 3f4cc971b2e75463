// A growable array for the few lists that a very long story makes hundreds of megabytes long.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "core/numbers.h"
#include "platform/memory.h"

namespace nq {

/// From 16 MiB on the elements lie on pages of their own. Such a buffer grows where it is, or is moved by the
/// system without a second copy beside the first, and the pages at its front can go back once nothing reads
/// them again. Below that it lives on the heap like any other.
template <typename T>
requires std::is_trivially_copyable_v<T>
class PagedVector {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  PagedVector() = default;
  PagedVector(const PagedVector& other) { Append(other.begin(), other.Size()); }
  PagedVector(PagedVector&& other) noexcept { Swap(other); }
  PagedVector& operator=(PagedVector other) noexcept {
    Swap(other);
    return *this;
  }
  ~PagedVector() { Free(data_, capacity_, releasedBytes_); }

  void Swap(PagedVector& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(releasedBytes_, other.releasedBytes_);
  }

  size_t Size() const { return size_; }
  size_t Capacity() const { return capacity_; }
  bool empty() const { return size_ == 0; }
  T* Data() { return data_; }
  const T* Data() const { return data_; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  T& operator[](size_t index) { return data_[index]; }
  const T& operator[](size_t index) const { return data_[index]; }
  T& Back() { return data_[size_ - 1]; }
  const T& Back() const { return data_[size_ - 1]; }

  void Reserve(size_t count) {
    if (count <= capacity_) return;
    if (count > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    if (!IsPaged(count)) {
      T* const grown = static_cast<T*>(::operator new(count * sizeof(T)));
      if (size_ != 0) std::memcpy(grown, data_, size_ * sizeof(T));
      Free(std::exchange(data_, grown), std::exchange(capacity_, count), 0);
      return;
    }
    const size_t bytes = RoundToPages(count * sizeof(T));
    void* grown = nullptr;
    if (IsPaged(capacity_)) {
      grown = platform::ResizePages(data_, MappedBytes(capacity_), bytes);
      if (!grown) throw std::bad_alloc();
    } else {
      grown = platform::AllocatePages(bytes);
      if (!grown) throw std::bad_alloc();
      if (size_ != 0) std::memcpy(grown, data_, size_ * sizeof(T));
      Free(data_, capacity_, 0);
    }
    data_ = static_cast<T*>(grown);
    capacity_ = bytes / sizeof(T);
  }

  void PushBack(const T& value) {
    if (size_ == capacity_) Reserve(GrownCapacity(size_, 1));
    data_[size_++] = value;
  }
  void Append(const T* first, size_t count) {
    if (count == 0) return;
    if (capacity_ - size_ < count) Reserve(GrownCapacity(size_, count));
    std::memcpy(data_ + size_, first, count * sizeof(T));
    size_ += count;
  }
  void Append(std::span<const T> values) { Append(values.data(), values.size()); }
  void PopBack() { --size_; }
  /// New elements are value-initialised.
  void Resize(size_t count) {
    Reserve(count);
    if (count > size_) std::uninitialized_value_construct(data_ + size_, data_ + count);
    size_ = count;
  }

  /// Gives back the whole pages that hold nothing but the first `count` elements. Nothing may read them
  /// again, nor make the vector grow; it can still shrink and be destroyed.
  void ReleaseFront(size_t count) {
    if (!IsPaged(capacity_)) return;
    const size_t page = platform::PageSize();
    const size_t bytes = std::min(count, size_) * sizeof(T) / page * page;
    if (bytes <= releasedBytes_) return;
    platform::ReleasePages(reinterpret_cast<std::byte*>(data_) + releasedBytes_, bytes - releasedBytes_);
    releasedBytes_ = bytes;
  }

 private:
  static constexpr size_t kPagedBytes = size_t{1} << 24;

  static bool IsPaged(size_t count) { return count >= kPagedBytes / sizeof(T); }
  static size_t RoundToPages(size_t bytes) {
    const size_t page = platform::PageSize();
    return (bytes + page - 1) / page * page;
  }
  static size_t MappedBytes(size_t capacity) { return RoundToPages(capacity * sizeof(T)); }
  static void Free(T* buffer, size_t capacity, size_t releasedBytes) {
    if (!buffer) return;
    if (IsPaged(capacity)) {
      platform::FreePages(buffer, MappedBytes(capacity), releasedBytes);
    } else {
      ::operator delete(buffer);
    }
  }

  T* data_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  size_t releasedBytes_ = 0;  // at the front, given back already
};

}  // namespace nq
