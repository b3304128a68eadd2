#pragma once
// Memory for the big arrays of a load (the file's bytes, where its lines
// start), asked of the system in large pages where it gives them: first use
// of fresh memory a page at a time is much of a big load's cost.
#include <cstddef>

namespace save {

class BigBuffer {
public:
    BigBuffer() = default;
    explicit BigBuffer(size_t bytes);
    ~BigBuffer();
    BigBuffer(BigBuffer &&other) noexcept;
    BigBuffer &operator=(BigBuffer &&other) noexcept;
    BigBuffer(const BigBuffer &) = delete;
    BigBuffer &operator=(const BigBuffer &) = delete;

    char *Data() const { return data_; }
    size_t Size() const { return size_; }

private:
    void Free();
    char *data_ = nullptr;
    char *base_ = nullptr;  // of the mapping, when mapped
    size_t size_ = 0;     // as asked for
    size_t mapped_ = 0;   // 0: from the heap
};

}  // namespace save
