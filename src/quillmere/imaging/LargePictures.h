#pragma once

#include <opencv2/core/mat.hpp>

namespace quillmere {

// Full-size working pictures are allocated here rather than from the heap. Their memory is
// mapped in 2 MiB-aligned blocks and advised for transparent huge pages: on these machines
// a first touch costs about 15 µs per 4 KiB page, more than a fast filter pass spends on
// the same pixels, and a huge page turns 512 such faults into one. Pictures too small to
// fill a huge page come from OpenCV's usual allocator. Freed pictures go straight back to
// the system, so the process does not keep a high-water mark of dead pictures.
cv::MatAllocator* largePictureAllocator();

// A new, uninitialised picture of `size` and `type` from that allocator.
cv::Mat newLargePicture(cv::Size size, int type);

} // namespace quillmere
