/*
 * Owns one block of memory, from the heap when small and from an anonymous mapping when 2 MiB or
 * more, with the start moved up to a large-page boundary. Callers use data_, while base_ and
 * mapped_ are what Free needs to give a mapping back. Moves hand over all four fields and leave
 * the source empty, so a block is freed once.
 */
#include "career/save/big_buffer.h"

#include "common/large_pages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace save {

namespace {
// Smaller buffers come from the heap as usual.
constexpr size_t kLargePage = size_t{2} << 20;
}  // namespace

BigBuffer::BigBuffer(size_t bytes) : size_(bytes)
{
    if (bytes == 0)
        return;
    if (bytes < kLargePage) {
        // Not zeroed, unlike fresh mapped memory.
        data_ = new char[bytes];
        return;
    }
    // Whole large pages, from a boundary of one on.
    const size_t whole = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    // The extra page leaves room to move up to a boundary: 3 MiB becomes 4 MiB in use and 6 MiB
    // mapped.
    const size_t mapped = whole + kLargePage;
    void *p = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    base_ = static_cast<char *>(p);
    mapped_ = mapped;
    const auto at = reinterpret_cast<uintptr_t>(base_);
    data_ = base_ + ((at + kLargePage - 1) / kLargePage * kLargePage - at);
    AdviseLargePages(data_, whole);
}

BigBuffer::~BigBuffer() { Free(); }

BigBuffer::BigBuffer(BigBuffer &&other) noexcept
    : data_(std::exchange(other.data_, nullptr)), base_(std::exchange(other.base_, nullptr)),
      size_(std::exchange(other.size_, 0)), mapped_(std::exchange(other.mapped_, 0))
{
}

BigBuffer &BigBuffer::operator=(BigBuffer &&other) noexcept
{
    if (this != &other) {
        Free();
        data_ = std::exchange(other.data_, nullptr);
        base_ = std::exchange(other.base_, nullptr);
        size_ = std::exchange(other.size_, 0);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void BigBuffer::Free()
{
    // A mapping has to go back from base_, since data_ may lie further in. For an empty buffer
    // delete[] gets null, which it accepts.
    if (mapped_)
        ::munmap(base_, mapped_);
    else
        delete[] data_;
    data_ = base_ = nullptr;
    size_ = mapped_ = 0;
}

}  // namespace save
