#pragma once
// Memory freed by one piece of work, kept for the next.
//
// Opening a construction takes a few megabytes for a moment (the file as
// text, its lines, the rows before they reach the table) and frees them
// again. With the C library's defaults the free top of the heap is handed
// back to the system as soon as it exceeds a small threshold that only
// rises after a large block was freed, so every open asked for the same
// pages anew: some 700 page faults an open, each page zeroed by the kernel,
// several milliseconds of every open, and more of them as the session went
// on. Kept, the next open reuses them.
//
// The limits are the ones the library itself would reach at most on its own
// (blocks below 32 MiB from the heap, up to 64 MiB of free heap top kept),
// fixed from the start. Call once, first thing in main. Does nothing where
// another allocator stands in (a sanitizer build).
void keep_freed_memory_for_reuse();
