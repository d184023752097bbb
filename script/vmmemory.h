// SPDX-License-Identifier: GPL-3.0-or-later
// The memory of a job's Squirrel VM: Squirrel takes every byte through the
// allocator functions sq_vm_malloc, sq_vm_realloc and sq_vm_free, which this
// unit defines in place of Squirrel's own (sqmem.cpp), so a script that
// allocates without end cannot take the program's memory.
#pragma once

#include <cstddef>

// Thrown from inside the VM when a script's allocation would pass its
// budget. The VM is left as it was at that moment: it must never be used or
// closed again; ~VmMemoryBudget gives all its memory back at once.
struct VmMemoryExhausted {};

// While alive on a thread, every VM allocation on that thread counts against
// `limit` bytes; one past it throws VmMemoryExhausted.
class VmMemoryBudget {
  public:
    explicit VmMemoryBudget(size_t limit);
    ~VmMemoryBudget();
    VmMemoryBudget(const VmMemoryBudget&) = delete;
    VmMemoryBudget& operator=(const VmMemoryBudget&) = delete;

    size_t used() const { return used_; }
    size_t limit() const { return limit_; }
    bool exhausted() const { return exhausted_; }

  private:
    friend struct VmBlock;
    friend void* vmAllocate(size_t);
    friend void* vmReallocate(void*, size_t);
    friend void vmRelease(void*);
    size_t limit_;
    size_t used_ = 0;
    bool exhausted_ = false;
    VmMemoryBudget* outer_;
    struct VmBlock* blocks_ = nullptr;
};

// The budget of a job's VM.
constexpr size_t kScriptMemoryLimit = size_t{64} << 20;
