// Preloaded into the game by the bench: it counts the heap that the game itself holds, and leaves out what
// Qt's render thread and the GL driver's threads allocate, the renderer's batch buffers and the driver's
// storage. A block keeps in a header in front of it whether it counts, so that it can be freed on any thread.
#include <sys/prctl.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

struct Header
{
    size_t size;
    /// From the start of what the system heap gave to the block.
    uint32_t offset;
    uint32_t counted;
};

constexpr size_t kHeader = 16;
static_assert(sizeof(Header) == kHeader);
constexpr size_t kPage = 4096;
/// A thread is named a little after it starts: until then its name is read again.
constexpr int kNameReadings = 256;

std::atomic<int64_t> inUse{0};

/// The render thread, the software rasteriser's threads and the driver's shader cache queue.
bool IsRenderingThread(const char* name)
{
    return std::strncmp(name, "QSGRenderThread", 15) == 0 || std::strncmp(name, "llvmpipe", 8) == 0 ||
           std::strstr(name, ":disk$") != nullptr;
}

bool Counts()
{
    static thread_local int readings = 0;
    static thread_local bool counts = true;
    if (readings < kNameReadings) {
        ++readings;
        char name[32] = {};
        if (prctl(PR_GET_NAME, name) == 0)
            counts = !IsRenderingThread(name);
    }
    return counts;
}

Header* HeaderOf(void* block)
{
    return static_cast<Header*>(block) - 1;
}

void* Start(void* raw, size_t offset, size_t size)
{
    if (!raw)
        return nullptr;
    void* block = static_cast<char*>(raw) + offset;
    const bool counted = Counts();
    *HeaderOf(block) = {size, static_cast<uint32_t>(offset), counted};
    if (counted)
        inUse.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
    return block;
}

void Forget(const Header& header)
{
    if (header.counted)
        inUse.fetch_sub(static_cast<int64_t>(header.size), std::memory_order_relaxed);
}

void* Aligned(size_t alignment, size_t size)
{
    if (alignment <= kHeader)
        return Start(__libc_malloc(size + kHeader), kHeader, size);
    // The header lies in the alignment's room in front of the block.
    return Start(__libc_memalign(alignment, size + alignment), alignment, size);
}

bool IsPowerOfTwo(size_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int64_t BrimlowOwnHeapBytes()
{
    return inUse.load(std::memory_order_relaxed);
}

__attribute__((visibility("default"))) void* malloc(size_t size)
{
    return Start(__libc_malloc(size + kHeader), kHeader, size);
}

__attribute__((visibility("default"))) void free(void* block)
{
    if (!block)
        return;
    Header* header = HeaderOf(block);
    Forget(*header);
    __libc_free(static_cast<char*>(block) - header->offset);
}

__attribute__((visibility("default"))) void* calloc(size_t count, size_t size)
{
    if (size != 0 && count > (SIZE_MAX - kHeader) / size) {
        errno = ENOMEM;
        return nullptr;
    }
    return Start(__libc_calloc(1, count * size + kHeader), kHeader, count * size);
}

__attribute__((visibility("default"))) void* realloc(void* block, size_t size)
{
    if (!block)
        return malloc(size);
    if (size == 0) {
        free(block);
        return nullptr;
    }
    Header* header = HeaderOf(block);
    const Header old = *header;
    if (old.offset == kHeader) {
        void* raw = __libc_realloc(static_cast<char*>(block) - kHeader, size + kHeader);
        if (!raw)
            return nullptr;
        Forget(old);
        return Start(raw, kHeader, size);
    }
    void* moved = malloc(size);
    if (!moved)
        return nullptr;
    std::memcpy(moved, block, old.size < size ? old.size : size);
    free(block);
    return moved;
}

__attribute__((visibility("default"))) void* memalign(size_t alignment, size_t size)
{
    return Aligned(alignment, size);
}

__attribute__((visibility("default"))) void* aligned_alloc(size_t alignment, size_t size)
{
    return Aligned(alignment, size);
}

__attribute__((visibility("default"))) int posix_memalign(void** result, size_t alignment, size_t size)
{
    if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0)
        return EINVAL;
    void* block = Aligned(alignment, size);
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

__attribute__((visibility("default"))) void* valloc(size_t size)
{
    return Aligned(kPage, size);
}

__attribute__((visibility("default"))) void* pvalloc(size_t size)
{
    return Aligned(kPage, (size + kPage - 1) / kPage * kPage);
}

__attribute__((visibility("default"))) size_t malloc_usable_size(void* block)
{
    return block ? HeaderOf(block)->size : 0;
}

} // extern "C"
