/*
 * Supplies OpenCV matrices with memory mapped straight from the system once they reach 2 MiB, and
 * passes smaller requests to OpenCV's standard allocator. A matrix gets its memory here when its
 * allocator is set before create(). The byte count recorded at allocation is what later tells
 * deallocate how much to unmap.
 */
#include "imaging/LargePictures.h"

#include <opencv2/core.hpp>

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace quillmere {

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

class HugePageAllocator final : public cv::MatAllocator
{
public:
    cv::UMatData* allocate(int dims, const int* sizes, int type, void* data0, std::size_t* step, cv::AccessFlag flags,
                           cv::UMatUsageFlags usage) const override
    {
        // Works from the innermost dimension outwards, setting each step to the bytes gathered so
        // far. For 1000 rows of 3000 four-byte pixels, step[1] is 4, step[0] is 12000 and total
        // ends at 12,000,000. Steps given along with the caller's own data are kept, provided they
        // are no smaller than the row they must hold.
        std::size_t total = CV_ELEM_SIZE(type);
        for (int i = dims - 1; i >= 0; --i) {
            if (step) {
                if (data0 && step[i] != cv::Mat::AUTO_STEP) {
                    CV_Assert(total <= step[i]);
                    total = step[i];
                } else {
                    step[i] = total;
                }
            }
            total *= std::size_t(sizes[i]);
        }
        // The standard allocator records itself in the blocks it makes, so they are freed through
        // it and do not reach deallocate below.
        if (data0 || total < hugePage)
            return cv::Mat::getStdAllocator()->allocate(dims, sizes, type, data0, step, flags, usage);
        auto* u = new cv::UMatData(this);
        u->data = u->origdata = mapAligned(total);
        u->size = total;
        return u;
    }

    // A block from the overload above already has its memory, so nothing is left to allocate.
    bool allocate(cv::UMatData* u, cv::AccessFlag, cv::UMatUsageFlags) const override { return u != nullptr; }

    void deallocate(cv::UMatData* u) const override
    {
        if (!u)
            return;
        CV_Assert(u->urefcount == 0 && u->refcount == 0);
        unmap(u->origdata, u->size);
        delete u;
    }

private:
    // Rounds up to whole huge pages: 12,000,000 bytes become 6 pages, 12,582,912 bytes.
    static std::size_t rounded(std::size_t bytes) { return (bytes + hugePage - 1) / hugePage * hugePage; }

    static uchar* mapAligned(std::size_t bytes)
    {
#if defined(__linux__)
        const std::size_t length = rounded(bytes);
        // Over-map by one huge page and trim, so the block starts on a 2 MiB boundary.
        void* raw = mmap(nullptr, length + hugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (raw == MAP_FAILED)
            throw std::bad_alloc();
        const auto start = reinterpret_cast<std::uintptr_t>(raw);
        // With 12 MiB wanted and raw at 5 MiB, the mapping ends at 19 MiB and aligned is 6 MiB;
        // the first and the last MiB are given back. If raw is already aligned, the whole spare 2
        // MiB goes from the end.
        const std::uintptr_t aligned = (start + hugePage - 1) & ~(hugePage - 1);
        if (aligned > start)
            munmap(raw, aligned - start);
        const std::uintptr_t end = start + length + hugePage;
        if (end > aligned + length)
            munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
        // Only advice: the result is ignored because the block works with ordinary pages too.
        madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
        return reinterpret_cast<uchar*>(aligned);
#else
        return static_cast<uchar*>(cv::fastMalloc(bytes));
#endif
    }

    static void unmap(uchar* data, std::size_t bytes)
    {
#if defined(__linux__)
        // The recorded size is the unrounded one, so it must go through the same rounding to cover
        // exactly the block that was kept.
        munmap(data, rounded(bytes));
#else
        cv::fastFree(data);
#endif
    }
};

} // namespace

cv::MatAllocator* largePictureAllocator()
{
    // Never destroyed: worker threads' kept buffers are freed through it while the
    // process exits, after function statics are gone.
    static auto* const allocator = new HugePageAllocator;
    return allocator;
}

cv::Mat newLargePicture(cv::Size size, int type)
{
    cv::Mat picture;
    // Must come before create(), which takes the memory from the allocator set at that moment.
    picture.allocator = largePictureAllocator();
    picture.create(size, type);
    return picture;
}

} // namespace quillmere
