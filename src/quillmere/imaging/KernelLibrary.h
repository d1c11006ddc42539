#pragma once

// The compute kernels, looked up by name like a shader library. A kernel receives its
// textures and parameter buffers by binding index and runs synchronously, spreading its
// lines or pixels over the worker threads itself.

#include <opencv2/core/mat.hpp>

#include <array>
#include <cstddef>
#include <map>
#include <span>
#include <string>

namespace quillmere {

struct KernelBindings
{
    // Textures are CV_8UC4 premultiplied RGBA; the destination is allocated by the caller.
    std::array<cv::Mat*, 3> textures{};
    // A buffer that is not bound is empty.
    std::array<std::span<const std::byte>, 3> buffers{};

    template <class T>
    const T* buffer(std::size_t index) const
    {
        const auto bytes = buffers[index];
        return bytes.size() >= sizeof(T) ? reinterpret_cast<const T*>(bytes.data()) : nullptr;
    }
};

using Kernel = void (*)(const KernelBindings&);

class KernelLibrary
{
public:
    void add(const std::string& name, Kernel kernel) { m_kernels[name] = kernel; }
    void remove(const std::string& name) { m_kernels.erase(name); }
    Kernel find(const std::string& name) const;

    // The program's own kernels under the names the image processor looks up.
    static const KernelLibrary& standard();

private:
    std::map<std::string, Kernel> m_kernels;
};

} // namespace quillmere
