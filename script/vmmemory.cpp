// SPDX-License-Identifier: GPL-3.0-or-later
#include "script/vmmemory.h"

#include <squirrel.h>

#include <cstdlib>
#include <cstring>
#include <new>

// Every block carries its budget and its place in the budget's list, so that
// a VM abandoned after VmMemoryExhausted can be freed without walking it.
struct alignas(std::max_align_t) VmBlock {
    VmMemoryBudget* budget;
    VmBlock* previous;
    VmBlock* next;
    size_t size;
};

namespace {

thread_local VmMemoryBudget* currentBudget = nullptr;

VmBlock* blockOf(void* p) {
    return static_cast<VmBlock*>(p) - 1;
}

} // namespace

void* vmAllocate(size_t size);
void* vmReallocate(void* p, size_t size);
void vmRelease(void* p);

void* vmAllocate(size_t size) {
    VmMemoryBudget* budget = currentBudget;
    if (budget != nullptr) {
        if (budget->exhausted_ || size > budget->limit_ - budget->used_) {
            budget->exhausted_ = true;
            throw VmMemoryExhausted{};
        }
    }
    auto* block = static_cast<VmBlock*>(std::malloc(sizeof(VmBlock) + size));
    if (block == nullptr) {
        // Without a budget there is no one to catch it: Squirrel would write
        // through the null pointer.
        if (budget == nullptr) std::abort();
        budget->exhausted_ = true;
        throw VmMemoryExhausted{};
    }
    block->budget = budget;
    block->previous = nullptr;
    block->next = nullptr;
    block->size = size;
    if (budget != nullptr) {
        block->next = budget->blocks_;
        if (budget->blocks_) budget->blocks_->previous = block;
        budget->blocks_ = block;
        budget->used_ += size;
    }
    return block + 1;
}

void vmRelease(void* p) {
    if (p == nullptr) return;
    VmBlock* block = blockOf(p);
    VmMemoryBudget* budget = block->budget;
    if (budget != nullptr) {
        // While the abandoned VM unwinds, its objects stay readable: the
        // budget frees them all at once afterwards.
        if (budget->exhausted_) return;
        if (block->previous)
            block->previous->next = block->next;
        else
            budget->blocks_ = block->next;
        if (block->next) block->next->previous = block->previous;
        budget->used_ -= block->size;
    }
    std::free(block);
}

void* vmReallocate(void* p, size_t size) {
    if (p == nullptr) return vmAllocate(size);
    const size_t old = blockOf(p)->size;
    void* moved = vmAllocate(size);
    std::memcpy(moved, p, old < size ? old : size);
    vmRelease(p);
    return moved;
}

VmMemoryBudget::VmMemoryBudget(size_t limit) : limit_(limit), outer_(currentBudget) {
    currentBudget = this;
}

VmMemoryBudget::~VmMemoryBudget() {
    currentBudget = outer_;
    while (blocks_ != nullptr) {
        VmBlock* next = blocks_->next;
        std::free(blocks_);
        blocks_ = next;
    }
}

// Squirrel's allocator entry points (declared by Squirrel's own sqmem.cpp,
// which this definition keeps out of the link).
void* sq_vm_malloc(size_t size) {
    return vmAllocate(size);
}

void* sq_vm_realloc(void* p, size_t, size_t size) {
    return vmReallocate(p, size);
}

void sq_vm_free(void* p, size_t) {
    vmRelease(p);
}
